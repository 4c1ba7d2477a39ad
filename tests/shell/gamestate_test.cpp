// gamestate_test.cpp -- a fresh run starts with nothing left of the run before it.
#include "shell/gamestate.h"

#include <gtest/gtest.h>

#include "dialogs/filedialog.h"
#include "labyrinth/minimap.h"
#include "lang/translate.h"
#include "platform/settings/settings.h"
#include "shell/game.h"
#include "shell/startheap.h"
#include "support/labyrinth_fixtures.h"

namespace {

// Fills state that outlives a run, then checks that resetGameState empties it and takes the
// language from the settings instead of keeping the current one. The state is built by the game's
// own calls inside run and inspected after it returns.
class GameStateTest : public LabyrinthTest {};

TEST_F(GameStateTest, TheResetForgetsWhatEveryOwnerKeptOfALastRun) {
  // Only two squares of column 6 are open, so the party's left neighbour is wall and leaves a
  // character at x 586, y 434.
  writeMap(labWithOpenSquares({{11, 6}, {10, 6}}));
  RunResult r = run([] {
    checkMemory();
    drawMiniMap();
    readDirectoryListing();
    setLanguage(Language::English);
    trText(trKey("Ein Text, den es nicht gibt"));
  });
  ASSERT_FALSE(r.ended) << r.console;
  // The window cell left of the party's square shows a wall: the drawing kept its characters.
  constexpr int16_t WallX = 546 + 8 * 5, PartyRowY = 394 + 8 * 5;
  // Without these four checks, the ones after the reset could pass on state that was never filled.
  ASSERT_NE(miniMapCharacter(WallX, PartyRowY), ' ');
  ASSERT_GT(startHeap().totalFree, 0);
  ASSERT_FALSE(fileDialogState().currentDir.empty());
  ASSERT_FALSE(missingTexts().empty());

  resetGameState();
  EXPECT_EQ(miniMapCharacter(WallX, PartyRowY), ' ') << "a redraw reads the walls from the mini-map's characters";
  EXPECT_EQ(startHeap().totalFree, 0);
  EXPECT_EQ(startHeap().largestBlock, 0);
  EXPECT_TRUE(fileDialogState().currentDir.empty());
  EXPECT_TRUE(fileDialogState().files[1].empty());
  EXPECT_TRUE(fileDialogState().selection.empty());
  EXPECT_EQ(currentLanguage(), Language::German) << "the settings name German";
  EXPECT_TRUE(missingTexts().empty());
}

TEST_F(GameStateTest, TheLanguageComesBackFromTheSettings) {
  // Setting and current language differ on purpose, so English afterwards can only come from the
  // settings.
  settings.language = "en";
  setLanguage(Language::German);
  resetGameState();
  EXPECT_EQ(currentLanguage(), Language::English);
  settings.language = "de";
  resetGameState();
  EXPECT_EQ(currentLanguage(), Language::German);
}

}  // namespace
