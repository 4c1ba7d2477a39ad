// blockfile.cpp -- untyped files of 1-byte records over host files.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos.h"
#include "platform/dosview.h"
#include "platform/machine.h"

namespace {

void requireOpen(const BlockFile& file) {
  if (file.fd < 0) runtimeError(ErrorFileNotOpen, "file not open", file.dosPath, 0);
}

bool openHost(BlockFile& file, const std::string& host, int flags) {
  int fd = openHostFile(host, flags);
  // A write-protected file can still be read, as DOS lets a program read it.
  if (fd < 0 && (errno == EACCES || errno == EROFS) && !(flags & O_CREAT)) fd = openHostFile(host, O_RDONLY);
  if (fd < 0) return false;
  file.fd = fd;
  file.hostPath = host;
  file.dosPath = dosPathOf(host);
  return true;
}

}  // namespace

bool blockOpen(BlockFile& file, const std::string& path) {
  file = {};
  std::string host = resolveDosPath(path, false);
  return !host.empty() && openHost(file, host, O_RDWR);
}

bool blockCreate(BlockFile& file, const std::string& path) {
  file = {};
  std::string host = resolveDosPath(path, true);
  return !host.empty() && openHost(file, host, O_RDWR | O_CREAT | O_TRUNC);
}

uint32_t blockRead(BlockFile& file, uint8_t* data, uint32_t count) {
  requireOpen(file);
  uint32_t done = 0;
  while (done < count) {
    ssize_t n = ::read(file.fd, data + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) runtimeError(ErrorDiskRead, "disk read error", file.dosPath, errno);
    if (n == 0) break;
    done += static_cast<uint32_t>(n);
  }
  return done;
}

void blockWrite(BlockFile& file, const uint8_t* data, uint32_t count) {
  requireOpen(file);
  uint32_t done = 0;
  while (done < count) {
    ssize_t n = ::write(file.fd, data + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) runtimeError(ErrorDiskWrite, "disk write error", file.dosPath, n < 0 ? errno : ENOSPC);
    done += static_cast<uint32_t>(n);
  }
}

void blockClose(BlockFile& file) {
  requireOpen(file);
  int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) runtimeError(ErrorDiskWrite, "disk write error", file.dosPath, errno);
}
