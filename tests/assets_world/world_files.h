// world_files.h -- the built map "001" and view tiles as the tests of the labyrinth's data read them.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

std::filesystem::path builtGameDir();
std::string readWholeFile(const std::filesystem::path& file);  // empty when missing

// A square as the game addresses it.
struct Square {
  int row;
  int column;
  auto operator<=>(const Square&) const = default;
};

// PIC/001.LAB split into its lines, the row of each data line given by its first character.
struct LabMap {
  std::vector<std::string> lines;  // every line without its CR LF, headers included
  int firstRow = 0;                // row of the first data line (the third line)

  bool hasRow(int row) const;
  // The byte of a square; a space past the end of its line, which the game reads as open.
  uint8_t square(Square s) const;
};
LabMap parseLab(const std::string& bytes);

// Open the way the game decides it: the glyph leaves the centre pixel of its cell unset.
bool glyphIsOpen(uint8_t code);

// The 32 tile names the game can ask for, each with the squares it stands for.
struct TileCase {
  std::string name;
  bool ahead, left, aheadLeft, right, aheadRight;  // true where open
};
std::vector<TileCase> allTileCases();
