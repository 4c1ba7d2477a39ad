// map.cpp -- the labyrinth "001": turns the map source and its legend into PIC/001.LAB.
#include "map.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "imagefile.h"
#include "palette.h"
#include "sheet_text.h"

namespace {

// Ends the tool at once with code 1, so callers need no error path after a failed check.
[[noreturn]] void failMap(const std::string& what, const std::string& where) {
  std::fprintf(stderr, "tarvosk_assets: %s: %s\n", what.c_str(), where.c_str());
  std::exit(1);
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) failMap("cannot read", path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // The file is opened in binary, so the carriage return of a CR LF line is still there and
    // would otherwise count as a map square.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Stand-in character of the source -> map byte; -1 where the legend names none.
using Legend = std::array<int, 256>;

// A legend line reads 'X'  219  wall  ...; every other line is commentary.
Legend readLegend(const std::string& path) {
  Legend legend;
  legend.fill(-1);
  for (const std::string& line : readLines(path)) {
    // The length test comes first, so that positions 0 and 2 and the text from 3 on can be read.
    if (line.size() < 4 || line[0] != '\'' || line[2] != '\'') continue;
    // atoi skips the blanks and stops after the digits, so 'X'  219  wall gives 219; a line
    // without a number gives 0 and is refused below.
    int code = std::atoi(line.c_str() + 3);
    if (code <= 0 || code > 255 || code == 10 || code == 13 || code == 26)
      failMap("legend code cannot stand in a map line", line);
    // The cast keeps characters above 127 from becoming negative indexes. If a character is listed
    // twice, the later line wins.
    legend[static_cast<uint8_t>(line[1])] = code;
  }
  return legend;
}

// The map's lines as the game reads them: two headers, then row character and squares.
std::vector<std::string> convertMap(const std::vector<std::string>& source, const Legend& legend,
                                    const std::string& where) {
  if (source.size() < 3) failMap("map needs two header lines and at least one row", where);
  // The two headers are copied as they are, without going through the legend.
  std::vector<std::string> lines(source.begin(), source.begin() + 2);
  for (size_t i = 2; i < source.size(); ++i) {
    const std::string& row = source[i];
    if (row.empty()) continue;
    // Compares with the last row kept, so blank lines between rows do no harm. Row characters go
    // up by one code: '9' (57) must be followed by ':' (58), not by "10".
    if (i > 2 && static_cast<uint8_t>(row[0]) != static_cast<uint8_t>(lines.back()[0]) + 1)
      failMap("rows must follow each other without gaps", row);
    if (row.size() > 255) failMap("a map line holds at most 255 characters", row);
    // The row character stays unconverted; the legend applies from the second character on.
    std::string line(1, row[0]);
    for (size_t k = 1; k < row.size(); ++k) {
      int code = legend[static_cast<uint8_t>(row[k])];
      if (code < 0) failMap(std::string("no legend entry for '") + row[k] + "'", row);
      line += static_cast<char>(code);
    }
    lines.push_back(line);
  }
  return lines;
}

void writeLab(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  // Binary mode keeps the CR LF pairs exactly as built above on every platform.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) failMap("cannot create", path);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose stands first so that the file is closed even after a failed write; it can also report
  // an error when buffered data is flushed.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) failMap("cannot write", path);
}

// The whole map drawn the way the mini-map draws its window, with row and column numbers
// round it so that the event squares can be found.
void writeMapSheet(const std::string& path, const std::vector<std::string>& lines) {
  size_t columns = 0;
  // One is taken off for the row character. convertMap keeps no empty row, so the subtraction
  // cannot wrap round.
  for (size_t i = 2; i < lines.size(); ++i) columns = std::max(columns, lines[i].size() - 1);
  int rows = static_cast<int>(lines.size()) - 2;
  const int left = 32, top = 24;
  Canvas sheet = makeCanvas(left + 8 * static_cast<int>(columns) + 8, top + 8 * rows + 8, colour::LogBack);
  fillRect(sheet, left, top, left + 8 * static_cast<int>(columns) - 1, top + 8 * rows - 1, colour::MapBackground);
  for (int r = 0; r < rows; ++r) {
    const std::string& line = lines[r + 2];
    // Turns the row character into its number counted from '0': '0' gives 0 and ':' gives 10.
    int number = static_cast<uint8_t>(line[0]) - 48;
    drawSheetText(sheet, 0, top + 8 * r, std::to_string(number), number % 5 == 0 ? colour::PathText : colour::Frame);
    for (size_t k = 1; k < line.size(); ++k)
      drawSheetText(sheet, left + 8 * static_cast<int>(k - 1), top + 8 * r, line.substr(k, 1), colour::Frame);
  }
  // Column numbers count squares from 0, so number 5 stands over line[6]. Labels alternate between
  // two heights to give neighbours room.
  for (size_t c = 0; c < columns; c += 5) {
    std::string number = std::to_string(c);
    drawSheetText(sheet, left + 8 * static_cast<int>(c), c % 10 == 0 ? 0 : 10, number, colour::PathText);
  }
  writePng(path, enlarge(sheet, 2));
}

}  // namespace

// Legend and source are read and checked in full before the .LAB file is opened, so a mistake in
// either leaves an existing map untouched. The sheet is drawn from the converted lines and thus
// shows the bytes the game gets, not the characters of the source.
void writeMap(const AssetPaths& paths) {
  std::string sourcePath = paths.dataDir + "/map/001.txt";
  Legend legend = readLegend(paths.dataDir + "/map/legend.txt");
  std::vector<std::string> lines = convertMap(readLines(sourcePath), legend, sourcePath);
  writeLab(paths.gameDir + "/PIC/001.LAB", lines);
  writeMapSheet(paths.sheetDir + "/map_001.png", lines);
}
