// shell_fixture.h -- whole runs of the game from its start directory, and what they leave behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/messagedialog.h"
#include "platform/settings/settings.h"
#include "support/game_dir.h"
#include "support/probes.h"

// A command bar button by its label and rectangle.
struct BarButton {
  const char* label;
  int16_t x1, y1, x2, y2;
  int centreX() const { return (x1 + x2) / 2; }
  int centreY() const { return (y1 + y2) / 2; }
};
extern const BarButton SearchButton, RestButton, InfoButton, LoadButton, SaveButton, SettingsButton, EndButton;

// Where the pointer rests during the main loop: over the view, where a click does nothing.
constexpr int RestX = 320;
constexpr int RestY = 200;

class ShellTest : public ::testing::Test {
 protected:
  TempGameDir dir{"shell", /*withGameData=*/true};

  // runGame with this script in a copy of the built game directory.
  RunResult play(const std::vector<ScriptEvent>& script);
  RunResult play(HarnessSetup setup);

  // Enter for the two information dialogs and the closing note, then the pointer to rest.
  static std::vector<ScriptEvent> throughTitle();
  // The right button alone, pressed and held, once the main loop runs.
  static std::vector<ScriptEvent> rightButtonEnd();
  // A right-button end after the script, so that a run that went well ends on its own.
  static std::vector<ScriptEvent> session(const std::vector<std::vector<ScriptEvent>>& pieces);

  // The normal end report for these two pairs of figures.
  static std::string normalEndReport(int32_t nowFree, int32_t nowLargest, int32_t startFree, int32_t startLargest);
};

// The classic game: "Laden" and "Speichern" only log and say it does not work.
class ClassicShellTest : public ShellTest {
 protected:
  void SetUp() override { settings.classic = true; }
  void TearDown() override { settings.classic = false; }
};

// The text drawn in colour `colour` in `count` 8x8 cells from (x, y), read back through the
// font; a cell whose pixels match no glyph reads as '?', blank cells as ' '.
std::string screenText(int x, int y, std::size_t count, uint8_t colour);
// The title and the text lines of the message dialog laid out for these texts, read from the screen.
struct ShownDialog {
  std::string title;
  std::vector<std::string> lines;  // text1's lines, then text2's
};
ShownDialog shownDialog(const ScreenRect& window, const std::vector<std::size_t>& lineLengths, std::size_t titleLength);
// Writes the screen as a PNG into the build's test-output folder.
void snapshot(const std::string& name);
