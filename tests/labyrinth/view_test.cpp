// view_test.cpp -- the view's tile name read off the mini-map, and the three bands drawn from it.
#include <gtest/gtest.h>

#include <set>

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/exitcodes.h"
#include "support/labyrinth_fixtures.h"

namespace {

// The eight squares around the party at row 11, column 6, as three rows of three ('#' wall).
std::string mapAroundStart(const std::string& north, const std::string& middle, const std::string& south) {
  std::vector<std::pair<int, int>> open;
  const std::string rows[3] = {north, middle, south};
  // Character c of string r is square (10 + r, 5 + c): the third character of north is (10, 7).
  // The centre of middle is the party's own square and must be blank to be open.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (rows[r][c] != '#') open.push_back({10 + r, 5 + c});
  return labWithOpenSquares(open);
}

// The three strings are laid out by the compass, whatever the facing. The expected name starts
// with 2 for an open square ahead or 1 for a closed one, then adds L1, L2, R1 and R2 for open
// squares left, ahead-left, right and ahead-right, cut to eight characters.
struct TileCase {
  const char* what;
  const char* north;
  const char* middle;
  const char* south;
  Facing facing;
  const char* tile;
};

// In the third case, facing West, (11, 5) ahead is a wall, so 1; (12, 6) on the left and (12, 5)
// ahead-left are walls; (10, 6) on the right and (10, 5) ahead-right are open, so 1R1R2.
const TileCase TileCases[] = {
    {"open hall facing north", "   ", "   ", "   ", Facing::North, "2L1L2R1R"},
    {"open hall facing south", "   ", "   ", "   ", Facing::South, "2L1L2R1R"},
    {"wall ahead and left, open right facing west", "  #", "#  ", "###", Facing::West, "1R1R2"},
    {"dead end facing north", "###", "# #", "# #", Facing::North, "1"},
    {"corridor north-east facing north", "#  ", "#  ", "###", Facing::North, "2R1R2"},
    {"corridor north-east facing east", "#  ", "#  ", "###", Facing::East, "2L1L2"},
    {"corridor north-east facing south", "#  ", "#  ", "###", Facing::South, "1L1"},
    {"corridor north-east facing west", "#  ", "#  ", "###", Facing::West, "1R1"},
    {"opening to the west facing south", "###", "  #", "###", Facing::South, "1R1"},
    {"ahead-left and ahead-right only facing north", " # ", "# #", "###", Facing::North, "1L2R2"},
    {"ahead-right only facing south", "###", "# #", " ##", Facing::South, "1R2"},
    {"ahead-left only facing east", "## ", "# #", "###", Facing::East, "1L2"},
    {"wall ahead, all else open facing north", " # ", "   ", "###", Facing::North, "1L1L2R1R"},
};

class ViewTest : public LabyrinthTest {};

TEST_F(ViewTest, TileNameFollowsFacingAndOpenSquares) {
  for (const TileCase& c : TileCases) {
    SCOPED_TRACE(c.what);
    writeMap(mapAroundStart(c.north, c.middle, c.south));
    setLabPosition({11, 6, c.facing});
    std::string name;
    RunResult r = run([&] {
      // Has to come before viewTileName, which reads the squares off the mini-map's pixels and not
      // from the map.
      drawMiniMap();
      name = viewTileName();
      drawView();
    });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(name, c.tile);
    EXPECT_EQ(drawnTileName(), c.tile);
  }
}

// Every open-or-closed combination of the five squares, for every facing. The squares are
// placed by turning (ahead, to the right) steps into map directions, independent of the
// mini-map pixels the view reads.
TEST_F(ViewTest, AllThirtyTwoNamesForEveryFacing) {
  struct FacingCase {
    Facing facing;
    int aheadRow, aheadColumn;  // one step ahead
    int rightRow, rightColumn;  // one step to the right
  };
  // The step to the right is the step ahead turned clockwise: facing East, ahead is one column on
  // and right is one row down.
  const FacingCase facings[] = {{Facing::North, -1, 0, 0, 1},
                                {Facing::East, 0, 1, 1, 0},
                                {Facing::South, 1, 0, 0, -1},
                                {Facing::West, 0, -1, -1, 0}};
  struct Square {
    int ahead, right;
    const char* part;
  };
  // In the order the name is built: ahead, left, ahead-left, right, ahead-right.
  const Square squares[] = {{1, 0, nullptr}, {0, -1, "L1"}, {1, -1, "L2"}, {0, 1, "R1"}, {1, 1, "R2"}};
  for (const FacingCase& f : facings) {
    std::set<std::string> seen;
    // Bit k of mask opens squares[k], so 0 to 31 covers every combination.
    for (int mask = 0; mask < 32; ++mask) {
      std::vector<std::pair<int, int>> open = {{11, 6}};
      std::string expected = mask & 1 ? "2" : "1";
      for (int k = 0; k < 5; ++k) {
        if (!(mask & (1 << k))) continue;
        const Square& q = squares[k];
        // Facing East, ahead-right (1, 1) gives row 11 + 0 + 1 = 12 and column 6 + 1 + 0 = 7.
        open.push_back(
            {11 + q.ahead * f.aheadRow + q.right * f.rightRow, 6 + q.ahead * f.aheadColumn + q.right * f.rightColumn});
        if (q.part) expected += q.part;
      }
      // Only with all four side parts does the name reach nine characters: 2L1L2R1R2 becomes
      // 2L1L2R1R.
      expected = expected.substr(0, 8);
      writeMap(labWithOpenSquares(open));
      setLabPosition({11, 6, f.facing});
      RunResult r = run([] { redrawLabyrinth(); });
      ASSERT_FALSE(r.ended) << r.console;
      EXPECT_EQ(drawnTileName(), expected) << "facing " << f.facing << ", mask " << mask;
      seen.insert(drawnTileName());
    }
    // The cut must not make two names alike: 2L1L2R1 without R2 still differs from 2L1L2R1R with
    // it.
    EXPECT_EQ(seen.size(), 32u) << "facing " << f.facing;
  }
}

TEST_F(ViewTest, EachBandComesFromItsOwnFileAndFillsItsRectangle) {
  auto band = [](int width, int height, uint8_t colour) {
    // Width and height are stored less one, low byte first: 439 gives 438, the bytes 182 and 1.
    // One byte per pixel follows, then two zero bytes.
    std::string bytes = {static_cast<char>((width - 1) & 255), static_cast<char>((width - 1) >> 8),
                         static_cast<char>((height - 1) & 255), static_cast<char>((height - 1) >> 8)};
    return bytes + std::string(static_cast<std::size_t>(width * height), static_cast<char>(colour)) +
           std::string(2, '\0');
  };
  // The heights 110, 109 and 110 fill rows 21 to 130, 131 to 239 and 240 to 349; a colour for each
  // band shows which file it came from.
  writeFile("PIC/2L1L2R1R.TI1", band(439, 110, 201));
  writeFile("PIC/2L1L2R1R.TI2", band(439, 109, 202));
  writeFile("PIC/2L1L2R1R.TI3", band(439, 110, 203));
  writeMap(mapAroundStart("   ", "   ", "   "));
  RunResult r = run([] {
    setFill(7);
    drawBar(0, 0, 639, 479);
    redrawLabyrinth();
  });
  ASSERT_FALSE(r.ended) << r.console;
  // Corners of the bands on both sides of each seam, the middle of the view, then pixels just
  // outside it, which must keep the fill colour 7.
  struct Probe {
    int x, y;
    uint8_t colour;
  } probes[] = {
      {101, 21, 201},  {539, 130, 201}, {101, 131, 202}, {539, 239, 202}, {101, 240, 203}, {539, 349, 203},
      {320, 185, 202}, {100, 21, 7},    {540, 21, 7},    {101, 20, 7},    {101, 350, 7},   {539, 350, 7},
  };
  for (const Probe& p : probes) EXPECT_EQ(pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(ViewTest, CursorOverTheMiniMapDoesNotCloseASquare) {
  start({moveMouse(593, 425)});
  writeMap(mapAroundStart("   ", "   ", "   "));
  std::string name;
  RunResult r = run([&] {
    drawMiniMap();
    // The cursor picture (3 x 3 of colour 15) comes to lie on the centre of the square ahead.
    while (mouseState().mouseX != 593) pollMouse();
    ASSERT_EQ(pixel(594, 426), 15);
    // The name is read with the cursor still on the square ahead; taken for a wall, it would turn
    // the leading 2 into 1.
    name = viewTileName();
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(name, "2L1L2R1R");
  EXPECT_EQ(pixel(594, 426), 15) << "the cursor is back after the reads";
}

TEST_F(ViewTest, ImpossibleFacingAsksForNamelessTiles) {
  writeMap(mapAroundStart("   ", "   ", "   "));
  setLabPosition({labPosition().row, labPosition().column, UnknownFacing});
  // Starts non-empty, so that the empty name below proves viewTileName was reached and returned
  // it.
  std::string name = "unset";
  RunResult r = run([&] {
    drawMiniMap();
    name = viewTileName();
    drawView();
  });
  EXPECT_EQ(name, "");
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, ExitPictureMissing);
  EXPECT_NE(r.console.find("PIC\\.TI1"), std::string::npos) << r.console;
}

}  // namespace
