// movement_test.cpp -- steps, turns and the beep at walls, each followed by a redraw and the square events.
#include <gtest/gtest.h>

#include "labyrinth/minimap.h"
#include "labyrinth/movement.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "shell/mainloop.h"
#include "support/labyrinth_fixtures.h"

namespace {

// Puts the party on a small map, moves it inside run, then checks where it stands, which tones
// sounded and what the screen shows. Cases that step draw the mini-map first, alone or through
// redrawLabyrinth, because walls are judged from what it shows. The position outlives a run, so it
// can be read after run returns, and the cases of each table set it anew. Where a redraw is under
// test, its area is painted over first, so that old pixels cannot pass for new ones.
class MovementTest : public LabyrinthTest {
 protected:
  // A plus-shaped hall around the start square: the four neighbours open, the corners walls.
  void SetUp() override {
    LabyrinthTest::SetUp();
    writeMap(labWithOpenSquares({{11, 6}, {10, 6}, {12, 6}, {11, 5}, {11, 7}}));
  }
};

bool beeped(const RunResult& r) {
  // Other tones are passed over and a repeated beep changes nothing, so this tells only that the
  // beep sounded, not how often.
  for (const Tone& t : r.tones)
    if (t.frequency == 440 && t.duration == 80) return true;
  return false;
}

TEST_F(MovementTest, StepsGoWhereTheKeyAndFacingSay) {
  struct StepCase {
    Move move;
    Facing facing;
    int row, column;
  };
  // Back moves against the facing: from (11, 6) facing East the column drops from 6 to 5, while
  // the party goes on looking East.
  const StepCase cases[] = {
      {Move::Forward, Facing::North, 10, 6}, {Move::Forward, Facing::East, 11, 7},
      {Move::Forward, Facing::South, 12, 6}, {Move::Forward, Facing::West, 11, 5},
      {Move::Back, Facing::North, 12, 6},    {Move::Back, Facing::East, 11, 5},
      {Move::Back, Facing::South, 10, 6},    {Move::Back, Facing::West, 11, 7},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.move == Move::Forward ? "forward" : "back") << " facing " << c.facing);
    setLabPosition({11, 6, c.facing});
    RunResult r = run([&] {
      redrawLabyrinth();
      moveParty(c.move);
    });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(labPosition().row, c.row);
    EXPECT_EQ(labPosition().column, c.column);
    EXPECT_EQ(labPosition().facing, c.facing) << "a step never turns";
    EXPECT_FALSE(beeped(r));
  }
}

TEST_F(MovementTest, BlockedStepBeepsAndStillRedrawsAndRunsTheEvents) {
  setLabPosition({10, 6, Facing::North});  // the square north of row 10 is a wall
  RunResult r = run([] {
    redrawLabyrinth();
    // Spoil the window and the view so that only a redraw brings them back.
    setFill(7);
    drawBar(540, 388, 639, 479);
    drawBar(101, 21, 539, 349);
    handleArrowKey(Move::Forward);
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(labPosition().row, 10);
  EXPECT_EQ(labPosition().column, 6);
  EXPECT_TRUE(beeped(r));
  EXPECT_EQ(miniMapCell(7, 7), MiniMapBackground) << "the square south, back in the redrawn window";
  // From (10, 6) facing North the square ahead, both sides and both squares diagonally ahead are
  // walls, so the name is the bare 1 with no side parts.
  EXPECT_EQ(drawnTileName(), "1");
  EXPECT_EQ(newestMessage(), "Bewegt.");
}

// The edge of a map is a wall even where a square on it is open: past it the mini-map prints
// nothing, and the party never leaves the map.
TEST_F(MovementTest, NoStepLeavesTheMap) {
  struct EdgeCase {
    const char* edge;
    LabPosition from;
  };
  // The map has rows 0 to 29 and columns 0 to 39, so these steps would go to row -1, row 30 and
  // column 40.
  const EdgeCase cases[] = {
      {"the first row", {0, 6, Facing::North}},
      {"the last row", {29, 6, Facing::South}},
      {"the last column", {5, 39, Facing::East}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.edge);
    // Each edge square and its inner neighbour are open, so a beep comes from the edge and not
    // from a wall under the party.
    writeMap(labWithOpenSquares({{0, 6}, {1, 6}, {29, 6}, {28, 6}, {5, 39}, {5, 38}}));
    setLabPosition(c.from);
    RunResult r = run([] {
      redrawLabyrinth();
      moveParty(Move::Forward);
    });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(labPosition().row, c.from.row);
    EXPECT_EQ(labPosition().column, c.from.column);
    EXPECT_TRUE(beeped(r));
  }
}

TEST_F(MovementTest, AnUnknownFacingCannotStepOrTurn) {
  struct Case {
    Move move;
    bool beeps;
  } cases[] = {{Move::Forward, true}, {Move::Back, true}, {Move::TurnRight, false}, {Move::TurnLeft, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.move));
    setLabPosition({11, 6, UnknownFacing});
    RunResult r = run([&] {
      // Only the mini-map is drawn here: redrawLabyrinth would draw the view too, and with this
      // facing that ends the run before the move is made.
      drawMiniMap();
      setFill(7);
      drawBar(540, 388, 639, 479);
      moveParty(c.move);
    });
    EXPECT_EQ(labPosition().row, 11);
    EXPECT_EQ(labPosition().column, 6);
    EXPECT_EQ(labPosition().facing, UnknownFacing);
    EXPECT_EQ(beeped(r), c.beeps);
    // The window is restored although the run ends, so the mini-map must be drawn before the view
    // asks for its missing picture.
    EXPECT_EQ(miniMapCell(5, 7), MiniMapBackground) << "the window is drawn again";
    EXPECT_TRUE(r.ended) << "the view asks for the nameless tiles";
    EXPECT_NE(r.console.find("PIC\\.TI1"), std::string::npos) << r.console;
  }
}

TEST_F(MovementTest, TheBeepIsOneToneOf440HertzFor80Milliseconds) {
  setLabPosition({10, 6, Facing::North});
  RunResult r = run([] {
    redrawLabyrinth();
    moveParty(Move::Forward);
  });
  ASSERT_FALSE(r.ended) << r.console;
  // beeped would accept a second tone, so the exact count is checked, and before tones[0] is read.
  ASSERT_EQ(r.tones.size(), 1u);
  EXPECT_EQ(r.tones[0].frequency, 440u);
  EXPECT_EQ(r.tones[0].duration, 80u);
}

TEST_F(MovementTest, TheCursorOverTheSquareAheadDoesNotBlockTheStep) {
  start({moveMouse(593, 425)});
  writeMap(labWithOpenSquares({{11, 6}, {10, 6}, {12, 6}, {11, 5}, {11, 7}}));
  RunResult r = run([] {
    drawMiniMap();
    // The cursor picture (3 x 3 of colour 15) comes to lie on the centre of the square ahead.
    while (mouseState().mouseX != 593) pollMouse();
    // Makes sure the cursor really covers the centre; otherwise the step could succeed without
    // testing anything. A failure here leaves only the lambda, not the test.
    ASSERT_EQ(pixel(594, 426), 15);
    moveParty(Move::Forward);
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(labPosition().row, 10);
  EXPECT_FALSE(beeped(r));
}

TEST_F(MovementTest, TurnsGoRoundTheCompass) {
  struct TurnCase {
    Move move;
    std::vector<Facing> facings;  // the facing after each of four presses, from north
  };
  const TurnCase cases[] = {
      {Move::TurnRight, {Facing::East, Facing::South, Facing::West, Facing::North}},
      {Move::TurnLeft, {Facing::West, Facing::South, Facing::East, Facing::North}},
  };
  for (const TurnCase& c : cases) {
    setLabPosition({11, 6, Facing::North});
    std::vector<Facing> seen;
    RunResult r = run([&] {
      redrawLabyrinth();
      for (int k = 0; k < 4; ++k) {
        moveParty(c.move);
        seen.push_back(labPosition().facing);
      }
    });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(seen, c.facings);
    EXPECT_EQ(labPosition().row, 11);
    EXPECT_EQ(labPosition().column, 6);
    EXPECT_FALSE(beeped(r));
  }
  // Carries on from the last case, which left the party at (11, 6) facing North.
  RunResult r = run([] {
    moveParty(Move::TurnRight);
    moveParty(Move::TurnLeft);
  });
  EXPECT_EQ(labPosition().facing, Facing::North) << "a right and a left turn cancel";
}

TEST_F(MovementTest, EveryTurnRedrawsTheViewForTheNewFacing) {
  // Open to the north, north-east and east only.
  writeMap(labWithOpenSquares({{11, 6}, {10, 6}, {10, 7}, {11, 7}}));
  std::vector<std::string> views;
  RunResult r = run([&] {
    redrawLabyrinth();
    for (int k = 0; k < 4; ++k) {
      setFill(7);
      drawBar(101, 21, 539, 349);
      moveParty(Move::TurnRight);
      views.push_back(drawnTileName());
    }
  });
  ASSERT_FALSE(r.ended) << r.console;
  // The first turn faces East: (11, 7) ahead is open, (10, 6) on the left gives L1 and (10, 7)
  // ahead-left gives L2, so 2L1L2. The fourth faces North again, with the open squares on the
  // right.
  EXPECT_EQ(views, (std::vector<std::string>{"2L1L2", "1L1", "1R1", "2R1R2"}));
}

}  // namespace
