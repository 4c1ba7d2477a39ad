// roundtrip_test.cpp -- the play-throughs kept half-way and taken up again in a new start: the same end.
//
// After every step between two steps the game is ended by the right button (which keeps it),
// started anew with --continue and played on; it must reach the same end, score and report
// screen as the game played straight through, and its save must read back to the same file.
#include <gtest/gtest.h>

#include "lang/translate.h"
#include "platform/settings/settings.h"
#include "play_script.h"
#include "routes.h"
#include "shell/saveformat.h"
#include "support/game_dir.h"

namespace {

PlayScript spellRoute() {
  PlayScript game = titles();
  game.walk(ToIronGate).pickLock().pauses(2).walk(PastTheCorpses).walk(IntoTheTrap).pauses(2);
  game.walk(ToTheSpell).search().portrait(1).backpack(1, 1, 2);
  game.portrait(1).then(pastTheStones()).then(outThroughTheForest()).enter().pauses(1);
  return game;
}

PlayScript skippingRoute() {
  PlayScript game = titles();
  game.then(straightToTheBoulder()).then(outThroughTheForest()).enter().pauses(1);
  return game;
}

// The map as the game delivers it, for reading the saves back.
std::vector<std::string> deliveredMap() {
  TempGameDir dir("roundtrip-map", true);
  std::string bytes = dir.read("PIC/001.LAB");
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end == std::string::npos ? bytes.size() : end + 2;
  }
  return lines;
}

// Every index after which the game stands in the main loop between two steps.
std::vector<std::size_t> cutsBetweenSteps(const PlayScript& game) {
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i + 1 < game.events.size(); ++i)
    if (game.events[i].kind == ScriptEvent::ExtendedKey && game.events[i + 1].kind == ScriptEvent::ExtendedKey)
      cuts.push_back(i + 1);
  return cuts;
}

void expectSameEndAfterEveryCut(const PlayScript& game) {
  PlayOutcome straight = play(game);
  ASSERT_TRUE(straight.run.ended);
  ASSERT_EQ(straight.run.shownTextScreen.size(), 25u);
  const std::vector<std::string> map = deliveredMap();
  std::vector<std::size_t> cuts = cutsBetweenSteps(game);
  ASSERT_GT(cuts.size(), 10u);
  for (std::size_t cut : cuts) {
    SCOPED_TRACE("cut after event " + std::to_string(cut));
    PlayScript before, after;
    before.events.assign(game.events.begin(), game.events.begin() + static_cast<std::ptrdiff_t>(cut));
    after.events.assign(game.events.begin() + static_cast<std::ptrdiff_t>(cut), game.events.end());
    std::string save;
    PlayOutcome resumed = playResumed(before, after, save);
    SavedGame read{};
    ASSERT_EQ(parseSave(save, map, read), SaveProblem::None);
    EXPECT_EQ(formatSave(read), save) << "read and written again, the same file";
    EXPECT_TRUE(resumed.run.ended);
    EXPECT_EQ(resumed.run.exitCode, 0);
    // The score and the report: the figures of the heap are the same as well.
    EXPECT_EQ(resumed.run.console, straight.run.console);
    EXPECT_EQ(resumed.run.shownTextScreen, straight.run.shownTextScreen);
    EXPECT_EQ(resumed.workCopy, straight.workCopy);
    EXPECT_EQ(resumed.cursorItem, straight.cursorItem);
    EXPECT_FALSE(resumed.autosaveLeft) << "the won game removed the save it was taken up from";
  }
}

}  // namespace

TEST(RoundTrip, TakingTheSpellKeptAndTakenUpAnywhere) { expectSameEndAfterEveryCut(spellRoute()); }

TEST(RoundTrip, SkippingTheSpellKeptAndTakenUpAnywhere) { expectSameEndAfterEveryCut(skippingRoute()); }

TEST(RoundTrip, TheEnglishGameKeptAndTakenUpAnywhere) {
  // Every fresh run takes the language from the settings.
  settings.language = "en";
  resetLanguage();
  expectSameEndAfterEveryCut(spellRoute());
  settings.language = "de";
  resetLanguage();
}
