// hostfile.cpp -- what text and block files share: opening, their DOS name, the checks and the writes.
#include "platform/files/hostfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/dos.h"
#include "platform/core/hostfailure.h"
#include "platform/core/hostfile.h"
#include "platform/core/hostopen.h"
#include "platform/files/dos.h"
#include "platform/machine/failure.h"

std::string fileDosPath(const HostFile& file) {
  return file.hostPath.empty() ? file.dosPath : dosPathOf(file.hostPath);
}

bool hostFileOpen(HostFile& file, const std::string& path, int flags) {
  // A file that did not open still names itself in a later run-time error.
  file.dosPath = path;
  std::string host;
  int fd = openDosFile(path, flags, host);
  if (fd < 0) return false;
  file.fd = fd;
  file.hostPath = host;
  return true;
}

bool hostFileCreate(HostFile& file, const std::string& path, int flags) {
  file.dosPath = path;
  std::string host = resolveDosPath(path, true);
  if (host.empty()) {
    noteUnresolved("cannot create", path);
    return false;
  }
  int fd = openHostFile(host, flags | O_CREAT | O_TRUNC);
  if (fd < 0) return false;
  file.fd = fd;
  file.hostPath = host;
  return true;
}

void requireOpen(const HostFile& file) {
  if (file.fd < 0) runtimeError(ErrorFileNotOpen, "file not open", fileDosPath(file), 0);
}

void writeFailed(HostFile& file, int error) {
  if (!file.holdWriteErrors) runtimeError(ErrorDiskWrite, "disk write error", fileDosPath(file), error);
  if (file.writeError == 0) {
    file.writeError = error;
    noteHostFailure("cannot write " + file.hostPath + ": " + hostReason(error));
  }
}

void hostFileWrite(HostFile& file, const uint8_t* data, std::size_t count) {
  std::size_t done = 0;
  // After a held failure the rest is dropped: the caller throws the file away.
  while (done < count && file.writeError == 0) {
    ssize_t n = hostWrite(file.fd, file.hostPath, data + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      writeFailed(file, n < 0 ? errno : ENOSPC);
      break;
    }
    done += static_cast<std::size_t>(n);
  }
}
