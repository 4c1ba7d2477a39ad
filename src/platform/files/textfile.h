// textfile.h -- text files with the game's line rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/hostfile.h"

// Text files with the game's line rules: a line ends at CR, an LF right after it belongs
// to the line end, a lone LF is a character, code 26 ends the file, a line keeps 255
// characters and skips the rest, every written line ends with CR LF.
constexpr std::size_t TextBufferSize = 128;  // bytes a written file gathers before they go to the host
constexpr std::size_t TextReadSize = 4096;   // bytes read from the host at a time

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
// The lines of a file up to its end, as textCopyLines copies them: at least one, so that an empty
// file is one empty line.
std::vector<std::string> textReadLines(TextFile& file);
// Puts a file of these lines (each ended by CR LF) in the place of the file at a DOS path in one
// step (writeBeside): readers find the old file or the new one, whole. A write-protected file is
// not replaced, as DOS would not write it. The empty text, or the cause in plain words.
std::string textReplace(const std::string& dosPath, const std::vector<std::string>& lines);
