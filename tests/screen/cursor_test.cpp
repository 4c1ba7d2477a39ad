// cursor_test.cpp -- the cursor picture, its saved background and the mouse polls.
#include "screen/cursor.h"

#include <functional>
#include <vector>

#include "platform/machine/heap.h"
#include "platform/machine/machine.h"
#include "screen_fixture.h"

namespace {

class CursorTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A 16 x 16 picture, one more than the saved background holds on either side.
    std::vector<std::string> rows(16, std::string(16, '\x2A'));
    writeFile("PIC/big.POF", pofRows(rows));
  }
};

TEST_F(CursorTest, SavedRectangleFollowsTheEdgeRule) {
  struct Case {
    int x, y;
    int restoredX2, restoredY2;  // last column and row the hide puts back
  } cases[] = {
      {600, 100, 614, 114},  // 15 x 15
      {624, 100, 639, 114},  // 16 wide at x 624
      {630, 470, 639, 479},  // cut at the right and bottom edges: 10 x 10
      {100, 464, 114, 479},  // 16 high at y 464
  };
  for (const Case& c : cases) {
    start({moveMouse(c.x, c.y, 1)});
    int x = c.x, y = c.y;
    run([x, y] {
      fillScreen(3);
      pollUntilAt(x, y);
      setCursorPicture("big");
      redrawCursor();
      hideCursor();
    });
    int right = std::min(c.x + 15, 639);
    int bottom = std::min(c.y + 15, 479);
    EXPECT_EQ(countColour(c.x, c.y, c.restoredX2, c.restoredY2, 3), (c.restoredX2 - c.x + 1) * (c.restoredY2 - c.y + 1))
        << c.x << "," << c.y;
    // What lies beyond the saved rectangle stays behind.
    int leftOver = (right - c.x + 1) * (bottom - c.y + 1) - (c.restoredX2 - c.x + 1) * (c.restoredY2 - c.y + 1);
    EXPECT_EQ(countColour(c.x, c.y, right, bottom, 0x2A), leftOver) << c.x << "," << c.y;
  }
}

TEST_F(CursorTest, ShowAndHideNest) {
  start({moveMouse(200, 200, 1)});
  int32_t freeBefore = 0;
  run([&] {
    fillScreen(3);
    pollUntilAt(200, 200);
    hideCursor();
    freeBefore = heapTotalFree();
    showCursor();
    showCursor();  // saves nothing more, draws the picture again at the same place
    hideCursor();
  });
  EXPECT_EQ(countColour(190, 190, 220, 220, 3), 31 * 31);
  EXPECT_FALSE(cursorShown());
  run([&] {
    putPixel(201, 201, 9);
    hideCursor();  // nothing held: nothing put back
  });
  EXPECT_EQ(pixel(201, 201), 9);
  run([&] { EXPECT_EQ(heapTotalFree(), freeBefore); });
}

TEST_F(CursorTest, PollDrawsOnlyWhenTheMouseMoved) {
  start({moveMouse(300, 300, 1), moveMouse(300, 300, 5), moveMouse(310, 300, 50)});
  uint32_t versionAfterFirst = 0;
  uint32_t versionAfterSame = 0;
  run([&] {
    fillScreen(3);
    pollUntilAt(300, 300);
    versionAfterFirst = screenVersion();
    while (harnessClock() < 20) pollMouse();  // the same place again
    versionAfterSame = screenVersion();
  });
  EXPECT_EQ(versionAfterFirst, versionAfterSame);
  run([] { pollUntilAt(310, 300); });
  EXPECT_EQ(pixel(300, 300), 3);  // the old place is put back
  EXPECT_EQ(pixel(310, 300), 15);
  EXPECT_EQ(cursorPlace().x, 310);
}

TEST_F(CursorTest, CarriedItemFollowsTheMouseAfterRedraw) {
  writeFile("PIC/042.POF", pofRows({"\x2B\x2B", "\x2B\x2B"}));
  start({moveMouse(50, 60, 1)});
  run([] {
    fillScreen(3);
    pollUntilAt(50, 60);
    setCursorPicture("042");
    redrawCursor();
  });
  EXPECT_EQ(pixel(50, 60), 0x2B);
  EXPECT_EQ(pixel(52, 60), 3);
  run([] {
    setCursorPicture("000");
    redrawCursor();
  });
  EXPECT_EQ(pixel(52, 60), 15);
}

TEST_F(CursorTest, PollWhileHiddenShowsTheCursorAtTheNewPlace) {
  start({moveMouse(50, 50, 1), moveMouse(80, 90, 10)});
  run([] {
    fillScreen(3);
    pollUntilAt(50, 50);
    hideCursor();
    pollUntilAt(80, 90);
  });
  EXPECT_TRUE(cursorShown());
  EXPECT_EQ(pixel(80, 90), 15);
  EXPECT_EQ(pixel(50, 50), 3);
}

TEST_F(CursorTest, AHiddenCursorStaysOffAndEveryStepTakesTheMousePosition) {
  start({moveMouse(70, 80, 1)});
  run([] {
    pollUntilAt(70, 80);
    hideCursor();
    uint32_t version = screenVersion();
    // Without a saved background, neither restoring nor drawing touches the screen.
    restoreCursorBackground();
    drawCursorPicture();
    releaseCursorBackground();
    EXPECT_EQ(screenVersion(), version);
    forgetCursor();
    releaseCursorBackground();
    EXPECT_EQ(cursorPlace().x, 70);
  });
}

// The driver calls 0 to 2 fill the mouse position from registers that hold no position, so
// the cursor's next hide can find the mouse elsewhere than where its background was saved.
TEST_F(CursorTest, BackgroundGoesBackToTheHeapWhereverTheMouseIsThen) {
  start({moveMouse(630, 470, 1)});
  int32_t freeBefore = 0;
  RunResult r = run([&] {
    fillScreen(3);
    freeBefore = heapTotalFree();
    pollUntilAt(630, 470);  // a 10 x 10 background is held
    hideDriverCursor();     // the position now reads 0, 0: a 15 x 15 rectangle
    hideCursor();
  });
  EXPECT_FALSE(r.ended) << r.errorText;
  EXPECT_FALSE(cursorShown());
  run([&] { EXPECT_EQ(heapTotalFree(), freeBefore); });
}

// The real program ends without leaving its scopes; the headless end unwinds through them, and
// a scope must not put the cursor back on the way (nor take its heap block, nor draw, which
// could end the program a second time).
TEST_F(CursorTest, AScopeLeftByTheProgramsEndPutsNothingBack) {
  const struct {
    const char* what;
    std::vector<ScriptEvent> script;
    std::function<void()> end;
  } cases[] = {
      {"the end called inside", {}, [] { endProgram(7); }},
      {"a quit request served in a wait", {closeWindow(30)}, [] { waitMilliseconds(50); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ScriptEvent> script = {moveMouse(200, 200, 1)};
    script.insert(script.end(), c.script.begin(), c.script.end());
    start(script);
    int32_t freeHidden = 0;
    RunResult r = run([&] {
      fillScreen(3);
      pollUntilAt(200, 200);
      CursorHidden outer;
      {
        CursorHidden inner;
        freeHidden = heapTotalFree();
        c.end();
      }
    });
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(cursorShown());
    EXPECT_EQ(countColour(190, 190, 220, 220, 3), 31 * 31) << "no cursor picture";
    EXPECT_EQ(heapTotalFree(), freeHidden);
  }
}

TEST_F(CursorTest, AScopeThatEndsPutsTheCursorBackWhereTheMouseIsThen) {
  start({moveMouse(200, 200, 1), moveMouse(300, 100, 10)});
  run([] {
    fillScreen(3);
    pollUntilAt(200, 200);
    CursorHidden hidden;
    EXPECT_EQ(pixel(200, 200), 3);
    readMouse();
    while (mouseState().mouseX != 300) readMouse();
  });
  EXPECT_TRUE(cursorShown());
  EXPECT_EQ(pixel(300, 100), 15);
  EXPECT_EQ(pixel(200, 200), 3);
}

}  // namespace
