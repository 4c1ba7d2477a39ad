// gamelock.cpp -- the game directory locked for the whole run, so that two games never share it.
#include "platform/files/gamelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/dos.h"
#include "platform/core/gamelock.h"
#include "platform/core/hostfailure.h"

namespace {

int lockFd = -1;  // the game directory, held locked for the whole run; -1 before

}  // namespace

void gameLockReset() {
  if (lockFd >= 0) ::close(lockFd);
  lockFd = -1;
}

bool lockGameDirectory() {
  const std::string& here = currentHostDirectory();
  int fd = ::open(here.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A directory that cannot be opened cannot be locked either; the game's own checks follow.
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) return true;
    noteHostFailure("another game holds the lock of its game directory " + here +
                    " (one game per game directory; the installed tarvosk launcher gives every run its own)");
    return false;
  }
  if (lockFd >= 0) ::close(lockFd);
  lockFd = fd;
  return true;
}
