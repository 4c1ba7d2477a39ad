// dosview.h -- the DOS names of host directory entries, shared by the platform's file code.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos.h"

struct DosEntry {
  std::string dosName;   // upper-case 8.3 name or its alias
  std::string hostName;  // the name on the host
  bool directory;        // a directory (symbolic links followed)
  bool hidden;           // the host name begins with a dot
};

// The entries of a host directory in the host's own order, "." and ".." left out.
std::vector<DosEntry> dosListing(const std::string& hostDirectory);
// Host path of a DOS path. With allowMissingLast the last component need not exist (it is
// then the upper-cased DOS name in its directory). "" when the path cannot be resolved.
std::string resolveDosPath(const std::string& dosPath, bool allowMissingLast);
// The current directory as a host path, without a trailing slash ("/" at the root).
const std::string& currentHostDirectory();
// Opens a host file with these open(2) flags (close-on-exec added, new files made 0644);
// only a regular file counts as a file. The descriptor, or -1 with the failure noted.
int openHostFile(const std::string& host, int flags);
// The error a test's fault injection makes the creation of this host file fail with, or 0.
int hostCreateFault(const std::string& host);
// What stands at a path that is no regular file, in words: "a FIFO", "a directory", ...
const char* hostFileKind(mode_t mode);
// Opens an existing regular file straight by the host path a DOS path resolves to first when
// every name in it holds its own name (upper case 8.3), as the game's own files do: no listing,
// no look at each directory on the way. -1 when that is not so or the file does not open there;
// the caller then resolves the path the long way, which notes what went wrong.
int openDirect(const std::string& dosPath, int flags, std::string& host);
// Opens an existing file by its DOS path with these flags (no O_CREAT): straight where it can,
// else the long way; a write-protected file asked for writing too opens for reading. The
// descriptor and its host path, or -1 with the failure noted.
int openDosFile(const std::string& dosPath, int flags, std::string& host);
// Notes why a DOS path did not resolve (after resolveDosPath returned "").
void noteUnresolved(const char* verb, const std::string& dosPath);
// The system's reason the last DOS path did not resolve (ENOENT, ENAMETOOLONG, ...).
int lastUnresolvedError();
// write(2) through the test's fault injection.
ssize_t hostWrite(int fd, const std::string& host, const uint8_t* data, std::size_t count);

// What text and block files share (hostfile.cpp). An open by DOS path, or a create (the host
// file made new and empty), with these open(2) flags; false with the failure noted.
bool hostFileOpen(HostFile& file, const std::string& path, int flags);
bool hostFileCreate(HostFile& file, const std::string& path, int flags);
// A run-time error unless the file is open.
void requireOpen(const HostFile& file);
// A write that failed: a run-time error, or where the caller holds write errors the first one
// kept and noted.
void writeFailed(HostFile& file, int error);
// Writes all bytes, or up to the first failure, which writeFailed handles.
void hostFileWrite(HostFile& file, const uint8_t* data, std::size_t count);
