// search_test.cpp -- "Suchen": the stones, the boulder, the chest, the spell and the key.
#include <gtest/gtest.h>

#include "events/search.h"
#include "events/squareevents.h"
#include "events_fixture.h"
#include "labyrinth/minimap.h"
#include "party/catalogue.h"
#include "platform/files/cp437.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"

namespace {

// The answer to a search without result. The tests use it both for spots that hold nothing and for
// spots that are used up.
const std::string NothingFound = "Ihr könnt nichts entdecken."_cp;

TEST_F(EventsTest, SearchingElsewhereOrFacingAwayFindsNothing) {
  struct Spot {
    uint8_t row, column;
    Facing facing;
  };
  // Except for 11,6, these squares do hold something, but in another direction: the spell at 11,7
  // north, the stone at 11,22 east, the boulder at 12,18 south and the key at 25,19 south.
  // Ignoring the facing would make them answer.
  for (Spot s : {Spot{11, 6, Facing::North}, Spot{11, 7, Facing::East}, Spot{11, 22, Facing::North},
                 Spot{12, 18, Facing::West}, Spot{25, 19, Facing::North}}) {
    SCOPED_TRACE(testing::Message() << int(s.row) << "," << int(s.column) << " " << s.facing);
    clearMessageLog();
    standAt(s.row, s.column, s.facing);
    RunResult r = run([] { searchSquare(); });
    ASSERT_FALSE(r.ended) << r.console;
    // The log was cleared before the run, so the empty string in front shows that the answer is
    // the only line written.
    EXPECT_EQ(logTail(2), (std::vector<std::string>{"", NothingFound})) << "no separator";
  }
}

TEST_F(EventsTest, SpellIsTakenOnce) {
  standAt(11, 7, Facing::North);
  std::vector<std::string> taken;
  RunResult r = run([&] {
    searchSquare();
    taken = logTail(3);
    // The second search runs on the same square and facing. Only the state left by the first one
    // can turn its answer into nothing found.
    searchSquare();
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(taken, (std::vector<std::string>{"", LogSeparator, itemName(ItemFireballSpell) + " aufgenommen."}));
  EXPECT_EQ(cursorItem(), "076");
  EXPECT_TRUE(storyFlags().spellScrollFound);
  EXPECT_EQ(newestMessage(), NothingFound);
}

TEST_F(EventsTest, StonesAndBoulderOpenTheirSquaresOnce) {
  struct PushCase {
    const char* what;
    uint8_t row, column;
    Facing facing;
    uint8_t openedRow, openedColumn;
    // How often the text waits for a key; a key is queued only for a case that pauses.
    int pauses;
    std::string lastLine;
  };
  const PushCase cases[] = {
      {"first stone from the west", 11, 22, Facing::East, 11, 23, 0, "Ihr verschiebt alle zusammen den Stein."_cp},
      {"first stone from the north", 10, 23, Facing::South, 11, 23, 0, "Ihr verschiebt alle zusammen den Stein."_cp},
      {"boulder", 12, 18, Facing::South, 13, 18, 1, "danken, riesig groß und kaum überwindbar sein muß."_cp},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The two stone cases open the same square 11,23 from different sides. Without a new start and
    // a new map the second would meet a stone that has been moved already.
    start(c.pauses ? std::vector<ScriptEvent>{key(' ', 300)} : std::vector<ScriptEvent>{});
    writeMap(labWithOpenSquares({{11, 22}, {10, 23}, {12, 18}}));
    standAt(c.row, c.column, c.facing);
    std::string told;
    RunResult r = run([&] {
      redrawLabyrinth();
      searchSquare();
      // Taken at once, because the two calls that follow add lines of their own and would hide the
      // text of the push.
      told = newestMessage();
      // The party has not moved, so an unused spot would tell its event line again here. After the
      // push this call leaves only the move report.
      runSquareEvents();
      searchSquare();
    });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(told, c.lastLine);
    EXPECT_EQ(square(c.openedRow, c.openedColumn), ' ');
    EXPECT_EQ(logTail(2), (std::vector<std::string>{"Bewegt.", NothingFound}))
        << "the spot's event line is gone and the spot is used up";
  }
}

TEST_F(EventsTest, SecondStoneGoesOnlyAfterTheFirst) {
  // Only the party's own square is open. 11,23 and 11,24 start as walls, so the blank found at
  // 11,24 in the end must come from the second search.
  writeMap(labWithOpenSquares({{11, 22}}));
  standAt(11, 22, Facing::East);
  RunResult r = run([this] {
    searchSquare();
    // The party is put on the square that the first push opened instead of walking there, which
    // keeps the texts of a step out of the log.
    standAt(11, 23, Facing::East);
    redrawLabyrinth();
    searchSquare();
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_TRUE(storyFlags().secondStoneMoved);
  EXPECT_EQ(square(11, 24), ' ');
  EXPECT_EQ(newestMessage(), "Ihr verschiebt alle zusammen auch diesen Stein."_cp);
  EXPECT_EQ(logTail(2)[0], LogSeparator);
}

TEST_F(EventsTest, ChestResistsEverySearch) {
  standAt(11, 25, Facing::South);
  const std::vector<std::string> chestLines = {"Alle Versuche mißlingen die Kiste von ihrem Stand-"_cp,
                                               "ort zu rücken, oder sie gar zu öffnen."_cp};
  std::vector<std::string> first;
  RunResult r = run([&] {
    searchSquare();
    first = logTail(3);
    searchSquare();
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(first, (std::vector<std::string>{"", chestLines[0], chestLines[1]}));
  // The four lines follow each other directly: the second search repeats the text, and neither
  // search puts a separator in front of it.
  EXPECT_EQ(logTail(4), (std::vector<std::string>{chestLines[0], chestLines[1], chestLines[0], chestLines[1]}));
}

TEST_F(EventsTest, KeyIsRefusedWhileAnItemIsCarriedAndFoundNextTime) {
  // Enter closes the "Hinweis" notice.
  start({key(KeyEnter, 500)});
  // The spell picture stands for an item in hand, which is what makes the first search refuse the
  // key.
  setCursorPicture("076");
  standAt(25, 19, Facing::South);
  const std::vector<std::string> keyLines = {LogSeparator, "Als ihr einen kleinen Steinhaufen durchwühlt,"_cp,
                                             "könnt ihr einen kleinen Schlüssel ausmachen und"_cp, "nehmt ihn."_cp};
  std::vector<std::string> refused;
  bool foundWhileCarrying = true;
  std::string carriedAfterRefusal;
  bool noticeClosed = false;
  RunResult r = run([&] {
    searchSquare();
    refused = logTail(5);
    // Flag, cursor and log are copied between the two searches, since the second one changes all
    // three.
    foundWhileCarrying = storyFlags().keyFound;
    carriedAfterRefusal = cursorItem();
    noticeClosed = !keyPressed();
    // "000" empties the cursor. Nothing else is changed, so the carried item alone decides between
    // refusal and success.
    setCursorPicture("000");
    searchSquare();
  });
  ASSERT_FALSE(r.ended) << r.console;
  // Both searches tell the same four lines and a separator. The refusal ends there, five lines in
  // all, and its notice goes to the screen; success adds the line about the key as the sixth.
  std::vector<std::string> expectedRefused = keyLines;
  expectedRefused.push_back(LogSeparator);
  EXPECT_EQ(refused, expectedRefused);
  EXPECT_FALSE(foundWhileCarrying);
  EXPECT_EQ(carriedAfterRefusal, "076") << "the carried item stays on the cursor";
  EXPECT_TRUE(noticeClosed) << "the notice was shown and took the Enter key";
  std::vector<std::string> expectedFound = keyLines;
  expectedFound.push_back(LogSeparator);
  expectedFound.push_back("Schlüssel aufgenommen."_cp);
  EXPECT_EQ(logTail(6), expectedFound);
  EXPECT_EQ(cursorItem(), "043");
  EXPECT_TRUE(storyFlags().keyFound);
}

}  // namespace
