// labyrinth_fixtures.cpp -- the labyrinth tests' game directory, maps and tiles.
#include "support/labyrinth_fixtures.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "events/storyflags.h"
#include "labyrinth/position.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "shell/game.h"
#include "shell/gamestate.h"
#include "support/game_dir.h"

namespace {

// Builds a tiny labyrinth game directory in which each view tile name has its own colour, so that
// a test can tell from screen pixels which tile was drawn. The order of allViewTileNames decides
// the colours: SetUp writes the tiles in them, and drawnTileName goes back from a colour to a
// name. SetUp ends with start, which a test may call again for another script.
constexpr char Wall = '\xDB';

std::string pofSquare(uint8_t colour) {
  std::string row(3, static_cast<char>(colour));
  return row + "\r\n" + row + "\r\n" + row + "\r\n";
}

}  // namespace

std::vector<std::string> allViewTileNames() {
  std::vector<std::string> names;
  for (const char* ahead : {"1", "2"}) {
    for (int mask = 0; mask < 16; ++mask) {
      std::string name = ahead;
      if (mask & 1) name += "L1";
      if (mask & 2) name += "L2";
      if (mask & 4) name += "R1";
      if (mask & 8) name += "R2";
      // Only mask 15 makes nine characters: "2L1L2R1R2" is cut to "2L1L2R1R", the eight a DOS file
      // name can hold, and all 32 names stay distinct.
      names.push_back(name.substr(0, 8));
    }
  }
  return names;
}

// The colours run from 160 to 191: "1" has 160 and "2", at index 16, has 176. An unknown name
// gives 0, which no tile uses.
uint8_t tileColour(const std::string& name) {
  std::vector<std::string> names = allViewTileNames();
  for (std::size_t k = 0; k < names.size(); ++k)
    if (names[k] == name) return static_cast<uint8_t>(160 + k);
  return 0;
}

std::string labFile(const std::vector<std::string>& rows, int firstRow, const std::string& header1,
                    const std::string& header2) {
  std::string text = header1 + "\r\n" + header2 + "\r\n";
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // The row's own character comes first, counted up from '0': row 0 gives '0', row 10 gives ':'.
    // Column 0 is therefore the line's second character.
    std::string line(1, static_cast<char>(48 + firstRow + static_cast<int>(k)));
    for (char c : rows[k]) line += c == '#' ? Wall : c;
    text += line + "\r\n";
  }
  return text;
}

std::string labWithOpenSquares(const std::vector<std::pair<int, int>>& open, int height, int width) {
  std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '#'));
  for (auto [row, column] : open) rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = ' ';
  return labFile(rows);
}

void LabyrinthTest::SetUp() {
  makeGameDir("lab");
  resetGameState();
  writeFile("PIC/000.POF", pofSquare(15));
  // The two items the searches hand out, as plain squares of their own colours.
  writeFile("PIC/043.POF", pofSquare(43));
  writeFile("PIC/076.POF", pofSquare(76));
  for (const std::string& name : allViewTileNames())
    for (const char* band : {".TI1", ".TI2", ".TI3"}) writeFile("PIC/" + name + band, tisBlock(4, 2, tileColour(name)));
  start();
}

void LabyrinthTest::start(const std::vector<ScriptEvent>& script, const std::vector<FileFault>& faults) {
  HarnessSetup setup;
  setup.script = script;
  setup.faults = faults;
  startInGraphicsMode(dir, setup);
  // The party stays: a test sets it up once and may start again with another script.
  resetStory();
  clearMessageLog();
}

// Binary mode keeps the line ends as they are on disk. A missing file reads as "", the same as an
// empty one.
std::string LabyrinthTest::readFile(const std::string& relative) const {
  std::ifstream in(dir / relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string LabyrinthTest::drawnTileName() {
  // One probe per band: rows 21, 131 and 240 must agree before the colour is looked up.
  uint8_t top = pixel(101, 21);
  if (pixel(101, 131) != top || pixel(101, 240) != top) return "";
  for (const std::string& name : allViewTileNames())
    if (tileColour(name) == top) return name;
  return "";
}
