// blockfile.cpp -- untyped files of 1-byte records over host files.
#include "platform/files/blockfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/backend.h"
#include "platform/core/hostcalls.h"
#include "platform/core/hostfile.h"
#include "platform/core/machine.h"
#include "platform/machine/failure.h"

bool blockOpen(BlockFile& file, const std::string& path) {
  file = {};
  // The game only reads a file it opens (it writes the ones it creates): a picture that the
  // player could write stays untouched all the same.
  return hostFileOpen(file, path, O_RDONLY);
}

bool blockCreate(BlockFile& file, const std::string& path) {
  file = {};
  return hostFileCreate(file, path, O_RDWR);
}

uint32_t blockRead(BlockFile& file, uint8_t* data, uint32_t count) {
  requireOpen(file);
  uint32_t done = 0;
  while (done < count) {
    ssize_t n = hostRead(file.fd, data + done, std::min(count - done, BlockReadSize));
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
  hostFileWrite(file, data, count);
}

void blockClose(BlockFile& file) {
  requireOpen(file);
  int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) writeFailed(file, errno);
}
