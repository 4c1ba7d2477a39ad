// english_playthrough_test.cpp -- the three play-throughs again with the English texts, to their ends.
//
// The routes and clicks are the German ones: every English text keeps the place, the sound and
// the dialog size of the German text it stands for, so the same input plays the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "lang/translate.h"
#include "platform/files/cp437.h"
#include "platform/headless/harness.h"
#include "platform/settings/settings.h"
#include "play_script.h"
#include "routes.h"
#include "support/probes.h"

namespace {

using Lines = std::vector<std::string>;

// One character of code FF, the line that the log shows between two events.
const std::string Separator(1, '\xFF');
const std::string Moved = "Moved.";

// The language is global state read from the settings, so each test switches it to English before
// playing and back to German afterwards. The tests themselves build one script step by step and
// hand it over whole at each stop, first to look at a scene and at last to play to the end.
class EnglishPlaythrough : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every fresh run takes the language from the settings.
    settings.language = "en";
    // Has to come after the assignment above, so that the reset finds the new language.
    resetLanguage();
  }
  // The first missing text is read only when the check fails, since the message is not built
  // otherwise. An empty set is therefore never dereferenced.
  void TearDown() override {
    // Every text the game showed on the way had its English text.
    EXPECT_TRUE(missingTexts().empty()) << cp437::toUtf8(*missingTexts().begin());
    settings.language = "de";
    resetLanguage();
  }
};

// Checks one victory in three places that must agree: the end of the log, the console report and
// the text screen. Only the score differs between the routes.
void expectVictory(const PlayOutcome& o, const std::string& score) {
  EXPECT_TRUE(o.run.ended);
  EXPECT_EQ(o.run.exitCode, 0);
  EXPECT_EQ(logTail(o, 3), (Lines{Separator, "You have found freedom.", "[Enter]"}));
  // The memory figures vary, so they are matched as digits. The score goes into the pattern as it
  // is, which works as long as it holds no character special to a regular expression; "Points:
  // 80/100" has none.
  std::regex report("Memory: [0-9]+/[0-9]+\n\ntarvosk is solved\\. You find eternal freedom\\.\n" + score + "\n");
  EXPECT_TRUE(std::regex_match(o.run.console, report)) << cp437::toUtf8(o.run.console);
  // The window keeps the report on the text screen, in English too, until the key after Enter.
  ASSERT_EQ(o.run.shownTextScreen.size(), 25u);
  // The line with the memory figures is taken from the console, because the screen must show the
  // very same numbers.
  const std::string firstLine = o.run.console.substr(0, o.run.console.find('\n'));
  Lines lines = {firstLine, "", "tarvosk is solved. You find eternal freedom.", score};
  EXPECT_EQ(Lines(o.run.shownTextScreen.begin(), o.run.shownTextScreen.begin() + 4), lines);
  // 25 rows less the 3 with text leave 22 empty ones: the one after the memory line and the 21
  // below the score.
  EXPECT_EQ(std::count(o.run.shownTextScreen.begin(), o.run.shownTextScreen.end(), ""), 22);
}

// Stands for any one of the six; the checks leave open who is hit or who notices something.
const char* const Names = "(Tisi|Malth|Elster|Monica|Karoline|Haasi)";

TEST_F(EnglishPlaythrough, TakingTheSpellWinsFullMarks) {
  {
    SCOPED_TRACE("the first information dialog over the title");
    PlayOutcome at = play(PlayScript{});
    expectWaiting(at);
    harnessWritePng(snapshotFile("english-1-about-dialog.png"));
  }
  PlayScript game = titles();
  {
    SCOPED_TRACE("the main screen with the greeting");
    PlayOutcome at = play(game);
    expectWaiting(at);
    // The greeting has 18 characters and 16 blanks on either side, 50 in all, with the separator
    // character as the 51st.
    EXPECT_EQ(at.log[0], std::string(16, ' ') + "Welcome to Vurmhal" + std::string(16, ' ') + Separator);
    EXPECT_EQ(at.log[1], "- a role-playing game by the tarvosk developers -");
    harnessWritePng(snapshotFile("english-2-main-screen.png"));
  }

  game.walk(ToIronGate);
  {
    SCOPED_TRACE("the gate question");
    PlayOutcome at = play(game);
    expectWaiting(at);
    // The separator and the five rows of the English text, broken where the log breaks them.
    EXPECT_EQ(logTail(at, 6),
              (Lines{Separator, "As you take a few vague steps on weary feet,",
                     "you make out an iron gate, and it is locked.", "In this wilderness it is the only sign of life,",
                     "in a place where nothing but silence and", "darkness reign."}));
    harnessWritePng(snapshotFile("english-3-gate-question.png"));
  }

  // The order matters: the lock has to be picked before the walk, which leads past the gate and
  // into the trap.
  game.pickLock().pauses(2).walk(PastTheCorpses).walk(IntoTheTrap).pauses(2);
  {
    SCOPED_TRACE("the ceiling trap");
    PlayOutcome at = play(game);
    expectWaiting(at);
    EXPECT_EQ(countTones(at.run, 10000, 40), 1) << "the chime of the picked lock's line";
    // All six hits are counted by their sound; of their lines only rows 0, 1 and 3 are compared
    // here.
    EXPECT_EQ(countTones(at.run, 600, 80), 6) << "one sound per damage";
    for (int line : {0, 1, 3})
      EXPECT_TRUE(std::regex_match(at.log[static_cast<std::size_t>(line)],
                                   std::regex(std::string(Names) + " takes ([0-9]+) damage\\.")))
          << at.log[static_cast<std::size_t>(line)];
    EXPECT_EQ(at.log[4], "You pick yourselves up.");
    EXPECT_TRUE(std::regex_match(at.log[5], std::regex(std::string(Names) + " has noticed something strange\\.")))
        << at.log[5];
  }

  game.walk(ToTheSpell).search().portrait(1).backpack(1, 1, 2);
  {
    SCOPED_TRACE("the spell put into Tisi's backpack in the view of all characters");
    PlayOutcome at = play(game);
    expectWaiting(at);
    // The lines show the order of the steps: the spell is taken by the search, the view is opened,
    // and only then is it laid into the backpack.
    EXPECT_EQ(logTail(at, 5), (Lines{Moved, Separator, "mag. spell \"Fireball\" picked up.",
                                     "View of all characters shown.", "mag. spell \"Fireball\" put down."}));
    harnessWritePng(snapshotFile("english-4-all-characters.png"));
  }

  // The last Enter answers the "[Enter]" of the log. The input after it is what the text screen
  // with the report waits for.
  game.portrait(1).then(pastTheStones()).then(outThroughTheForest()).enter().pauses(1);
  PlayOutcome end = play(game);
  expectVictory(end, "Points: 100/100");
  EXPECT_EQ(end.cursorItem, "043") << "the key is still carried";
}

TEST_F(EnglishPlaythrough, SkippingTheSpellWinsEightyPoints) {
  PlayScript game = titles();
  game.then(straightToTheBoulder());
  {
    SCOPED_TRACE("daylight behind the boulder");
    PlayOutcome at = play(game);
    expectWaiting(at);
    EXPECT_EQ(logTail(at, 6),
              (Lines{"birds singing; apart from that", "", "all is quiet. Before you lies a true jungle, so",
                     "vast and tangled that, as your thoughts tell", "you, it must be huge beyond measure and all but",
                     "impossible to cross."}));
    harnessWritePng(snapshotFile("english-5-daylight.png"));
  }
  // After Enter a mouse click takes the place of the pause used on the other route, so both ways
  // of leaving the report are played.
  game.then(outThroughTheForest()).enter().click(320, 200);
  PlayOutcome end = play(game);
  // The same way out, but without the spell: 20 points fewer.
  expectVictory(end, "Points: 80/100");
  // Looks three lines further back than the common check, to see the message of the escape as
  // well.
  EXPECT_EQ(logTail(end, 6), (Lines{Separator, "You have escaped from the Vurmhal.", Moved, Separator,
                                    "You have found freedom.", "[Enter]"}));
}

TEST_F(EnglishPlaythrough, QuitAndYesGiveTheNormalReport) {
  PlayScript game = titles();
  game.walk("FF").quit();
  {
    SCOPED_TRACE("the quit question");
    PlayOutcome at = play(game);
    expectWaiting(at);
    harnessWritePng(snapshotFile("english-6-quit-dialog.png"));
  }
  game.click(375, 259);  // "No" first: the game goes on
  // The turn to the right proves that the game still takes input after the "No"; it adds the
  // second "Moved." to the log.
  game.walk("R").quit().yes();
  PlayOutcome end = play(game);
  EXPECT_TRUE(end.run.ended) << end.run.errorText;
  EXPECT_EQ(end.run.exitCode, 0);
  // "Game ended." stands there twice although only the second question got a yes, so the line
  // comes with the question and not with the answer.
  EXPECT_EQ(logTail(end, 4), (Lines{Moved, "Game ended.", Moved, "Game ended."}));
  // A normal end reports four memory figures where a victory reports two. The whole console text
  // has to match, so nothing may be printed before or after it.
  std::regex report("Memory: ([0-9]+)/([0-9]+) of ([0-9]+)/([0-9]+)\n\ntarvosk ended normally\\.\n");
  EXPECT_TRUE(std::regex_match(end.run.console, report)) << cp437::toUtf8(end.run.console);
}

}  // namespace
