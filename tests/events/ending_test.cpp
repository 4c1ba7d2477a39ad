// ending_test.cpp -- the winning square: last lines, the wait for Enter and the report with the score.
#include <gtest/gtest.h>

#include "events/squareevents.h"
#include "events_fixture.h"
#include "platform/cp437.h"

namespace {

TEST_F(EventsTest, VictorySquareEndsTheGameWithAnyFacingAndEitherScore) {
  for (char facing : {'N', 'O', 'S', 'W'}) {
    for (uint8_t spell : {uint8_t{0}, uint8_t{1}}) {
      SCOPED_TRACE(testing::Message() << facing << (spell ? " with" : " without") << " the spell");
      // Keys other than Enter and the mouse are ignored.
      start({key('x', 200), moveMouse(300, 200), buttons(1), key(27, 200), key(13, 200)});
      storyFlags.spellScrollFound = spell;
      standAt(5, 34, facing);
      RunResult r = run([] { runSquareEvents(); });
      EXPECT_TRUE(r.ended);
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_FALSE(r.scriptExhausted);
      EXPECT_FALSE(harnessGraphicsOpen());
      EXPECT_EQ(logTail(3), (std::vector<std::string>{LogSeparator, "Ihr habt die Freiheit gefunden.", "[Enter]"}));
      EXPECT_EQ(r.console.rfind("Speicher: ", 0), 0u) << r.console;
      const std::string rest = "tarvosk wurde gelöst. Ihr findet die ewige Freiheit."_cp;
      std::size_t solved = r.console.find(rest);
      ASSERT_NE(solved, std::string::npos) << r.console;
      std::string memoryLine = r.console.substr(10, r.console.find_first_of("\r\n") - 10);
      EXPECT_NE(memoryLine.find('/'), std::string::npos) << memoryLine;
      EXPECT_EQ(memoryLine.find(" von "), std::string::npos) << memoryLine;
      EXPECT_NE(r.console.find(spell ? "Punkte: 100/100" : "Punkte: 80/100", solved), std::string::npos)
          << r.console;
    }
  }
}

}  // namespace
