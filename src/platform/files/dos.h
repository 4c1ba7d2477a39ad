// dos.h -- drives and directories as a DOS program sees them, over the host file system.
//
// The host file system is drive C:, its root the host's root directory. Paths use
// backslashes, names match without regard to case, and host names that are no valid 8.3
// names appear under a short alias (NAME~1.EXT) that resolves back to them. No other
// drive letter exists.
#pragma once

#include <string>

// Current directory of the current drive: "C:\PATH\SUB", or "C:\" at the root.
std::string currentDirectory();
// A path, or a drive "X:". Returns false when it cannot be entered.
bool changeDirectory(const std::string& path);

// Host path a DOS path resolves to ("" when a directory on the way is missing).
std::string hostPathOf(const std::string& dosPath);
// DOS path of a host path ("C:\..." with aliases where needed).
std::string dosPathOf(const std::string& hostPath);
