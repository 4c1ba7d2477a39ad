// hostcalls.h -- the few calls of the host's system that POSIX and Windows spell differently, for the
// platform's file code: hostcalls_posix.cpp and hostcalls_windows.cpp, one of them built.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

// open(2) with these flags and what every open of the game adds: not handed to another program,
// never waiting for a FIFO, and the bytes as they are (no line-end translation). -1 with errno.
int hostOpen(const std::string& path, int flags, int mode = 0644);
// read(2) and write(2) for any count (the Windows runtime takes an unsigned int).
ssize_t hostRead(int fd, void* data, std::size_t count);
ssize_t hostWriteRaw(int fd, const void* data, std::size_t count);
// The file's data on the disk. 0 or the error number.
int hostSyncFile(int fd);
// The folder's entries on the disk, where the system keeps them apart from the files' (POSIX; on
// Windows a replace with write-through already waits for them). 0, also where the file system
// cannot flush a folder, or the error number.
int hostSyncFolder(const std::string& folder);
// Renames `from` over `to` in one step, replacing a file there. 0 or the error number.
int hostReplace(const std::string& from, const std::string& to);
// This process's number, and whether the process of a number has ended (false where the host
// cannot tell: a leftover file of it then waits for its age alone).
int hostProcessId();
bool hostProcessGone(int pid);
// Makes one folder. 0 or the error number (EEXIST when something is there).
int hostMakeFolder(const std::string& path);
// Gives the file the permission bits of an old one it replaces (nothing to give on Windows).
int hostKeepMode(int fd, mode_t mode);

// What says a file is still the one that was read, and when it was last written. The identity
// alone is not enough: an editor writing in place keeps it, and a replaced file may get a freed one.
struct HostStamp {
  uint64_t device = 0;
  uint64_t identity = 0;  // the inode, or the file index of Windows
  int64_t size = 0;
  int64_t seconds = 0;
  long nanoseconds = 0;
  mode_t mode = 0;
};
bool operator==(const HostStamp& a, const HostStamp& b);
// The stamp of an open file or of a path (links followed). False with errno when there is none.
bool hostStampOf(int fd, HostStamp& stamp);
bool hostStampAt(const std::string& path, HostStamp& stamp);

// Whether a listed entry is a directory: 1 or 0 where the listing says, -1 where it must be asked.
struct dirent;
int hostEntryIsDirectory(const dirent& entry);
// Whether a mode is a socket's (Windows has none).
bool hostIsSocket(mode_t mode);
// Where the symbolic link at `path` points: false where there is none (errno 0) or it cannot be
// read (errno set).
bool hostLinkAt(const std::string& path, std::string& target);

// The game directory held for the whole run, so that a second game there is refused; the system
// drops it however the game ends. 0, EWOULDBLOCK when another game holds it, or another error
// when it cannot be taken at all. `handle` is -1 while nothing is held.
int hostLockFolder(const std::string& folder, intptr_t& handle);
void hostReleaseFolder(intptr_t& handle);
// Whether some program holds the lock of that folder (a game plays there); false also where the
// folder is gone or cannot be asked.
bool hostFolderLockHeld(const std::string& folder);
// Removes a folder with everything in it; a link inside is removed itself, never what it points
// to. 0, also when nothing was there, or the error number of the first that stayed.
int hostRemoveTree(const std::string& path);
// Whether two host paths name the same place as the host's file names compare (on Windows
// without regard to case).
bool hostSamePath(const std::string& a, const std::string& b);

// The drive letters of the DOS view: the host's root folder for a letter ("" where that drive is
// not there), and the letter and root a host path lies on.
std::string hostRootOfDrive(char letter);
char hostDriveOf(const std::string& hostPath);
std::string hostRootOf(const std::string& hostPath);
// The drives there are, for a message: "C:", or "C:, D:" ...
std::string hostDriveLetters();

std::tm hostLocalTime(std::time_t seconds);
