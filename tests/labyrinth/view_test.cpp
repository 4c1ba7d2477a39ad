// view_test.cpp -- the view's tile name read off the mini-map, and the three bands drawn from it.
#include <gtest/gtest.h>

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "platform/machine.h"
#include "screen/cursor.h"
#include "support/labyrinth_fixtures.h"

namespace {

// The eight squares around the party at row 11, column 6, as three rows of three ('#' wall).
std::string mapAroundStart(const std::string& north, const std::string& middle, const std::string& south) {
  std::vector<std::pair<int, int>> open;
  const std::string rows[3] = {north, middle, south};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (rows[r][c] != '#') open.push_back({10 + r, 5 + c});
  return labWithOpenSquares(open);
}

struct TileCase {
  const char* what;
  const char* north;
  const char* middle;
  const char* south;
  char facing;
  const char* tile;
};

const TileCase TileCases[] = {
    {"open hall facing north", "   ", "   ", "   ", 'N', "2L1L2R1R"},
    {"open hall facing south", "   ", "   ", "   ", 'S', "2L1L2R1R"},
    {"wall ahead and left, open right facing west", "  #", "#  ", "###", 'W', "1R1R2"},
    {"dead end facing north", "###", "# #", "# #", 'N', "1"},
    {"corridor north-east facing north", "#  ", "#  ", "###", 'N', "2R1R2"},
    {"corridor north-east facing east", "#  ", "#  ", "###", 'O', "2L1L2"},
    {"corridor north-east facing south", "#  ", "#  ", "###", 'S', "1L1"},
    {"corridor north-east facing west", "#  ", "#  ", "###", 'W', "1R1"},
    {"opening to the west facing south", "###", "  #", "###", 'S', "1R1"},
    {"ahead-left and ahead-right only facing north", " # ", "# #", "###", 'N', "1L2R2"},
    {"ahead-right only facing south", "###", "# #", " ##", 'S', "1R2"},
    {"ahead-left only facing east", "## ", "# #", "###", 'O', "1L2"},
};

class ViewTest : public LabyrinthTest {};

TEST_F(ViewTest, TileNameFollowsFacingAndOpenSquares) {
  for (const TileCase& c : TileCases) {
    SCOPED_TRACE(c.what);
    writeMap(mapAroundStart(c.north, c.middle, c.south));
    labPosition = {11, 6, c.facing};
    std::string name;
    RunResult r = run([&] {
      drawMiniMap();
      name = viewTileName();
      drawView();
    });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(name, c.tile);
    EXPECT_EQ(drawnTileName(), c.tile);
  }
}

TEST_F(ViewTest, CursorOverTheMiniMapDoesNotCloseASquare) {
  start({moveMouse(593, 425)});
  writeMap(mapAroundStart("   ", "   ", "   "));
  std::string name;
  RunResult r = run([&] {
    drawMiniMap();
    // The cursor picture (3 x 3 of colour 15) comes to lie on the centre of the square ahead.
    while (mouseState.mouseX != 593) cursorCommand(CursorPoll);
    ASSERT_EQ(pixel(594, 426), 15);
    name = viewTileName();
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(name, "2L1L2R1R");
  EXPECT_EQ(pixel(594, 426), 15) << "the cursor is back after the reads";
}

TEST_F(ViewTest, ImpossibleFacingAsksForNamelessTiles) {
  writeMap(mapAroundStart("   ", "   ", "   "));
  labPosition.facing = 'X';
  std::string name = "unset";
  RunResult r = run([&] {
    drawMiniMap();
    name = viewTileName();
    drawView();
  });
  EXPECT_EQ(name, "");
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.console.find("PIC\\.TI1"), std::string::npos) << r.console;
}

}  // namespace
