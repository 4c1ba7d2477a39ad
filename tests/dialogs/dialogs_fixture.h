// dialogs_fixture.h -- a game directory and a patterned screen for the dialog tests, with a
// way to look at the screen while a dialog is still open.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/background.h"
#include "dialogs/filedialog.h"
#include "dialogs/messagedialog.h"
#include "platform/headless/harness.h"
#include "platform/machine/machine.h"
#include "platform/settings/settings.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"
#include "screen/video.h"
#include "shell/gamestate.h"
#include "support/game_dir.h"
#include "support/probes.h"

// What the screen held when the scripted window-close request arrived, the cursor taken off.
inline std::vector<uint8_t> capturedScreen;
// Runs at that moment too, for looks at files and state the open dialog holds.
inline std::function<void()> atCapture;

inline void captureOpenDialog() {
  hideCursor();
  const uint8_t* pixels = screenPixels();
  capturedScreen.assign(pixels, pixels + ScreenWidth * ScreenHeight);
  if (atCapture) atCapture();
}

// The window-close request, used only to take the capture above; the run ends there.
inline ScriptEvent captureNow(uint32_t after = 40) { return {after, ScriptEvent::CloseWindow}; }

class DialogTest : public ::testing::Test {
 protected:
  std::unique_ptr<TempGameDir> dir;
  std::vector<uint8_t> pattern;  // the screen before the first dialog

  // The classic game's dialogs unless a test says otherwise: the default game's differences
  // (the editable field, Escape in the file selection, the texts' margin) have tests of their own.
  void SetUp() override {
    settings.classic = true;
    makeDir(false);
  }
  void TearDown() override { settings.classic = false; }

  void makeDir(bool withGameData) {
    dir.reset();
    dir = std::make_unique<TempGameDir>("dialogs", withGameData);
    // A plain 3 x 3 cursor in a colour no dialog uses.
    if (!withGameData) dir->write("PIC/000.POF", "\x07\x07\x07\r\n\x07\x07\x07\r\n\x07\x07\x07\r\n");
  }

  // Resets the platform with this script (and host files failing as the faults say), opens
  // the graphics mode and paints the pattern.
  void start(const std::vector<ScriptEvent>& script, uint32_t heapSize = 560000,
             const std::vector<FileFault>& faults = {}) {
    HarnessSetup setup = dir->setup(script);
    setup.heapSize = heapSize;
    setup.faults = faults;
    setup.idleLimit = 3000;
    harnessStart(setup);
    setGameDir(dir->dosDir());
    resetGameState();
    capturedScreen.clear();
    atCapture = nullptr;
    setQuitHandler(captureOpenDialog);
    RunResult r = harnessRun([] {
      ASSERT_EQ(openGraphics(installDriver("VGAVESA"), 2, "GRAPH"), 0);
      paintPattern();
    });
    ASSERT_FALSE(r.ended);
    pattern = screen();
  }

  RunResult run(const std::function<void()>& body) { return runInGameDir(*dir, body); }

  // Colours 100 to 199: none of them is a colour the dialogs draw with.
  static uint8_t patternColour(int x, int y) { return static_cast<uint8_t>(100 + (x * 3 + y * 7) % 100); }

  static void paintPattern() {
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        putPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), patternColour(x, y));
  }

  static std::vector<uint8_t> screen() {
    const uint8_t* pixels = screenPixels();
    return {pixels, pixels + ScreenWidth * ScreenHeight};
  }

  static uint8_t at(const std::vector<uint8_t>& shot, int x, int y) {
    return shot[static_cast<std::size_t>(y * ScreenWidth + x)];
  }

  // Pixels that differ from the pattern, inside the rectangle (clipped to the screen). The
  // top-left pixel is left out: every drawing of the cursor picture paints it.
  int changedPixels(const std::vector<uint8_t>& shot, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = std::max(y1, 0); y <= std::min(y2, ScreenHeight - 1); ++y)
      for (int x = std::max(x1, 0); x <= std::min(x2, ScreenWidth - 1); ++x)
        n += at(shot, x, y) != at(pattern, x, y) && (x != 0 || y != 0);
    return n;
  }
  int changedPixels(const std::vector<uint8_t>& shot) const {
    return changedPixels(shot, 0, 0, ScreenWidth - 1, ScreenHeight - 1);
  }

  // The screen with the cursor taken off, after a dialog has returned.
  static std::vector<uint8_t> screenWithoutCursor() {
    hideCursor();
    return screen();
  }
};

// Points inside the parts of a message dialog window.
struct DialogPoints {
  ScreenRect w;
  int leftX() const { return w.x1 + 55; }
  int rightX() const { return w.x2 - 55; }
  int centreX() const { return (w.x1 + w.x2) / 2; }
  int buttonY() const { return w.y2 - 15; }
  int closeX() const { return w.x2 - 11; }
  int titleX() const { return w.x1 + 30; }
  int barY() const { return w.y1 + 11; }
};
