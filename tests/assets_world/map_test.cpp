// map_test.cpp -- the map "001" as built: its file form, its event squares, and the way through it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "world_files.h"

namespace {

const Square Start{11, 6};
const Square Freedom{5, 34};
const Square IronGate{9, 8}, LatticeGate{9, 24}, TrapWall{11, 7}, FirstStone{11, 23}, SecondStone{11, 24},
    Boulder{13, 18};
const Square KeyHeapSpot{25, 19};

LabMap builtMap() { return parseLab(readWholeFile(builtGameDir() / "PIC" / "001.LAB")); }

bool open(const LabMap& map, Square s) { return glyphIsOpen(map.square(s)); }

// Floods the open squares from the start; an obstacle gives way once the party has stood
// where the game's event opens it, as often as that lets the walk go further.
std::set<Square> walk(const LabMap& map, bool latticeGateOpens) {
  std::set<Square> opened, seen{Start};
  struct Rule {
    Square opens;
    std::vector<Square> after;  // any of these visited
  };
  const std::vector<Rule> rules = {
      {TrapWall, {{11, 8}}},       {IronGate, {{9, 7}}},  {FirstStone, {{11, 22}, {10, 23}}},
      {SecondStone, {FirstStone}}, {Boulder, {{12, 18}}},
  };
  bool changed = true;
  while (changed) {
    changed = false;
    std::vector<Square> todo(seen.begin(), seen.end());
    while (!todo.empty()) {
      Square s = todo.back();
      todo.pop_back();
      for (Square n : {Square{s.row - 1, s.column}, Square{s.row + 1, s.column}, Square{s.row, s.column - 1},
                       Square{s.row, s.column + 1}})
        if (!seen.count(n) && (open(map, n) || opened.count(n))) {
          seen.insert(n);
          todo.push_back(n);
          changed = true;
        }
    }
    for (const Rule& rule : rules)
      for (Square visited : rule.after)
        if (seen.count(visited) && opened.insert(rule.opens).second) changed = true;
    // The key opens the lattice gate only once the iron gate is open and the key is taken.
    if (latticeGateOpens && opened.count(IronGate) && seen.count(KeyHeapSpot) && seen.count({9, 23}) &&
        opened.insert(LatticeGate).second)
      changed = true;
  }
  return seen;
}

TEST(Map001, FileHasTwoHeadersAndOneCrLfLinePerRowWithoutGaps) {
  std::string bytes = readWholeFile(builtGameDir() / "PIC" / "001.LAB");
  ASSERT_FALSE(bytes.empty());
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at byte " << i;
    }
    if (bytes[i] == '\r') {
      EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
    }
    EXPECT_NE(bytes[i], '\x1A') << "end-of-file mark inside the map at byte " << i;
  }
  LabMap map = parseLab(bytes);
  ASSERT_GT(map.lines.size(), 3u);
  for (size_t i = 0; i < map.lines.size(); ++i) EXPECT_LE(map.lines[i].size(), 255u) << "line " << i + 1;
  for (size_t i = 2; i < map.lines.size(); ++i) {
    ASSERT_FALSE(map.lines[i].empty()) << "line " << i + 1;
    EXPECT_EQ(static_cast<uint8_t>(map.lines[i][0]), 48 + map.firstRow + static_cast<int>(i) - 2) << "line " << i + 1;
  }
  // Row 11 is the line starting with ';', and the start square is its eighth character.
  ASSERT_TRUE(map.hasRow(11));
  const std::string& row11 = map.lines[static_cast<size_t>(11 - map.firstRow + 2)];
  EXPECT_EQ(row11[0], ';');
  EXPECT_EQ(row11[7], ' ');
}

// A glyph that covers the centre only in part would let the party walk through a wall it
// sees, so every square is either a space or a glyph the game reads as closed.
TEST(Map001, EverySquareIsFloorOrReadsAsClosed) {
  LabMap map = builtMap();
  for (size_t i = 2; i < map.lines.size(); ++i)
    for (size_t k = 1; k < map.lines[i].size(); ++k) {
      uint8_t code = static_cast<uint8_t>(map.lines[i][k]);
      if (code == ' ') continue;
      EXPECT_FALSE(glyphIsOpen(code)) << "character " << int(code) << " at row " << map.firstRow + int(i) - 2
                                      << ", column " << k - 1;
    }
}

// Each event square with the facing its event wants, and whether what the party then has
// in front of it is open, as its text tells.
TEST(Map001, EventSquaresAreFloorAndFaceWhatTheirTextsTell) {
  struct Case {
    const char* event;
    Square square;
    char facing;
    bool frontOpen;
  };
  const Case cases[] = {
      {"start", Start, 'N', true},
      {"iron gate", {9, 7}, 'O', false},
      {"lattice gate", {9, 23}, 'O', false},
      {"ceiling trap", {11, 8}, 'W', false},
      {"stone from the west", {11, 22}, 'O', false},
      {"stone from the north", {10, 23}, 'S', false},
      {"boulder", {12, 18}, 'S', false},
      {"spider room", {6, 8}, 'W', true},
      {"corpses", {9, 11}, 'O', true},
      {"painted room", {11, 25}, 'O', true},
      {"small chest", {11, 25}, 'S', false},
      {"beach", {25, 34}, 'S', false},
      {"jingling", {22, 20}, 'S', true},
      {"stone heap", KeyHeapSpot, 'S', false},
      {"freedom", Freedom, 'N', true},
  };
  LabMap map = builtMap();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    EXPECT_EQ(map.square(c.square), ' ');
    Square front = c.square;
    if (c.facing == 'N') front.row -= 1;
    if (c.facing == 'S') front.row += 1;
    if (c.facing == 'O') front.column += 1;
    if (c.facing == 'W') front.column -= 1;
    EXPECT_EQ(open(map, front), c.frontOpen);
  }
  // The spell is found facing north on the square the trap opens: a niche in the wall.
  EXPECT_FALSE(open(map, {10, 7}));
}

TEST(Map001, SquaresThatEventsOpenHoldAnObstacleUntilThen) {
  LabMap map = builtMap();
  for (Square s : {IronGate, LatticeGate, TrapWall, FirstStone, SecondStone, Boulder})
    EXPECT_FALSE(open(map, s)) << "row " << s.row << ", column " << s.column;
}

TEST(Map001, WalkReachesEveryEventAndFreedomOnlyThroughTheLatticeGate) {
  LabMap map = builtMap();
  std::set<Square> reached = walk(map, true);
  for (Square s : {Square{9, 7}, Square{9, 23}, Square{11, 8}, Square{11, 22}, Square{10, 23}, FirstStone, SecondStone,
                   Square{12, 18}, Square{6, 8}, Square{9, 11}, Square{11, 25}, Square{25, 34}, Square{22, 20},
                   KeyHeapSpot, TrapWall, Freedom})
    EXPECT_TRUE(reached.count(s)) << "row " << s.row << ", column " << s.column << " not reached";

  std::set<Square> barred = walk(map, false);
  EXPECT_FALSE(barred.count(Freedom)) << "freedom is reachable past the closed lattice gate";
  EXPECT_TRUE(barred.count(KeyHeapSpot));
}

// The mini-map reads the line of row - 6 and the five lines below the party's row, and
// its window starts at column - 6.
TEST(Map001, EveryReachableSquareKeepsTheMiniMapMargins) {
  LabMap map = builtMap();
  for (Square s : walk(map, true)) {
    SCOPED_TRACE("row " + std::to_string(s.row) + ", column " + std::to_string(s.column));
    EXPECT_TRUE(map.hasRow(s.row - 6));
    for (int below = 1; below <= 5; ++below) EXPECT_TRUE(map.hasRow(s.row + below));
    EXPECT_GE(s.column, 5);
  }
}

}  // namespace
