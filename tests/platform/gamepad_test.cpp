// gamepad_test.cpp -- the game controller as keys and mouse: the mapping, held arrows, the pointer's
// speed, the jumps between the screen's places, several pads on one button, a pad pulled out.
#include <cmath>

#include "platform/input/focus.h"
#include "platform/input/gamepad.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/input/mouse.h"
#include "platform/machine/machine.h"
#include "platform_fixture.h"

namespace {

// The keys in the buffer after the script, as the game reads them (0 then the scan code for an
// extended key), and the buttons the mouse driver reported at its polls.
struct Seen {
  std::vector<int> keys;
  std::vector<int> buttons;
  int x = 0, y = 0;
};

// A place of three by three pixels around its middle.
FocusPlace at(int x, int y) { return {x - 1, y - 1, x + 1, y + 1, ""}; }

class GamepadTest : public PlatformTest {
 protected:
  Seen play(const std::vector<ScriptEvent>& script, uint32_t until) {
    start(script);
    return watch(until);
  }

  Seen watch(uint32_t until) {
    Seen seen;
    run([&] {
      while (clockMilliseconds() < until) {
        MouseRegisters m = mouseDriver(3);
        if (seen.buttons.empty() || seen.buttons.back() != m.bx) seen.buttons.push_back(m.bx);
        seen.x = m.cx;
        seen.y = m.dx;
        while (keyPressed()) seen.keys.push_back(readKey());
      }
    });
    return seen;
  }
};

TEST_F(GamepadTest, EachButtonIsItsKeyOrTheLeftMouseButton) {
  struct Case {
    const char* what;
    PadButton button;
    std::vector<int> keys;
    std::vector<int> buttons;
  };
  const Case cases[] = {
      {"d-pad up steps forward", PadButton::Up, {ExtendedPrefix, ScanUp}, {0}},
      {"d-pad down steps back", PadButton::Down, {ExtendedPrefix, ScanDown}, {0}},
      {"d-pad left turns left", PadButton::Left, {ExtendedPrefix, ScanLeft}, {0}},
      {"d-pad right turns right", PadButton::Right, {ExtendedPrefix, ScanRight}, {0}},
      {"B is Escape", PadButton::East, {KeyEscape}, {0}},
      {"Start is Enter", PadButton::Start, {KeyEnter}, {0}},
      {"A holds the left button while held", PadButton::South, {}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Seen seen = play(padPress(c.button, 20, 100), 400);
    EXPECT_EQ(seen.keys, c.keys);
    EXPECT_EQ(seen.buttons, c.buttons);
  }
}

TEST_F(GamepadTest, AHeldArrowRepeatsLikeAHeldKey) {
  // Held for 1.2 s: the press, then repeats from 0.5 s on, about 11 a second.
  Seen seen = play(padPress(PadButton::Up, 20, 1200), 2000);
  ASSERT_EQ(seen.keys.size() % 2, 0u);
  const std::size_t presses = seen.keys.size() / 2;
  EXPECT_GE(presses, 7u);
  EXPECT_LE(presses, 9u);
  // A quick press is one step, however long the game takes to look.
  seen = play(padPress(PadButton::Up, 20, 300), 2000);
  EXPECT_EQ(seen.keys, (std::vector<int>{ExtendedPrefix, ScanUp}));
}

TEST_F(GamepadTest, ThePointerSpeedHasADeadZoneAGentleStartAndCrossesTheScreenInASecond) {
  EXPECT_EQ(padPointerSpeed(0.0f), 0.0f);
  EXPECT_EQ(padPointerSpeed(0.1f), 0.0f);
  EXPECT_GT(padPointerSpeed(0.2f), 0.0f);
  EXPECT_LT(padPointerSpeed(0.3f), 20.0f) << "a 15-pixel hand can be aimed at";
  EXPECT_FLOAT_EQ(padPointerSpeed(1.0f), 640.0f);
  for (int tenth = 2; tenth < 10; ++tenth)
    EXPECT_LT(padPointerSpeed(static_cast<float>(tenth) / 10), padPointerSpeed(static_cast<float>(tenth + 1) / 10));

  // Full deflection to the right for half a second from the middle: half the width further.
  Seen seen = play({moveMouse(100, 240), padAxis(PadAxis::LeftX, 1.0f, 20), padAxis(PadAxis::LeftX, 0, 500)}, 900);
  EXPECT_NEAR(seen.x, 420, 12);
  EXPECT_EQ(seen.y, 240);
  // Down and left at once, held until the edge: the pointer stops at the screen's corner.
  seen = play({moveMouse(100, 400), padAxis(PadAxis::LeftX, -1.0f, 20), padAxis(PadAxis::LeftY, 1.0f, 0)}, 950);
  EXPECT_EQ(seen.x, 0);
  EXPECT_EQ(seen.y, 479);
  // Inside the dead zone nothing moves.
  seen = play({moveMouse(300, 200), padAxis(PadAxis::LeftX, 0.1f, 20)}, 1000);
  EXPECT_EQ(seen.x, 300);
}

TEST_F(GamepadTest, TheJumpButtonsVisitThePlacesInReadingOrder) {
  const std::vector<FocusPlace> places = {at(500, 100), at(40, 100), at(40, 300), at(300, 20)};
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;
    struct {
      int x, y;
    } at;
  };
  const Case cases[] = {
      {"the first place after the pointer", join({{moveMouse(0, 0)}, padPress(PadButton::RightShoulder)}), {300, 20}},
      {"then left to right in a row",
       join({{moveMouse(300, 20)}, padPress(PadButton::RightShoulder), padPress(PadButton::RightShoulder)}),
       {500, 100}},
      {"past the last back to the first", join({{moveMouse(600, 400)}, padPress(PadButton::RightShoulder)}), {300, 20}},
      {"back from the middle", join({{moveMouse(40, 300)}, padPress(PadButton::LeftShoulder)}), {500, 100}},
      {"back from the first to the last", join({{moveMouse(0, 0)}, padPress(PadButton::LeftShoulder)}), {40, 300}},
      {"the right stick flicked right",
       join({{moveMouse(0, 0)},
             {padAxis(PadAxis::RightX, 0.9f), padAxis(PadAxis::RightX, 0.95f), padAxis(PadAxis::RightX, 0.0f)}}),
       {300, 20}},
      {"flicked twice, up then down",
       join({{moveMouse(300, 20)},
             {padAxis(PadAxis::RightY, -0.9f), padAxis(PadAxis::RightY, 0), padAxis(PadAxis::RightY, 0.9f),
              padAxis(PadAxis::RightY, 0)}}),
       {300, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.script);
    setFocusPlaces(places, false, {});
    Seen seen = watch(600);
    EXPECT_EQ(seen.x, c.at.x);
    EXPECT_EQ(seen.y, c.at.y);
  }
}

TEST_F(GamepadTest, BackPressesTheEndButtonAndDoesNothingWhereThereIsNone) {
  for (bool hasEnd : {true, false}) {
    SCOPED_TRACE(hasEnd);
    start(join({{moveMouse(200, 200)}, padPress(PadButton::Back)}));
    setFocusPlaces({at(10, 10)}, hasEnd, at(60, 470));
    Seen seen = watch(400);
    EXPECT_EQ(seen.x, hasEnd ? 60 : 200);
    EXPECT_EQ(seen.y, hasEnd ? 470 : 200);
    // A press the game sees even though the pad let go at once.
    EXPECT_EQ(seen.buttons, hasEnd ? (std::vector<int>{0, 1, 0}) : (std::vector<int>{0}));
  }
}

TEST_F(GamepadTest, PadsActAlikeAndOnePulledOutLetsGoOfItsButtons) {
  // Two pads hold A: the button stays down until the last lets go.
  Seen seen = play({padButton(PadButton::South, true, 20, 0), padButton(PadButton::South, true, 20, 1),
                    padButton(PadButton::South, false, 100, 0), padButton(PadButton::South, false, 100, 1)},
                   500);
  EXPECT_EQ(seen.buttons, (std::vector<int>{0, 1, 0}));

  // A pad pulled out while holding A and an arrow: the button is let go, the arrow stops.
  start({padButton(PadButton::South, true, 20, 2), padButton(PadButton::Up, true, 0, 2)});
  std::vector<int> keys;
  int buttons = -1;
  run([&] {
    while (clockMilliseconds() < 100) mouseDriver(3);
    padRemoved(2);
    while (clockMilliseconds() < 1500) {
      buttons = mouseDriver(3).bx;
      while (keyPressed()) keys.push_back(readKey());
    }
  });
  EXPECT_EQ(buttons, 0);
  EXPECT_EQ(keys, (std::vector<int>{ExtendedPrefix, ScanUp}));
}

TEST_F(GamepadTest, AnIdlePadWantsNoTicksAndAHeldOneAFramesWorth) {
  start({});
  run([] {
    EXPECT_EQ(padTickDue(), -1);
    padAxisChanged(0, PadAxis::LeftX, 0.05f);
    EXPECT_EQ(padTickDue(), -1) << "inside the dead zone";
    padAxisChanged(0, PadAxis::LeftX, 0.8f);
    EXPECT_EQ(padTickDue(), 16);
    padAxisChanged(0, PadAxis::LeftX, 0.0f);
    padButtonChanged(0, PadButton::Left, true);
    EXPECT_GT(padTickDue(), 400);
    EXPECT_LE(padTickDue(), 500);
    padButtonChanged(0, PadButton::Left, false);
    EXPECT_EQ(padTickDue(), -1);
  });
}

}  // namespace
