// ending_test.cpp -- the winning square: last lines, the wait for Enter, the report with the score,
// and the text screen that stays in the window until the player has read it.
#include <gtest/gtest.h>

#include <regex>

#include "events/squareevents.h"
#include "events_fixture.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"

namespace {

const std::string Solved = "tarvosk wurde gelöst. Ihr findet die ewige Freiheit."_cp;

// The four lines of the report on the text screen, the rest of its 25 rows empty.
void expectReportOnTextScreen(const std::vector<std::string>& rows, const std::string& score) {
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_TRUE(std::regex_match(rows[0], std::regex("Speicher: [0-9]+/[0-9]+"))) << rows[0];
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], Solved);
  EXPECT_EQ(rows[3], score);
  for (std::size_t r = 4; r < rows.size(); ++r) EXPECT_EQ(rows[r], "") << "row " << r;
}

TEST_F(EventsTest, VictorySquareEndsTheGameWithAnyFacingAndEitherScore) {
  for (Facing facing : {Facing::North, Facing::East, Facing::South, Facing::West}) {
    for (uint8_t spell : {uint8_t{0}, uint8_t{1}}) {
      SCOPED_TRACE(testing::Message() << facing << (spell ? " with" : " without") << " the spell");
      // Keys other than Enter and the mouse are ignored; a key closes the text screen.
      start({key('x', 200), moveMouse(300, 200), buttons(1), key(KeyEscape, 200), key(KeyEnter, 200), key(' ', 500)});
      setStoryFlag(&StoryFlags::spellScrollFound, spell);
      standAt(5, 34, facing);
      RunResult r = run([] { runSquareEvents(); });
      EXPECT_TRUE(r.ended);
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_FALSE(r.scriptExhausted);
      EXPECT_FALSE(harnessGraphicsOpen());
      EXPECT_EQ(logTail(3), (std::vector<std::string>{LogSeparator, "Ihr habt die Freiheit gefunden.", "[Enter]"}));
      EXPECT_EQ(r.console.rfind("Speicher: ", 0), 0u) << r.console;
      std::size_t solved = r.console.find(Solved);
      ASSERT_NE(solved, std::string::npos) << r.console;
      std::string memoryLine = r.console.substr(10, r.console.find_first_of("\r\n") - 10);
      EXPECT_NE(memoryLine.find('/'), std::string::npos) << memoryLine;
      EXPECT_EQ(memoryLine.find(" von "), std::string::npos) << memoryLine;
      const std::string score = spell ? "Punkte: 100/100" : "Punkte: 80/100";
      EXPECT_NE(r.console.find(score, solved), std::string::npos) << r.console;
      expectReportOnTextScreen(r.shownTextScreen, score);
      EXPECT_EQ(r.shownTextScreen[0], r.console.substr(0, r.console.find('\n'))) << "the same memory figures";
      // Said as it is written, and that the window waits for a key.
      ASSERT_GE(r.utterances.size(), 3u);
      const std::vector<std::string> said = {r.utterances[r.utterances.size() - 3].text,
                                             r.utterances[r.utterances.size() - 2].text, r.utterances.back().text};
      EXPECT_EQ(said, (std::vector<std::string>{"tarvosk wurde gelöst. Ihr findet die ewige Freiheit.",
                                                cp437::toUtf8(score), "weiter mit einer Taste"}));
    }
  }
}

TEST_F(EventsTest, TheTextScreenStaysUntilAKeyAClickOrTheWindowsClose) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> after;  // what comes after the Enter of the victory screen
    bool ends;
  };
  const Case cases[] = {
      {"a key", {key('a', 500)}, true},
      {"an arrow key", {extendedKey(ScanUp, 500)}, true},
      {"a click", {moveMouse(10, 10, 500), buttons(1, 20), buttons(0, 20)}, true},
      {"a tap", {tap(10, 10, 1, 500)}, true},
      {"the right button", {buttons(2, 500)}, true},
      {"closing the window", {closeWindow(500)}, true},
      // Keys typed before the report was written, and mere movement, leave it standing.
      {"a key typed with the Enter", {key('a', 0), moveMouse(200, 100, 500)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ScriptEvent> script = {key(KeyEnter, 200)};
    script.insert(script.end(), c.after.begin(), c.after.end());
    start(script);
    setStoryFlag(&StoryFlags::spellScrollFound, 1);
    standAt(5, 34, Facing::North);
    RunResult r = run([] { runSquareEvents(); });
    EXPECT_EQ(r.ended, c.ends);
    EXPECT_EQ(r.scriptExhausted, !c.ends);
    if (c.ends) {
      EXPECT_EQ(r.exitCode, 0);
    }
    expectReportOnTextScreen(r.shownTextScreen, "Punkte: 100/100");
    EXPECT_EQ(r.console.find("normal beendet"), std::string::npos) << "a close is no second report";
    EXPECT_EQ(r.console.find('\n', r.console.find("Punkte: 100/100")) + 1, r.console.size())
        << "nothing is written after the score";
  }
  harnessWriteDisplayPng(snapshotPath("victory-text-screen.png"));
}

}  // namespace
