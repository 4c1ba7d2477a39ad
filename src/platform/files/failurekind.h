// failurekind.h -- the kinds of refusal a player is told of, and the system's error numbers sorted into them.
#pragma once

#include <cstdint>

// Why the host refused a file, in as few kinds as a player needs to act on: the game names each in
// the player's language; the system's own account stays for standard error.
enum class FailureKind : uint8_t {
  None,          // nothing refused yet
  NotFound,      // no file or folder of that name
  NoSpace,       // the disk or the player's share of it is full
  NoPermission,  // the system does not let this player do it
  ReadOnly,      // the disk, or the file itself, is write-protected
  NameTooLong,   // a name or the whole path is longer than the system takes
  TooLarge,      // a file larger than it may be
  BadContents,   // a file whose contents the reader refused
  NotAFile,      // a folder, a device or a pipe where a file was wanted
  NotAFolder,    // a file where a folder was wanted
  DiskError,     // the disk could not be read or written
  Other,         // anything else the system refused
};

// The kind of a system error number (errno; on Windows also what the host calls made of the
// system's own codes). One table per host: the hosts know different numbers.
FailureKind failureKindOf(int error);
