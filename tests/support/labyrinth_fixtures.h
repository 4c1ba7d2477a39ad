// labyrinth_fixtures.h -- a small game directory with tiny view tiles and fixture maps for the labyrinth and event
// tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "labyrinth/position.h"
#include "platform/headless/harness.h"
#include "support/game_dir.h"
#include "support/game_dir_test.h"
#include "support/probes.h"

// A facing none of the four, as only a damaged record could hold one.
constexpr Facing UnknownFacing = static_cast<Facing>(23);
// Test messages name a facing by its compass letter.
inline std::ostream& operator<<(std::ostream& out, Facing facing) {
  const char letter = facingLetter(facing);
  return letter != 0 ? out << letter : out << "facing " << static_cast<int>(facing);
}

// Every one of the 32 view tile names, "1" to "2L1L2R1R".
std::vector<std::string> allViewTileNames();
// The colour the fixture's tiles of this name are drawn in (all three bands alike).
uint8_t tileColour(const std::string& name);

// A LAB file: two header lines, then one line per row starting at firstRow. In the rows
// '#' stands for a wall (the full block, whose glyph covers the cell's centre).
std::string labFile(const std::vector<std::string>& rows, int firstRow = 0, const std::string& header1 = "Testkarte",
                    const std::string& header2 = "Kopf");
// The map of `rows` squares with everything a wall except the open squares given as
// {row, column} pairs; rows 0 to height - 1, columns 0 to width - 1.
std::string labWithOpenSquares(const std::vector<std::pair<int, int>>& open, int height = 30, int width = 40);

class LabyrinthTest : public GameDirTest {
 protected:
  void SetUp() override;

  // Resets the platform with this script, switches the graphics mode on and puts the game
  // state the labyrinth reads into its starting values (party at row 11, column 6, facing N).
  // The faults make host files fail (see FileFault).
  void start(const std::vector<ScriptEvent>& script = {}, const std::vector<FileFault>& faults = {});
  RunResult run(const std::function<void()>& body) { return harnessRun(body); }

  std::string readFile(const std::string& relative) const;
  void writeMap(const std::string& bytes) { writeFile("TEMPORY/001.LAB", bytes); }
  std::string workCopy() const { return readFile("TEMPORY/001.LAB"); }

  // The tile name whose colour the three view bands show, "" when they disagree or none.
  static std::string drawnTileName();
  // Centre pixel of window cell (row i 1..11, square k 1..12) of the mini-map.
  static uint8_t miniMapCell(int i, int k) { return pixel(542 + 8 * (k - 1) + 4, 382 + 8 * i + 4); }
};
