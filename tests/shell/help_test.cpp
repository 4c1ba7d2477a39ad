// help_test.cpp -- F1's help: its window over the main screen, closed every way with the screen
// given back, and the classic game's picture left as it was.
#include <vector>

#include "dialogs/helpdialog.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "platform/video/graphics.h"
#include "screen/messagelog.h"
#include "shell_fixture.h"

namespace {

std::vector<uint8_t> framebuffer() { return {screenPixels(), screenPixels() + ScreenWidth * ScreenHeight}; }

TEST_F(ShellTest, F1ShowsTheKeysUntilClosedAndGivesTheScreenBack) {
  play(throughTitle());
  const std::vector<uint8_t> before = framebuffer();
  const std::string lastLine = newestMessage();

  RunResult r = play(join({throughTitle(), {extendedKey(ScanF1, 200)}}));
  ASSERT_FALSE(r.ended);
  snapshot("help-dialog.png");
  const ScreenRect w = helpDialogWindow();
  // The first line: the keys, and in their own column what they do.
  EXPECT_EQ(screenText(w.x1 + 12, w.y1 + 32, 18, 96), "Pfeil hoch, runter");
  EXPECT_EQ(screenText(w.x1 + 12 + 8 * (HelpKeysRoom + 1), w.y1 + 32, 31, 80), "einen Schritt vor, einen zurück"_cp);

  const ScreenRect ok = rectOf((w.x1 + w.x2) / 2 - 50, w.y2 - 25, (w.x1 + w.x2) / 2 + 50, w.y2 - 5);
  const ScreenRect close = rectOf(w.x2 - 21, w.y1 + 2, w.x2 - 2, w.y1 + 21);
  struct Case {
    const char* what;
    std::vector<ScriptEvent> closing;
  };
  const Case cases[] = {
      {"Enter", {key(KeyEnter, 200)}},
      {"Escape", {key(KeyEscape, 200)}},
      {"OK", click((ok.x1 + ok.x2) / 2, (ok.y1 + ok.y2) / 2)},
      {"the close box", click((close.x1 + close.x2) / 2, (close.y1 + close.y2) / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    r = play(join({throughTitle(), {extendedKey(ScanF1, 200)}, c.closing, {moveMouse(RestX, RestY, 300)}}));
    ASSERT_FALSE(r.ended);
    EXPECT_TRUE(framebuffer() == before) << "the screen under the window is back";
    EXPECT_EQ(newestMessage(), lastLine) << "the help logs nothing";
  }
}

TEST_F(ClassicShellTest, F1LeavesTheClassicPictureAndTonesAsTheyWere) {
  RunResult plain = play(throughTitle());
  const std::vector<uint8_t> before = framebuffer();
  RunResult r = play(join({throughTitle(), {extendedKey(ScanF1, 200)}}));
  ASSERT_FALSE(r.ended);
  EXPECT_TRUE(framebuffer() == before);
  // A key the classic game gives no meaning rings the bell, F1 too while speech is off.
  EXPECT_EQ(r.tones.size(), plain.tones.size() + 1) << "the bell for F1";
  EXPECT_EQ(bells(r), bells(plain) + 1);
}

}  // namespace
