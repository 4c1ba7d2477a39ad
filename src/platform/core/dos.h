// dos.h -- the resolution of DOS paths and the current directory as the rest of the platform's
// file code uses them.
#pragma once

#include <string>

void dosReset();
// From now on a reset keeps the DOS form of the current directory for the next run in the same
// directory (false forgets them): for a caller that starts many runs in one unchanging place.
void keepStartDirectoryNames(bool keep);

// Host path of a DOS path. With allowMissingLast the last component need not exist (it is
// then the upper-cased DOS name in its directory). "" when the path cannot be resolved.
std::string resolveDosPath(const std::string& dosPath, bool allowMissingLast);
// Where the names of a DOS path start: the host directory they are looked up in, and the path
// with its drive and that directory taken off. False for a drive other than C:.
bool startOfDosPath(const std::string& dosPath, std::string& host, std::string& path);
// The current directory as a host path, without a trailing slash ("/" at the root).
const std::string& currentHostDirectory();
// Notes why a DOS path did not resolve (after resolveDosPath returned "").
void noteUnresolved(const char* verb, const std::string& dosPath);
// The system's reason the last DOS path did not resolve (ENOENT, ENAMETOOLONG, ...).
int lastUnresolvedError();
