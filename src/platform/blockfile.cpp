// blockfile.cpp -- untyped files of 1-byte records over host files.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/backend.h"
#include "platform/core.h"
#include "platform/dos.h"
#include "platform/dosview.h"
#include "platform/machine.h"

namespace {

void requireOpen(const BlockFile& file) {
  if (file.fd < 0) runtimeError(ErrorFileNotOpen, "file not open", fileDosPath(file), 0);
}

// The file is open on this host file.
bool opened(BlockFile& file, int fd, const std::string& host) {
  if (fd < 0) return false;
  file.fd = fd;
  file.hostPath = host;
  return true;
}

void writeFailed(BlockFile& file, int error) {
  if (!file.holdWriteErrors) runtimeError(ErrorDiskWrite, "disk write error", fileDosPath(file), error);
  if (file.writeError == 0) {
    file.writeError = error;
    noteHostFailure("cannot write " + file.hostPath + ": " + hostReason(error));
  }
}

}  // namespace

std::string fileDosPath(const BlockFile& file) {
  return file.hostPath.empty() ? file.dosPath : dosPathOf(file.hostPath);
}

bool blockOpen(BlockFile& file, const std::string& path) {
  file = {};
  file.dosPath = path;
  std::string host;
  // The game only reads a file it opens (it writes the ones it creates): a picture that the
  // player could write stays untouched all the same.
  int fd = openDosFile(path, O_RDONLY, host);
  return opened(file, fd, host);
}

bool blockCreate(BlockFile& file, const std::string& path) {
  file = {};
  file.dosPath = path;
  std::string host = resolveDosPath(path, true);
  if (host.empty()) {
    noteUnresolved("cannot create", path);
    return false;
  }
  return opened(file, openHostFile(host, O_RDWR | O_CREAT | O_TRUNC), host);
}

uint32_t blockRead(BlockFile& file, uint8_t* data, uint32_t count) {
  requireOpen(file);
  uint32_t done = 0;
  while (done < count) {
    ssize_t n = ::read(file.fd, data + done, std::min(count - done, BlockReadSize));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) runtimeError(ErrorDiskRead, "disk read error", fileDosPath(file), errno);
    if (n == 0) break;
    done += static_cast<uint32_t>(n);
    // A slow file system must not keep the game from a quit request, as with a text file.
    if (done < count) {
      backendCheckQuit();
      serviceQuitRequest();
    }
  }
  return done;
}

void blockWrite(BlockFile& file, const uint8_t* data, uint32_t count) {
  requireOpen(file);
  uint32_t done = 0;
  while (done < count && file.writeError == 0) {
    ssize_t n = hostWrite(file.fd, file.hostPath, data + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      writeFailed(file, n < 0 ? errno : ENOSPC);
      break;
    }
    done += static_cast<uint32_t>(n);
  }
}

void blockClose(BlockFile& file) {
  requireOpen(file);
  int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) writeFailed(file, errno);
}
