// world_files.cpp -- the built map "001" and view tiles as the tests of the labyrinth's data read them.
#include "world_files.h"

#include <fstream>
#include <iterator>

#include "platform/video/font8x8.h"
#include "platform/video/graphics.h"

// Loads built files as raw bytes, splits the map text into lines that LabMap looks up by row and
// column, and lists the 32 tile names from the bits of a counter.
std::filesystem::path builtGameDir() { return TARVOSK_GAME_DIR; }

std::string readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool LabMap::hasRow(int row) const {
  // Two header lines come first, so with firstRow 1, row 1 is lines[2]; smaller indexes would read
  // a header.
  int index = row - firstRow + 2;
  return index >= 2 && index < static_cast<int>(lines.size());
}

uint8_t LabMap::square(Square s) const {
  if (!hasRow(s.row) || s.column < 0) return ' ';
  const std::string& line = lines[static_cast<size_t>(s.row - firstRow + 2)];
  // Character 0 of a line holds its row, so column 0 is character 1.
  size_t position = static_cast<size_t>(s.column) + 1;
  return position < line.size() ? static_cast<uint8_t>(line[position]) : ' ';
}

LabMap parseLab(const std::string& bytes) {
  LabMap map;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    map.lines.push_back(bytes.substr(start, end - start));
    // After an unterminated last line this passes the end and stops the loop; a closing CR LF adds
    // no empty line.
    start = end + 2;
  }
  // '1' (49) gives row 1; the cast keeps bytes above 127 positive.
  if (map.lines.size() > 2 && !map.lines[2].empty()) map.firstRow = static_cast<uint8_t>(map.lines[2][0]) - 48;
  return map;
}

bool glyphIsOpen(uint8_t code) { return (fontGlyph(code)[4] & 0x08) == 0; }

std::vector<TileCase> allTileCases() {
  std::vector<TileCase> cases;
  for (int mask = 0; mask < 32; ++mask) {
    TileCase c{"", (mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0, (mask & 16) != 0};
    std::string name(1, c.ahead ? '2' : '1');
    auto append = [&](bool present, const std::string& part) {
      if (!present) return;
      name += part;
      // Only names with all four parts reach nine characters: 2L1L2R1R2 becomes 2L1L2R1R, still
      // distinct from 2L1L2R1.
      if (name.size() > 8) name.resize(8);
    };
    append(c.left, "L1");
    append(c.aheadLeft, "L2");
    append(c.right, "R1");
    append(c.aheadRight, "R2");
    c.name = name;
    cases.push_back(c);
  }
  return cases;
}
