// squareevents_test.cpp -- the event table after arrow keys: gates, stones, rooms, the trap and the move report.
#include <gtest/gtest.h>

#include <algorithm>

#include "events/maprewrite.h"
#include "events/squareevents.h"
#include "events_fixture.h"
#include "labyrinth/minimap.h"
#include "labyrinth/movement.h"
#include "party/panels.h"
#include "platform/files/cp437.h"
#include "platform/input/keyboard.h"
#include "platform/machine/machine.h"
#include "shell/mainloop.h"

namespace {

// The report the log ends with when a key leads to no event text. Some tests also append it by
// hand, to stand for a move between two calls.
const std::string Moved = "Bewegt.";

TEST_F(EventsTest, TurningToTheIronGateTellsItAndTurningAwayRemovesTheQuestion) {
  standAt(9, 7, Facing::North);
  bool shownAfterTurn = false;
  std::vector<std::string> afterTurn;
  RunResult r = run([&] {
    redrawLabyrinth();
    // From north a right turn makes the party face east, towards the closed square 9,8. The left
    // turn further down leads back to north, away from the gate.
    handleArrowKey(Move::TurnRight);
    // Flag and log are copied before the party turns away, because that turn clears the flag and
    // adds the move report.
    shownAfterTurn = storyFlags().doorQuestionShown;
    afterTurn = logTail(6);
    handleArrowKey(Move::TurnLeft);
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_TRUE(shownAfterTurn) << "no step was taken, the turn alone tells the gate";
  EXPECT_EQ(afterTurn, (std::vector<std::string>{LogSeparator, "Als ihr müden Schrittes ein paar vage Bewegungen"_cp,
                                                 "vollbringt, nehmt ihr ein Eisentor wahr, daß ver-"_cp,
                                                 "schlossen ist. In dieser Einöde ist es das einzige"_cp,
                                                 "Zeugnis von Leben, wo sonst nur Stille und Dunkel-"_cp,
                                                 "heit vorherrscht."_cp}));
  EXPECT_FALSE(storyFlags().doorQuestionShown);
  EXPECT_EQ(newestMessage(), Moved);
  // The area of the question must be one colour again. It includes the button pixel 217,384 that
  // the next test finds set, so a remainder of a button would show here.
  for (int y = 352; y <= 386; ++y)
    for (int x = 141; x <= 379; ++x) ASSERT_EQ(pixel(x, y), 40) << x << "," << y;
}

TEST_F(EventsTest, BumpingIntoTheClosedGateShowsTheQuestionAgain) {
  standAt(9, 7, Facing::East);
  RunResult r = run([] {
    redrawLabyrinth();
    // The party faces the gate already, so the step is blocked. One tone of 440 tells of the bump,
    // and the event of the square is still run although the position is the same.
    handleArrowKey(Move::Forward);
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(countTones(r, 440, 80), 1);
  EXPECT_TRUE(storyFlags().doorQuestionShown);
  EXPECT_EQ(newestMessage(), "heit vorherrscht."_cp);
  EXPECT_EQ(pixel(217, 384), 56) << "the Knacken button's face";
}

TEST_F(EventsTest, LongWalkIsReportedOnce) {
  writeMap(labWithOpenSquares({{11, 6}, {11, 7}, {11, 8}, {11, 9}, {11, 10}, {11, 11}}));
  standAt(11, 6, Facing::East);
  appendMessage("Ein Text davor.");
  RunResult r = run([] {
    redrawLabyrinth();
    // Five steps take the party from column 6 to 11. Each would write the report, so finding the
    // earlier text directly before a single report shows that repeats are not added.
    for (int k = 0; k < 5; ++k) handleArrowKey(Move::Forward);
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(labPosition().column, 11);
  EXPECT_EQ(logTail(2), (std::vector<std::string>{"Ein Text davor.", Moved}));
}

TEST_F(EventsTest, EventsWithoutFlagRepeatTheirText) {
  struct Repeating {
    const char* what;
    uint8_t row, column;
    Facing facing;
    // Keys needed for one telling of the text.
    int pauses;
    std::string lastLine;
  };
  const Repeating cases[] = {
      {"spider room", 6, 8, Facing::West, 1, "dutzenden von Jahren keiner mehr gewesen."_cp},
      {"corpses", 9, 11, Facing::East, 0, "für diesen Untergrund typischen Geruch markieren."_cp},
      {"painted room", 11, 25, Facing::East, 2, "alles nur ein verwirrendes Spiel sein."_cp},
      {"chest", 11, 25, Facing::South, 0, "Ihr seht hier eine Kleine Kiste stehen."_cp},
      {"beach", 25, 34, Facing::South, 1, "daß ihr gerade aus dem Urwald gekommen seid."_cp},
      {"jingling", 22, 20, Facing::South, 0, "Ihr hört weiter südlich etwas klimpern.."_cp},
  };
  for (const Repeating& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ScriptEvent> keys;
    // The event runs twice, so twice the number of pauses is queued: the painted room with 2
    // pauses gets 4 keys.
    for (int k = 0; k < 2 * c.pauses; ++k) keys.push_back(key(' ', 300));
    start(keys);
    standAt(c.row, c.column, c.facing);
    std::vector<std::string> first;
    RunResult r = run([&] {
      runSquareEvents();
      first = logTail(1);
      // Puts another line last. Without it, newestMessage() would still return the text of the
      // first telling even if the second call told nothing.
      appendMessage(Moved);
      runSquareEvents();
    });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(first, std::vector<std::string>{c.lastLine});
    EXPECT_EQ(newestMessage(), c.lastLine);
    // Together with the next check this fixes the number of pauses exactly: no pause lacked a key,
    // and no key is left over.
    EXPECT_FALSE(r.scriptExhausted);
    EXPECT_FALSE(keyPressed()) << "every pause took its key";
  }
}

TEST_F(EventsTest, PaintedRoomAndChestNeverComeTogether) {
  for (Facing facing : {Facing::East, Facing::South}) {
    SCOPED_TRACE(facing);
    // Two keys are enough for the painted room. The chest has no pause and leaves them unused, so
    // this test does not check for leftover keys.
    start({key(' ', 300), key(' ', 300)});
    standAt(11, 25, facing);
    RunResult r = run([] { runSquareEvents(); });
    ASSERT_FALSE(r.ended) << r.console;
    std::vector<std::string> log = logTail(6);
    bool chest = std::count(log.begin(), log.end(), "Ihr seht hier eine Kleine Kiste stehen."_cp) > 0;
    EXPECT_EQ(chest, facing == Facing::South);
    // The chest tells a single line, so in a tail of six it stands at index 5 with its separator
    // at index 4. The painted room tells several, and only its last line is compared.
    if (facing == Facing::South) {
      EXPECT_EQ(log[4], LogSeparator);
    } else {
      EXPECT_EQ(log[5], "alles nur ein verwirrendes Spiel sein."_cp);
    }
  }
}

TEST_F(EventsTest, StoneLineStopsOnceItsStoneIsMoved) {
  struct StoneSpot {
    uint8_t row, column;
    Facing facing;
    // A pointer to member, so that one loop can set a different flag for each spot.
    uint8_t StoryFlags::*flag;
  };
  const std::string stoneLine = "Ihr seht vor euch einen großen runden Stein."_cp;
  for (StoneSpot s : {StoneSpot{11, 22, Facing::East, &StoryFlags::firstStoneMoved},
                      StoneSpot{10, 23, Facing::South, &StoryFlags::firstStoneMoved},
                      StoneSpot{11, 23, Facing::East, &StoryFlags::secondStoneMoved}}) {
    SCOPED_TRACE(testing::Message() << int(s.row) << "," << int(s.column) << " " << s.facing);
    // This loop does not call start(), so flags and log of the previous spot are cleared by hand.
    // Otherwise the second spot would find its stone moved already.
    resetStoryFlags();
    clearMessageLog();
    standAt(s.row, s.column, s.facing);
    std::vector<std::string> before;
    RunResult r = run([&] {
      runSquareEvents();
      before = logTail(2);
      // Sets the flag alone, without opening the square. The line must stop because of the flag,
      // not because the wall is gone.
      setStoryFlag(s.flag, 1);
      runSquareEvents();
    });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(before, (std::vector<std::string>{LogSeparator, stoneLine}));
    EXPECT_EQ(newestMessage(), Moved);
  }
}

TEST_F(EventsTest, CeilingTrapHurtsEveryonePausesAfterTheFifthAndOpensTheWall) {
  start({key(' ', 300), key(' ', 300)});
  standAt(11, 8, Facing::West);
  RunResult r = run([] {
    redrawLabyrinth();
    runSquareEvents();
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_FALSE(keyPressed()) << "two pauses";
  EXPECT_TRUE(storyFlags().ceilingTrapSprung);
  EXPECT_EQ(square(11, 7), ' ');
  // The party's square begins at x 590, so the one to its west covers 582 to 589. With the party
  // at 11,8 that is 11,7, the wall the trap opens.
  EXPECT_TRUE(isOpenSquare(586, 434)) << "the opened wall on the mini-map";
  std::vector<uint8_t> healthAfter;
  for (int n = 1; n <= 6; ++n) healthAfter.push_back(character(n).health.current);
  // Log and health are taken before the next start(), which begins a new game state.
  std::vector<std::string> log = logTail(6);

  // The same generator state again: six damages first, then the hinting character.
  start();
  std::vector<uint8_t> expectedHealth;
  int hinting = 0;
  run([&] {
    // The damage is 4 + randomNumber(20), from 4 to 23, which leaves 100 - 23 = 77 to 100 - 4 =
    // 96. The numbers must be drawn in the same order as the trap draws them; one extra draw in
    // between would shift every later value.
    for (int n = 1; n <= 6; ++n) expectedHealth.push_back(static_cast<uint8_t>(100 - (4 + randomNumber(20))));
    hinting = 1 + static_cast<int>(randomNumber(6));
  });
  EXPECT_EQ(healthAfter, expectedHealth);
  for (uint8_t h : healthAfter) EXPECT_TRUE(h >= 77 && h <= 96) << int(h);
  // The damage is worked back from the expected health: with 88 left the line says 12. Characters
  // count from 1 and the vector from 0, hence n - 1.
  auto damageLine = [&](int n) {
    return character(n).name + " nimmt " + std::to_string(100 - expectedHealth[static_cast<std::size_t>(n - 1)]) +
           " Schaden.";
  };
  // The empty line is where the trap paused after the fifth character.
  EXPECT_EQ(log, (std::vector<std::string>{damageLine(4), damageLine(5), "", damageLine(6), "Ihr rappelt euch auf.",
                                           character(hinting).name + " hat etwas seltsames bemerkt."}));
  // One tone of 600 for each character; the tone of 400 checked below must be the last one of the
  // trap.
  EXPECT_EQ(countTones(r, 600, 80), 6);
  ASSERT_FALSE(r.tones.empty());
  EXPECT_EQ(r.tones.back().frequency, 400u);
  EXPECT_EQ(r.tones.back().duration, 80u);
}

TEST_F(EventsTest, CeilingTrapLeavesALoadedPartyWithLittleHealthAtNothing) {
  start({key(' ', 300), key(' ', 300)});
  // The smallest damage is 4, so a health of 3 is too little for every possible roll. The result
  // must stop at 0 instead of going below it.
  for (int n = 1; n <= 6; ++n) changeCharacter(n, [](Character& c) { c.health.current = 3; });
  standAt(11, 8, Facing::West);
  RunResult r = run([] { runSquareEvents(); });
  ASSERT_FALSE(r.ended) << r.console;
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(character(n).health.current, 0) << "character " << n;
    EXPECT_EQ(valueBarHeight(character(n).health.current, character(n).health.maximum), 0);
  }
  EXPECT_EQ(countTones(r, 600, 80), 6) << "every damage is still told";
}

TEST_F(EventsTest, RestartKeepsOpenedSquaresOpenAndTheTrapFiresAgain) {
  // Two keys for each time the trap goes off, and it goes off twice here.
  start({key(' ', 300), key(' ', 300), key(' ', 300), key(' ', 300)});
  standAt(11, 8, Facing::West);
  RunResult r = run([&] {
    runSquareEvents();
    // What a restart does to the labyrinth: new flags, the start square, a redraw.
    resetStoryFlags();
    // The flags are new, but the map is not written again. That is why 11,7 stays open while the
    // trap, which depends on its flag, can fire a second time.
    setLabPosition({StartRow, StartColumn, StartFacing});
    redrawLabyrinth();
    // From the start square 11,6 the square to the east covers x 598 to 605, so 602 lies within
    // 11,7.
    ASSERT_TRUE(isOpenSquare(602, 434)) << "row 11, column 7 east of the start square";
    standAt(11, 8, Facing::West);
    runSquareEvents();
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(square(11, 7), ' ');
  // Six characters hurt twice.
  EXPECT_EQ(countTones(r, 600, 80), 12);
  EXPECT_FALSE(keyPressed());
}

TEST_F(EventsTest, LatticeGateIsToldEvenAfterItWasOpened) {
  setStoryFlag(&StoryFlags::ironGateClosed, 0);
  standAt(9, 23, Facing::East);
  RunResult r = run([] {
    // The square behind the gate is opened and the flag above is cleared, yet text and question
    // must both come. Neither of them silences this event.
    openMapSquare(9, 24);
    runSquareEvents();
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(newestMessage(), "gen Boden bahnt."_cp);
  EXPECT_TRUE(storyFlags().doorQuestionShown);
}

}  // namespace
