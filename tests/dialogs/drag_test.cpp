// drag_test.cpp -- moving dialog windows by the title bar: the white outline, the top-edge
// stop, the windows off the other edges, and the screen put back under every old place.
#include <filesystem>

#include "dialogs_fixture.h"
#include "platform/input/keys.h"

namespace {

namespace fs = std::filesystem;

using DragTest = DialogTest;

// The exit question, (210,206)-(430,274), is held at (300,215) on its title bar.
bool exitQuestion() { return messageDialog("end tarvosk", "really exit tarvosk?", "", DialogYesNo); }

std::vector<ScriptEvent> dragBy(int dx, int dy, int fromX = 300, int fromY = 215) {
  return {moveMouse(fromX, fromY), buttons(1), moveMouse(fromX + dx / 2, fromY + dy / 2),
          moveMouse(fromX + dx, fromY + dy), buttons(0)};
}

int countColour(const std::vector<uint8_t>& s, uint8_t colour) {
  int n = 0;
  for (uint8_t p : s) n += p == colour;
  return n;
}

// The white strips of an outline (L,T)-(R,B) lying wholly on the screen. The top-left
// pixel takes the fill colour whenever the cursor is drawn, so it says nothing.
bool isOutline(const std::vector<uint8_t>& s, int x, int y, int l, int t, int r, int b) {
  if (x == 0 && y == 0) return s[0] == 15;
  bool sides = (x == l || x == l + 1 || x == r - 1 || x == r) && t <= y && y <= b;
  bool rows = (y == t || y == t + 1 || y == b - 1 || y == b) && l + 2 <= x && x <= r - 2;
  return sides || rows;
}

TEST_F(DragTest, OutlineFollowsTheMouseWhileTheWindowStays) {
  start({moveMouse(300, 215), buttons(1), moveMouse(350, 245), captureNow()});
  RunResult r = run([] { exitQuestion(); });
  ASSERT_TRUE(r.ended);
  const auto& s = capturedScreen;
  // The outline now stands at (260,236)-(480,304), two pixels wide, in white.
  int wrong = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) wrong += (at(s, x, y) == 15) != isOutline(s, x, y, 260, 236, 480, 304);
  EXPECT_EQ(wrong, 0);
  // The window is still at its old place, its title bar pressed.
  EXPECT_EQ(at(s, 210, 206), 0);
  EXPECT_EQ(at(s, 212, 208), 80);
  EXPECT_EQ(at(s, 213, 209), 40);
  EXPECT_EQ(at(s, 215, 249), 96);
  // Outside window and outline the screen is untouched.
  EXPECT_EQ(changedPixels(s, 0, 0, 639, 205), 0);
  EXPECT_EQ(changedPixels(s, 481, 0, 639, 479), 0);
  EXPECT_EQ(changedPixels(s, 0, 305, 639, 479), 0);
}

TEST_F(DragTest, ReleasedWindowMovesAndItsOldPlaceComesBack) {
  start(join({dragBy(50, 30), {captureNow()}}));
  RunResult r = run([] { exitQuestion(); });
  ASSERT_TRUE(r.ended);
  const auto& s = capturedScreen;
  EXPECT_EQ(countColour(s, 15), 0);  // no outline left
  EXPECT_EQ(at(s, 260, 236), 0);
  EXPECT_EQ(at(s, 480, 304), 0);
  EXPECT_EQ(at(s, 262, 238), 96);  // the title bar, normal again
  EXPECT_EQ(at(s, 263, 239), 56);
  EXPECT_EQ(at(s, 265, 279), 96);  // "Ja" moved with it
  // Everything outside the new place is the screen as it was.
  int outside = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      bool inNew = 260 <= x && x <= 480 && 236 <= y && y <= 304;
      outside += !inNew && at(s, x, y) != at(pattern, x, y) && (x || y);
    }
  EXPECT_EQ(outside, 0);
}

// The dialog is dragged (once or twice), then closed by its close box at the place where it
// ended up, which also shows that the window really is there; the screen must then be
// exactly as before, whatever the edges did to the saved blocks.
TEST_F(DragTest, WindowsOffTheEdgesRestoreThePixelsExactly) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> drags;
    ScreenRect end;
  } cases[] = {
      {"a drag inside the screen", {{50, 30}}, {260, 236, 480, 304}},
      {"a drag without movement", {{0, 0}}, {210, 206, 430, 274}},
      {"off the right edge", {{300, 0}}, {510, 206, 730, 274}},
      {"off the left edge", {{-240, 0}}, {-30, 206, 190, 274}},
      {"further off the left edge", {{-240, 0}, {-300, 0}}, {-60, 206, 160, 274}},
      {"off the bottom", {{0, 250}}, {210, 456, 430, 524}},
      {"off the bottom right corner", {{310, 240}}, {520, 446, 740, 514}},
      {"off the right and back", {{300, 0}, {-300, 0}}, {210, 206, 430, 274}},
      {"off the left, then the bottom", {{-280, 0}, {0, 250}}, {-30, 456, 190, 524}},
      {"against the top edge", {{0, -215}}, {210, 0, 430, 68}},
      {"up past the top edge", {{40, -400}}, {250, 0, 470, 68}},
  };
  for (int how : {0, 1}) {
    for (const Case& c : cases) {
      fs::remove_all(dir->path / "TEMPORY");
      if (how == 0) fs::create_directories(dir->path / "TEMPORY");
      std::vector<ScriptEvent> script;
      ScreenRect w{210, 206, 430, 274};
      for (auto [dx, dy] : c.drags) {
        // Hold the title bar where it is now, a little right of its left end.
        int fromX = std::clamp(w.x1 + 30, 30, 600), fromY = w.y1 + 9;
        for (const ScriptEvent& e : dragBy(dx, dy, fromX, fromY)) script.push_back(e);
        int movedX = std::clamp(fromX + dx, 0, 639) - fromX, movedY = std::clamp(fromY + dy, 0, 479) - fromY;
        int top = std::max(w.y1 + movedY, 0);
        w = {static_cast<int16_t>(w.x1 + movedX), static_cast<int16_t>(top), static_cast<int16_t>(w.x2 + movedX),
             static_cast<int16_t>(top + 68)};
      }
      std::string what = std::string(c.what) + (how ? " / no TEMPORY" : "");
      ASSERT_EQ(w.x1, c.end.x1) << what;
      ASSERT_EQ(w.y1, c.end.y1) << what;
      for (const ScriptEvent& e : click(std::min(c.end.x2 - 11, 630), c.end.y1 + 11)) script.push_back(e);
      if (c.end.x2 - 11 > 639) script.push_back(key(KeyEscape, 200));  // the close box is off the screen
      start(script);
      bool result = true;
      std::vector<uint8_t> shot;
      RunResult r = run([&] {
        result = exitQuestion();
        shot = screenWithoutCursor();
      });
      ASSERT_FALSE(r.ended) << what << r.errorText;
      ASSERT_FALSE(r.scriptExhausted) << what;
      EXPECT_FALSE(result) << what;
      EXPECT_EQ(changedPixels(shot), 0) << what;
      EXPECT_EQ(r.tones.size(), 0u) << what;
    }
  }
}

TEST_F(DragTest, TopEdgeStopKeepsTheHeight) {
  start({moveMouse(300, 215), buttons(1), moveMouse(300, 0), captureNow()});
  RunResult r = run([] { exitQuestion(); });
  ASSERT_TRUE(r.ended);
  // 215 up would put the top at -9: the outline stops at 0 with its 69 rows.
  int wrong = 0;
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      wrong += (at(capturedScreen, x, y) == 15) != isOutline(capturedScreen, x, y, 210, 0, 430, 68);
  EXPECT_EQ(wrong, 0);
}

TEST_F(DragTest, KeysTypedDuringADragAreLost) {
  // The kind 12 window (162,193)-(478,287), held at (200,200).
  start({moveMouse(200, 200), buttons(1), key('a'), key('b'), moveMouse(220, 210), key('c'), buttons(0), key('d', 60),
         key(KeyEnter)});
  DialogAnswer answer{};
  RunResult r = run([&] { answer = askForText("Name", "x", "", DialogOkCancelInput, ""); });
  ASSERT_FALSE(r.ended) << r.errorText;
  EXPECT_TRUE(answer.confirmed);
  EXPECT_EQ(answer.text, "d");
}

}  // namespace
