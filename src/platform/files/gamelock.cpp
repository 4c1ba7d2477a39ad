// gamelock.cpp -- the game directory locked for the whole run, so that two games never share it.
#include "platform/files/gamelock.h"

#include <cerrno>
#include <cstdint>

#include "platform/core/dos.h"
#include "platform/core/gamelock.h"
#include "platform/core/hostcalls.h"
#include "platform/core/hostfailure.h"

namespace {

intptr_t lock = -1;  // the game directory, held for the whole run; -1 before

}  // namespace

void gameLockReset() { hostReleaseFolder(lock); }

bool lockGameDirectory() {
  const std::string& here = currentHostDirectory();
  // A directory that cannot be opened cannot be locked either; the game's own checks follow.
  if (hostLockFolder(here, lock) != EWOULDBLOCK) return true;
  noteHostFailure("another game holds the lock of its game directory " + here +
                  " (one game per game directory; the installed tarvosk launcher gives every run its own)");
  noteFailureKind(FailureKind::Other);
  return false;
}
