// party_fixtures.h -- a small game directory with tiny panel, portrait, item and view pictures for the party tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/messagedialog.h"
#include "platform/headless/harness.h"
#include "support/game_dir.h"
#include "support/game_dir_test.h"
#include "support/probes.h"

// Colours of the fixture pictures, so that a test can tell which picture lies where.
constexpr uint8_t PanelColour = 60;              // "char"
constexpr uint8_t InvmanColour = 75;             // "invman"
constexpr uint8_t ViewTileColour = 120;          // every view tile; the all-open one fills the view area
uint8_t portraitColour(char sex, int portrait);  // 'M' or 'W', 1..3
uint8_t itemColour(uint8_t item);                // 1..110; the empty cursor "000" is colour 15

class PartyTest : public GameDirTest {
 protected:
  void SetUp() override;

  // Resets the platform with this script, switches the graphics mode on and puts the game
  // state into its values at start-up: nothing carried, empty log, party zeroed.
  void start(const std::vector<ScriptEvent>& script = {}, uint32_t randomSeed = 12345);
  RunResult run(const std::function<void()>& body) { return harnessRun(body); }
  // start, then a new party drawn over the labyrinth, and the log emptied of what that wrote.
  void startWithParty();

  // Copies the built game's pictures and palette over the fixture ones, where there are any.
  void useBuiltGameData();

  static int countColour(int x1, int y1, int x2, int y2, uint8_t colour);
  // Polls until the scripted mouse has arrived there.
  static void pollUntilAt(int x, int y);
  // Runs main-loop passes of the panel (poll, then handlePartyPanel) until the virtual
  // clock passes `until`.
  static void panelPasses(uint32_t until);
  // Plays the events through main-loop passes of the panel until they are all due and checks
  // that exactly these lines were added to the message log.
  RunResult playPanel(const std::vector<ScriptEvent>& events, const std::vector<std::string>& newLines);

  // The text drawn in `colour` in `count` 8x8 cells from (x, y), read back through the font:
  // a cell matching no glyph reads as '?', a cell without that colour as ' '.
  static std::string screenText(int x, int y, std::size_t count, uint8_t colour);
  // The title and text lines of the message dialog laid out for these texts, read from the
  // screen while it is open.
  static std::vector<std::string> shownDialog(const std::string& title, const std::string& text1,
                                              const std::string& text2, DialogKind kind);
  // Screen rows y1..y2 as they are, without the mouse cursor.
  static std::vector<uint8_t> screenRows(int y1, int y2);
};
