// dos.h -- drives, directories and files as a DOS program sees them, over the host file system.
//
// The host file system is drive C:, its root the host's root directory. Paths use
// backslashes, names match without regard to case, and host names that are no valid 8.3
// names appear under a short alias (NAME~1.EXT) that resolves back to them. No other
// drive letter exists.
#pragma once

#include <cstdint>
#include <functional>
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

// Text files with the game's line rules: a line ends at CR, an LF right after it belongs
// to the line end, a lone LF is a character, code 26 ends the file, a line keeps 255
// characters and skips the rest, every written line ends with CR LF.
constexpr std::size_t TextBufferSize = 128;  // bytes a written file gathers before they go to the host
constexpr std::size_t TextReadSize = 4096;   // bytes read from the host at a time
// What every open file holds: its descriptor, its names and a write failure kept for the caller.
struct HostFile {
  int fd = -1;
  std::string hostPath;
  std::string dosPath;  // as the caller named it; see fileDosPath
  // Set by the caller right after creating: a failing write or close then does not stop the
  // program but is kept in writeError (the system's error number, the first one only).
  bool holdWriteErrors = false;
  int writeError = 0;
};
struct TextFile : HostFile {
  bool writing = false;
  std::vector<uint8_t> buffer;
  std::size_t position = 0;
  std::size_t filled = 0;
  bool hostEnd = false;
};
bool textOpenRead(TextFile& file, const std::string& path);  // false: not found or not readable
bool textCreate(TextFile& file, const std::string& path);    // false: cannot be created
std::string textReadLine(TextFile& file);                    // empty past the end
bool textEof(TextFile& file);
void textWriteLine(TextFile& file, const std::string& line);
void textClose(TextFile& file);
// Copies the lines of `from` into `to` (made for writing, its write failures held), each one
// changed on the way by `edit` where given (numbered from 0): at least one line, so that an empty
// file gives one empty line, until `from` ends or a write fails. True when no write failed.
bool textCopyLines(TextFile& from, TextFile& to, const std::function<void(int, std::string&)>& edit = nullptr);

// Untyped files of 1-byte records, read and written in blocks of up to 65535 bytes; a read is
// taken from the host this much at a time, with a look for a quit request between.
constexpr uint32_t BlockReadSize = 32768;
struct BlockFile : HostFile {};
// The DOS path a run-time error names the file by: worked out from the host path only when an
// error needs it, since every picture draw opens a file.
std::string fileDosPath(const HostFile& file);
// An existing file, for reading only; a created one is for writing.
bool blockOpen(BlockFile& file, const std::string& path);
bool blockCreate(BlockFile& file, const std::string& path);
uint32_t blockRead(BlockFile& file, uint8_t* data, uint32_t count);  // bytes really read
void blockWrite(BlockFile& file, const uint8_t* data, uint32_t count);
void blockClose(BlockFile& file);

// Removes a file; false when it cannot be.
bool removeFile(const std::string& path);
// Puts file `from` in the place of file `to` in one step, so that `to` is always either the
// old or the new file; false (nothing changed) when `to` is write-protected or the rename fails.
bool replaceFile(const std::string& from, const std::string& to);
// The exclusive lock of the current directory for the whole run, so that two games never share
// one TEMPORY; false when another program holds it. The host drops it when the program ends,
// however it ends.
bool lockGameDirectory();

// Host path a DOS path resolves to ("" when a directory on the way is missing).
std::string hostPathOf(const std::string& dosPath);
// DOS path of a host path ("C:\..." with aliases where needed).
std::string dosPathOf(const std::string& hostPath);
