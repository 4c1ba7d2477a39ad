// hostopen.h -- opening host files, by host path or by DOS path, and writing to them, with the
// tests' fault injection on the way.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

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
// write(2) through the test's fault injection.
ssize_t hostWrite(int fd, const std::string& host, const uint8_t* data, std::size_t count);

// Fault injection for tests: asked before a host file is created (creating, offset 0) and
// before every write (offset of the write, *count bytes). Returns 0 to let it through, or the
// error number to fail with; for a write it may lower *count to let part of it through first.
using HostFileFault = int (*)(const std::string& hostPath, bool creating, uint64_t offset, std::size_t* count);
void setHostFileFault(HostFileFault fault);
