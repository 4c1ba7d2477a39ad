// systempointer_test.cpp -- the cursor picture on the host's pointer: the frame untouched by a
// move, the heap and the screen as the drawn cursor leaves them, the picture and its hiding.
#include "platform/machine/heap.h"
#include "platform/settings/settings.h"
#include "screen/cursor.h"
#include "screen/pictures.h"
#include "screen_fixture.h"

namespace {

class SystemPointerTest : public ScreenTest {
 protected:
  void startWith(const std::vector<ScriptEvent>& script, bool pointerPicture, bool refuse = false) {
    HarnessSetup setup;
    setup.script = script;
    setup.pointerPicture = pointerPicture;
    setup.refusePointerPicture = refuse;
    startInGraphicsMode(dir, setup);
  }
};

std::vector<uint8_t> frame() { return {screenPixels(), screenPixels() + ScreenWidth * ScreenHeight}; }

// The same moves, drawings and hides with the cursor drawn and on the host's pointer: the heap
// figures at every step and the screen once the cursor is off are the same, and with the host's
// pointer no move changes the frame at all.
TEST_F(SystemPointerTest, TheScreenAndTheHeapAreTheDrawnCursorsWithoutItsPicture) {
  const std::pair<int, int> places[] = {{100, 100}, {630, 470}, {624, 100}, {100, 464}, {300, 300}, {0, 0}, {101, 99}};
  std::vector<ScriptEvent> script;
  for (auto [x, y] : places) script.push_back(moveMouse(x, y, 5));
  script.push_back(moveMouse(400, 50, 5));
  struct Outcome {
    std::vector<int32_t> heap;
    std::vector<uint8_t> screen;
    int movesThatDrew = 0;
  } outcomes[2];
  for (bool onHost : {false, true}) {
    Outcome& o = outcomes[onHost];
    startWith(script, onHost);
    run([&] {
      fillScreen(3);
      showCursor();
      for (auto [x, y] : places) {
        const uint32_t version = screenVersion();
        pollUntilAt(x, y);
        o.movesThatDrew += screenVersion() != version;
        o.heap.push_back(heapTotalFree());
      }
      // Drawn under the cursor without taking it off first: the next move puts the old
      // background back over it, with the drawn cursor and with the host's pointer alike.
      setFill(9);
      drawBar(95, 95, 120, 120);
      pollUntilAt(400, 50);
      hideCursor();
      o.heap.push_back(heapTotalFree());
    });
    o.screen = frame();
  }
  EXPECT_EQ(outcomes[true].heap, outcomes[false].heap);
  EXPECT_TRUE(outcomes[true].screen == outcomes[false].screen);
  EXPECT_EQ(outcomes[false].movesThatDrew, 7) << "the drawn cursor draws at every move";
  EXPECT_EQ(outcomes[true].movesThatDrew, 0);
  EXPECT_EQ(countColour(0, 0, 639, 479, 15), 0) << "no cursor picture in the frame";
}

TEST_F(SystemPointerTest, ThePointerCarriesThePictureInTheScreensColours) {
  writeFile("PIC/edge.POF", pofRows({"\x0F\xFE\x0F", "\x0F"}));
  writeFile("PIC/big.POF", pofRows(std::vector<std::string>(16, std::string(16, '\x2A'))));
  startWith({moveMouse(200, 200, 1), moveMouse(210, 200, 50)}, true);
  constexpr uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Clear = 0;
  std::vector<HarnessPointer> seen;
  run([&] {
    writeDacRegister(15, 63, 0, 0);
    writeDacRegister(0x2A, 0, 63, 0);
    fillScreen(3);
    pollUntilAt(200, 200);
    seen.push_back(harnessPointer());
    setCursorPicture("edge");
    redrawCursor();
    seen.push_back(harnessPointer());
    setCursorPicture("big");
    redrawCursor();
    seen.push_back(harnessPointer());
    // A move hands nothing over: the host moves its pointer. Another palette gives another
    // picture at the next drawing of the cursor.
    writeDacRegister(0x2A, 63, 0, 0);
    pollUntilAt(210, 200);
    seen.push_back(harnessPointer());
    redrawCursor();
    seen.push_back(harnessPointer());
  });
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].width, 3);
  EXPECT_EQ(seen[0].argb, std::vector<uint32_t>(9, Red));
  EXPECT_EQ(seen[1].width, 3);
  EXPECT_EQ(seen[1].height, 2);
  EXPECT_EQ(seen[1].argb, (std::vector<uint32_t>{Red, Clear, Red, Red, Clear, Clear}));
  EXPECT_EQ(seen[2].argb, std::vector<uint32_t>(256, Green));
  EXPECT_EQ(seen[3].pictures, seen[2].pictures) << "nothing handed over for a move";
  EXPECT_EQ(seen[4].argb, std::vector<uint32_t>(256, Red));
  EXPECT_EQ(seen[4].pictures, seen[3].pictures + 1);
  for (const HarnessPointer& p : seen) EXPECT_TRUE(p.shown);
  EXPECT_EQ(countColour(0, 0, 639, 479, 0x2A), 0);
}

// The host's pointer is shown exactly while the game's cursor is on the screen.
TEST_F(SystemPointerTest, ThePointerIsHiddenWithTheCursor) {
  startWith({moveMouse(200, 200, 1), moveMouse(220, 220, 50)}, true);
  std::vector<bool> shown;
  run([&] {
    fillScreen(3);
    pollUntilAt(200, 200);
    shown.push_back(harnessPointer().shown);
    hideCursor();
    shown.push_back(harnessPointer().shown);
    {
      CursorHidden hidden;
      shown.push_back(harnessPointer().shown);
    }
    shown.push_back(harnessPointer().shown);
    hideCursor();
    pollUntilAt(220, 220);  // a move puts a hidden cursor back, the drawn one as well
    shown.push_back(harnessPointer().shown);
  });
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, true}));
}

// The host's pointer that goes while the cursor stands still (a pad arrives: its pointer is the
// game's alone) has the picture drawn at the next poll, and one that comes back takes it over
// again, the screen under it as it was; the heap figures stay.
TEST_F(SystemPointerTest, APointerThatGoesOrComesTakesThePictureOverAtOnce) {
  startWith({moveMouse(200, 200, 1)}, true);
  struct Seen {
    int drawn;
    bool onHost;
    int32_t heap;
  };
  std::vector<Seen> seen;
  auto look = [&] { seen.push_back({countColour(200, 200, 202, 202, 15), harnessPointer().shown, heapTotalFree()}); };
  run([&] {
    fillScreen(3);
    pollUntilAt(200, 200);
    look();
    settings.drawnCursor = true;  // the host's pointer may no longer carry the picture
    pollMouse();
    look();
    settings.drawnCursor = false;
    pollMouse();
    look();
  });
  settings.drawnCursor = false;
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].drawn, 0);
  EXPECT_TRUE(seen[0].onHost);
  EXPECT_EQ(seen[1].drawn, 9) << "drawn at once, where the pointer stands";
  EXPECT_FALSE(seen[1].onHost);
  EXPECT_EQ(seen[2].drawn, 0);
  EXPECT_EQ(countColour(195, 195, 214, 214, 3), 400) << "the screen under the picture as it was";
  EXPECT_TRUE(seen[2].onHost);
  EXPECT_EQ(seen[1].heap, seen[0].heap);
  EXPECT_EQ(seen[2].heap, seen[0].heap);
}

// Where the host refuses the picture, and with the setting for the drawn cursor, the cursor is
// drawn into the screen as ever.
TEST_F(SystemPointerTest, ARefusedPictureOrTheSettingDrawsTheCursor) {
  struct Case {
    const char* what;
    bool refuse, drawnSetting, classic;
  } cases[] = {
      {"refused by the host", true, false, false},
      {"cursor=drawn", false, true, false},
      {"the classic game", false, false, true},
  };
  for (const Case& c : cases) {
    startWith({moveMouse(200, 200, 1), moveMouse(300, 300, 20)}, !c.refuse, c.refuse);
    settings.drawnCursor = c.drawnSetting;
    settings.classic = c.classic;
    run([] {
      fillScreen(3);
      pollUntilAt(200, 200);
      pollUntilAt(300, 300);
    });
    settings.drawnCursor = false;
    settings.classic = false;
    EXPECT_EQ(countColour(300, 300, 302, 302, 15), 9) << c.what;
    EXPECT_EQ(countColour(200, 200, 202, 202, 15), 0) << c.what;
    EXPECT_FALSE(harnessPointer().shown) << c.what;
  }
}

}  // namespace
