// dosfind.h -- the DOS search for files by pattern, and a file's attributes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
