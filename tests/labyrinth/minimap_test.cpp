// minimap_test.cpp -- which map squares the mini-map window shows, the arrow, the compass and the missing map.
#include <gtest/gtest.h>

#include <filesystem>

#include "labyrinth/minimap.h"
#include "labyrinth/movement.h"
#include "labyrinth/position.h"
#include "platform/video/font8x8.h"
#include "platform/video/graphics.h"
#include "screen/exitcodes.h"
#include "screen/gamefiles.h"
#include "support/labyrinth_fixtures.h"

namespace {

// An irregular pattern, so that a window shifted by one row or column shows other squares.
bool patternOpen(int row, int column) { return ((row * 31 + column * 17) ^ (row * column)) % 3 == 0; }

// Turns patternOpen into a map of 30 rows and 40 columns, the same size as mapOf(0, 29, 40, ...)
// gives. Tests can then hand patternOpen itself to expectWindowAround as the expected picture.
std::string patternMap() {
  std::vector<std::pair<int, int>> open;
  for (int r = 0; r < 30; ++r)
    for (int c = 0; c < 40; ++c)
      if (patternOpen(r, c)) open.push_back({r, c});
  return labWithOpenSquares(open);
}

class MiniMapTest : public LabyrinthTest {
 protected:
  // Draws the mini-map with the party at row, column facing north and checks each square of the
  // window against open(row, column), but for the arrow's and those left of the map, where a row
  // starts with its own character.
  void expectWindowAround(uint8_t row, uint8_t column, bool (*open)(int, int)) {
    setLabPosition({row, column, Facing::North});
    RunResult r = run([] { drawMiniMap(); });
    ASSERT_FALSE(r.ended) << r.console;
    for (int i = 1; i <= 11; ++i) {
      for (int k = 1; k <= 12; ++k) {
        // The party stands in window row 6, square 7. At row 11, column 6 the window shows rows 6
        // to 16 and columns 0 to 11; at column 5 its first square would be column -1, which is
        // skipped below.
        int squareRow = row - 6 + i;
        int squareColumn = column - 7 + k;
        if ((i == 6 && k == 7) || squareColumn < 0) continue;
        // Comparing two truth values checks both directions: an open square must be background,
        // and a wall must not be.
        EXPECT_EQ(miniMapCell(i, k) == MiniMapBackground, open(squareRow, squareColumn))
            << "window row " << i << ", square " << k;
      }
    }
  }
};

TEST_F(MiniMapTest, WindowShowsElevenRowsAndTwelveColumnsAroundTheParty) {
  struct Position {
    uint8_t row, column;
  };
  // The start square, the leftmost column a map may use, and somewhere further in.
  for (Position p : {Position{11, 6}, Position{11, 5}, Position{14, 9}}) {
    SCOPED_TRACE(testing::Message() << "row " << int(p.row) << ", column " << int(p.column));
    // The pattern differs from square to square, so a window that is one row or column off fails
    // in many places at once.
    writeMap(patternMap());
    expectWindowAround(p.row, p.column, patternOpen);
  }
}

// A map of rows firstRow..lastRow (row characters from code 48 + firstRow), width columns,
// walls where open() says no.
std::string mapOf(int firstRow, int lastRow, int width, bool (*open)(int, int),
                  const std::string& header1 = "Testkarte", const std::string& header2 = "Kopf") {
  // The lines hold squares only. The row character in front of each comes from labFile, which is
  // given firstRow for that.
  std::vector<std::string> rows;
  for (int r = firstRow; r <= lastRow; ++r) {
    std::string line;
    for (int c = 0; c < width; ++c) line += open(r, c) ? ' ' : '#';
    rows.push_back(line);
  }
  return labFile(rows, firstRow, header1, header2);
}

// For the cases that expect an empty window: any line drawn by mistake would show walls.
bool allWalls(int, int) { return false; }

// The line of row - 6 is looked for, and the window shows the lines after it. For row 11 that is
// row 5, which is why a header beginning with '5' is a trap. For row 2 it is row -4, code 44. If
// row 5 is the last line, or row 54 is missing for a party at row 60, nothing is left to show. A
// cut line keeps 255 characters, the row character and columns 0 to 253, so at column 250 the last
// two squares read open.
TEST_F(MiniMapTest, TheSearchForTheRowSixAboveDecidesWhatTheWindowShows) {
  struct Case {
    const char* what;
    std::string map;
    uint8_t row, column;
    // What the window should show, which differs from the map itself where lines are missing or
    // cut.
    bool (*expectOpen)(int row, int column);
  } cases[] = {
      {"header lines that look like rows are skipped",
       mapOf(0, 29, 40, patternOpen, "5" + std::string(40, ' '), "6" + std::string(40, ' ')), 11, 6, patternOpen},
      {"lines below code 48 are the rows above row 0", mapOf(-4, 25, 40, patternOpen), 2, 8, patternOpen},
      {"rows past the end of the file are empty", mapOf(0, 29, 40, patternOpen), 25, 9,
       [](int row, int column) { return row > 29 || patternOpen(row, column); }},
      {"the row six above is the last line: empty window", mapOf(0, 5, 40, allWalls), 11, 6,
       [](int, int) { return true; }},
      {"the row six above is missing: empty window", mapOf(0, 29, 40, allWalls), 60, 6, [](int, int) { return true; }},
      {"a line over 255 characters keeps columns 0 to 253", mapOf(0, 29, 300, allWalls), 11, 250,
       [](int, int column) { return column > 253; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeMap(c.map);
    expectWindowAround(c.row, c.column, c.expectOpen);
  }
}

TEST_F(MiniMapTest, BoxesCrossArrowLetterAndSquaresCoverExactlyTheirPixels) {
  // Open everywhere but one 'X' at row 9, column 9: window row 4, square 10.
  std::vector<std::string> rows(30, std::string(40, ' '));
  rows[9][9] = 'X';
  writeMap(labFile(rows));
  setLabPosition({11, 6, Facing::West});
  RunResult r = run([] {
    // Fills the screen with a colour that neither box uses, so a pixel drawn outside the boxes is
    // found as well as one missing inside.
    setFill(7);
    drawBar(0, 0, 639, 479);
    drawMiniMap();
  });
  ASSERT_FALSE(r.ended) << r.console;
  // Tells whether a character drawn with its corner at left, top sets the pixel x, y. Bit 7 of a
  // font row is its leftmost pixel, hence 7 - col.
  auto glyphAt = [](uint8_t code, int left, int top, int x, int y) {
    int col = x - left, row = y - top;
    return col >= 0 && col < 8 && row >= 0 && row < 8 && ((fontGlyph(code)[row] >> (7 - col)) & 1);
  };
  // Works out the colour of a pixel from the layout alone: first the frame of a box, then what is
  // drawn inside it, then the box's ground. Outside both boxes the fill colour 7 must have
  // survived.
  auto expected = [&](int x, int y) -> int {
    bool inWindow = x >= 540 && x <= 639 && y >= 388 && y <= 479;
    bool inCompass = x >= 569 && x <= 609 && y >= 352 && y <= 386;
    if (inWindow) {
      if (x == 540 || x == 639 || y == 388 || y == 479) return 96;
      // Square 10 begins at x 542 + 8 * 9 = 614 and window row 4 at y 382 + 8 * 4 = 414. The same
      // rule gives 590 and 430 for the arrow in row 6, square 7.
      if (glyphAt(17, 590, 430, x, y) || glyphAt('X', 542 + 8 * 9, 382 + 8 * 4, x, y)) return 96;
      return 32;
    }
    if (inCompass) {
      if (x == 569 || x == 609 || y == 352 || y == 386) return 96;
      if (x == 589 && y >= 362 && y <= 384) return 96;
      if (y == 369 && x >= 571 && x <= 607) return 96;
      if (glyphAt('W', 586, 354, x, y)) return 96;
      return 32;
    }
    return 7;
  };
  int wrong = 0;
  // The area starts 12 pixels above the compass and 20 to the left of the window, so that drawing
  // past their edges is noticed. Every wrong pixel is counted, but only the first ten are listed.
  for (int y = 340; y < ScreenHeight; ++y)
    for (int x = 520; x < ScreenWidth; ++x)
      if (pixel(x, y) != expected(x, y) && ++wrong <= 10)
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << int(pixel(x, y));
  EXPECT_EQ(wrong, 0);
}

TEST_F(MiniMapTest, ArrowAndCompassLetterFollowTheFacing) {
  struct FacingCase {
    Facing facing;
    char letter;
    uint8_t arrow;
  };
  // 30, 16, 31 and 17 are the arrows up, right, down and left of the character set. East has the
  // letter O, for the German Ost.
  for (FacingCase f : {FacingCase{Facing::North, 'N', 30}, FacingCase{Facing::East, 'O', 16},
                       FacingCase{Facing::South, 'S', 31}, FacingCase{Facing::West, 'W', 17}}) {
    SCOPED_TRACE(f.letter);
    writeMap(labWithOpenSquares({{11, 6}}));
    setLabPosition({11, 6, f.facing});
    RunResult r = run([] { drawMiniMap(); });
    ASSERT_FALSE(r.ended) << r.console;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        bool arrowSet = (fontGlyph(f.arrow)[y] >> (7 - x)) & 1;
        bool letterSet = (fontGlyph(static_cast<uint8_t>(f.letter))[y] >> (7 - x)) & 1;
        // Both colours are compared, so the remains of another arrow under the new one would fail
        // as well.
        EXPECT_EQ(pixel(590 + x, 430 + y), arrowSet ? 96 : 32) << "arrow " << x << "," << y;
        EXPECT_EQ(pixel(586 + x, 354 + y), letterSet ? 96 : 32) << "letter " << x << "," << y;
      }
    }
    // The letter covers y 354 to 361, so this point of the cross lies just below it and is the
    // same for every facing.
    EXPECT_EQ(pixel(589, 363), 96) << "compass cross";
    EXPECT_EQ(pixel(571, 369), 96) << "compass cross";
    EXPECT_EQ(pixel(540, 388), 96) << "window frame";
  }
}

TEST_F(MiniMapTest, NoLinesAboveRowZeroLeaveAnEmptyWindowThatIsOpenEverywhere) {
  // Rows 0 to 20, walls all round the party at row 3: the line of row -3 does not exist.
  writeMap(labWithOpenSquares({{3, 6}}, 21, 20));
  setLabPosition({3, 6, Facing::North});
  RunResult r = run([] {
    drawMiniMap();
    // Square 2,6 is a wall in the map file. The step can pass only because moving goes by what the
    // mini-map has drawn.
    moveParty(Move::Forward);
  });
  ASSERT_FALSE(r.ended) << r.console;
  for (int i = 1; i <= 11; ++i) {
    for (int k = 1; k <= 12; ++k) {
      // The party's own square holds the arrow and is therefore not background.
      if (i != 6 || k != 7) {
        EXPECT_EQ(miniMapCell(i, k), MiniMapBackground) << i << "," << k;
      }
    }
  }
  EXPECT_EQ(labPosition().row, 2) << "the wall to the north was not drawn, so the step passes";
}

TEST_F(MiniMapTest, SquaresBeyondAShortLineReadOpen) {
  // Every line holds its row character and the walls of columns 0 to 3 only.
  std::vector<std::string> rows(30, "####");
  writeMap(labFile(rows));
  RunResult r = run([] { drawMiniMap(); });
  ASSERT_FALSE(r.ended) << r.console;
  for (int i = 1; i <= 11; ++i) {
    for (int k = 1; k <= 12; ++k) {
      if (i == 6 && k == 7) continue;
      // With the party in column 6, square k shows column k - 1. Squares 1 to 4 are the walls of
      // columns 0 to 3, and everything from square 5 on lies past the end of the line.
      EXPECT_EQ(miniMapCell(i, k) == MiniMapBackground, k > 4) << i << "," << k;
    }
  }
}

TEST_F(MiniMapTest, MissingWorkingCopyEndsTheProgramNamingTheDeliveredMap) {
  std::filesystem::remove(dir / "TEMPORY" / "001.LAB");
  RunResult r = run([] { drawMiniMap(); });
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, ExitMapMissing);
  EXPECT_FALSE(harnessGraphicsOpen());
  // The message names the file under PIC although the missing one is under TEMPORY. The bell
  // character belongs to the expected text.
  EXPECT_EQ(r.console.rfind("Grafikdatei " + gameDir() + "PIC\\001.LAB nicht gefunden.\a", 0), 0u) << r.console;
}

}  // namespace
