// dos.h -- drives, directories and files as a DOS program sees them, over the host file system.
//
// The host file system is drive C:, its root the host's root directory. Paths use
// backslashes, names match without regard to case, and host names that are no valid 8.3
// names appear under a short alias (NAME~1.EXT) that resolves back to them. No other
// drive letter exists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Current directory of the current drive: "C:\PATH\SUB", or "C:\" at the root.
std::string currentDirectory();
// A path, or a drive "X:". Returns false when it cannot be entered.
bool changeDirectory(const std::string& path);

constexpr uint8_t AttrReadOnly = 0x01;
constexpr uint8_t AttrHidden = 0x02;
constexpr uint8_t AttrSystem = 0x04;
constexpr uint8_t AttrDirectory = 0x10;
constexpr uint8_t AttrArchive = 0x20;

struct FindState {
  std::vector<std::string> names;  // matching names, in the directory's order
  std::size_t next = 0;
};
// Pattern is a DOS pattern ("PIC\*.LAB", "*.*"). The archive attribute finds ordinary
// files only; the directory attribute finds directories as well.
bool findFirst(const std::string& pattern, uint8_t attributes, FindState& state, std::string& name);
bool findNext(FindState& state, std::string& name);
// Attribute bits of a file or directory; -1 when it does not exist.
int fileAttributes(const std::string& path);

// Removes a file; false when it cannot be.
bool removeFile(const std::string& path);
// The exclusive lock of the current directory for the whole run, so that two games never share
// one TEMPORY; false when another program holds it. The host drops it when the program ends,
// however it ends.
bool lockGameDirectory();

// Host path a DOS path resolves to ("" when a directory on the way is missing).
std::string hostPathOf(const std::string& dosPath);
// DOS path of a host path ("C:\..." with aliases where needed).
std::string dosPathOf(const std::string& hostPath);
