// tap_test.cpp -- a press released before the game's next mouse poll is one whole click,
// on every kind of button; a held press still carries an item along.
#include <algorithm>

#include "party/party.h"
#include "platform/files/cp437.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "shell_fixture.h"
#include "support/game_dir.h"

namespace {

int linesIn(const std::array<std::string, 6>& log, const std::string& line) {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

int countEnding(const std::string& end) {
  return static_cast<int>(
      std::count_if(messageLog().begin(), messageLog().end(), [&](const std::string& l) { return l.ends_with(end); }));
}

TEST_F(ClassicShellTest, ATapIsOneClickOnACommandButtonAHandAndAPortrait) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> taps;
    std::string line;  // logged once per click
    int times;
  };
  const Case cases[] = {
      {"a command button",
       {tap(SettingsButton.centreX(), SettingsButton.centreY(), 1, 300)},
       "Einstelungen verändert"_cp,
       1},
      {"the same button tapped twice",
       {tap(SettingsButton.centreX(), SettingsButton.centreY(), 1, 300),
        tap(SettingsButton.centreX(), SettingsButton.centreY(), 1, 300)},
       "Einstelungen verändert"_cp,
       2},
      // Tapped again, it closes the view.
      {"a portrait opens the view of all characters",
       {tap(39, 64, 1, 300), tap(39, 64, 1, 500)},
       "Ansicht aller Charaktere angezeigt.",
       1},
  };
  // A pass of the main loop reads the mouse more than once: a few milliseconds later or
  // sooner, the tap comes to another of its polls.
  for (const Case& c : cases) {
    for (uint32_t shift = 0; shift < 6; ++shift) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << shift << " ms later");
      std::vector<ScriptEvent> taps = c.taps;
      taps.front().after += shift;
      RunResult r = play(session({taps, {moveMouse(RestX, RestY, 300)}}));
      ASSERT_TRUE(r.ended) << r.console;
      EXPECT_EQ(linesIn(messageLog(), c.line), c.times);
    }
  }

  // A hand: the first tap takes its item onto the cursor, the second puts it back.
  RunResult taken = play(session({{tap(89, 80, 1, 300), moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(taken.ended) << taken.console;
  EXPECT_NE(cursorItem(), "000");
  EXPECT_EQ(character(1).hands[0], 0);
  EXPECT_EQ(countEnding(" aufgenommen."), 1);
  RunResult back = play(session({{tap(89, 80, 1, 300), tap(89, 80, 1, 300), moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(back.ended) << back.console;
  EXPECT_EQ(cursorItem(), "000");
  EXPECT_NE(character(1).hands[0], 0);
  EXPECT_EQ(countEnding(" abgelegt."), 1);
}

TEST_F(ShellTest, AHeldPressCarriesTheItemAlong) {
  // Pressed on the hand and moved over the view with the button still down: the run is cut
  // off while the game waits for the release.
  RunResult r = play(join(
      {throughTitle(), {moveMouse(89, 80, 300), buttons(1, 300), moveMouse(200, 150, 100), moveMouse(300, 220, 100)}}));
  EXPECT_TRUE(r.scriptExhausted) << r.console;
  EXPECT_NE(cursorItem(), "000") << "the item is on the cursor";
  EXPECT_EQ(character(1).hands[0], 0);
  EXPECT_EQ(countEnding(" aufgenommen."), 1);
  EXPECT_EQ(countEnding(" abgelegt."), 0);
  EXPECT_EQ(mouseState().mouseButtons, 1);
  EXPECT_EQ(cursorPlace().x, 300) << "the carried item follows the held button";
  EXPECT_EQ(cursorPlace().y, 220);
}

}  // namespace
