// gamepad.cpp -- the pad's buttons and sticks as keys, the left mouse button and pointer motion.
#include "platform/input/gamepad.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/backend.h"
#include "platform/core/focus.h"
#include "platform/core/gamepad.h"
#include "platform/core/keyinput.h"
#include "platform/core/mouseinput.h"
#include "platform/input/focus.h"
#include "platform/input/keys.h"
#include "platform/video/graphics.h"

namespace {

constexpr int MaxPads = 8;
// A held arrow repeats as a held key does on the PC: after half a second, about 11 a second.
constexpr uint32_t RepeatDelay = 500;
constexpr uint32_t RepeatInterval = 91;
constexpr float DeadZone = 0.15f;
// The right stick jumps once it is pushed this far, and again only after coming back.
constexpr float FlickOn = 0.6f, FlickOff = 0.3f;
constexpr uint32_t MotionStep = 16;  // milliseconds: one display frame

struct PadState {
  std::array<std::array<bool, PadButtonCount>, MaxPads> down{};
  std::array<std::array<float, PadAxisCount>, MaxPads> axes{};
  std::array<int, PadButtonCount> held{};  // pads holding each button
  uint32_t repeatAt = 0;                   // when the held arrow repeats next
  int repeating = -1;                      // the arrow that repeats, -1 for none
  uint32_t lastMotion = 0;                 // backendClock() of the last pointer motion
  bool moving = false;                     // the left stick is out of its dead zone
  float pointerX = 0, pointerY = 0;        // the pointer with its fraction of a pixel
  bool flicked = false;                    // the right stick has jumped and not come back yet
};

PadState pad;

// What a button does, named: the game reads the pad as the keys and the mouse it already knows.
enum class PadAction : uint8_t {
  LeftMouseButton,  // held as long as the button
  Key,              // one key of its own
  HeldArrow,        // an extended key that repeats while the button is held
  EndButton,        // the screen's end button, which asks first
  JumpBack,         // the pointer to the previous place in reading order
  JumpOn,           // and to the next
};

struct PadBinding {
  PadAction action;
  uint8_t key = 0;  // the key of Key, the scan code of HeldArrow
};

// In the order of PadButton.
constexpr std::array<PadBinding, PadButtonCount> Bindings = {{
    {PadAction::LeftMouseButton},       // South
    {PadAction::Key, KeyEscape},        // East
    {PadAction::EndButton},             // Back
    {PadAction::Key, KeyEnter},         // Start
    {PadAction::JumpBack},              // LeftShoulder
    {PadAction::JumpOn},                // RightShoulder
    {PadAction::HeldArrow, ScanUp},     // Up
    {PadAction::HeldArrow, ScanDown},   // Down
    {PadAction::HeldArrow, ScanLeft},   // Left
    {PadAction::HeldArrow, ScanRight},  // Right
}};

const PadBinding& bindingOf(PadButton b) { return Bindings[static_cast<std::size_t>(b)]; }

float stick(PadAxis axis) {
  float strongest = 0;
  for (const auto& axes : pad.axes) {
    float v = axes[static_cast<int>(axis)];
    if (std::fabs(v) > std::fabs(strongest)) strongest = v;
  }
  return strongest;
}

void pressed(PadButton b) {
  const PadBinding& binding = bindingOf(b);
  switch (binding.action) {
    case PadAction::LeftMouseButton:
      mouseSetPadButtons(1);
      break;
    case PadAction::Key:
      keyboardPush(binding.key);
      break;
    case PadAction::EndButton:
      // The end button with its question, never the end itself.
      if (FocusPlace end; focusEndButton(&end)) {
        mouseMoveTo(end.centreX(), end.centreY(), true);
        mouseSetPadButtons(1);
        mouseSetPadButtons(0);
      }
      break;
    case PadAction::JumpBack:
      jumpPointer(-1);
      break;
    case PadAction::JumpOn:
      jumpPointer(1);
      break;
    case PadAction::HeldArrow:
      keyboardPushExtended(binding.key);
      pad.repeating = static_cast<int>(b);
      pad.repeatAt = backendClock() + RepeatDelay;
      break;
  }
}

void released(PadButton b) {
  if (bindingOf(b).action == PadAction::LeftMouseButton) mouseSetPadButtons(0);
  if (static_cast<int>(b) == pad.repeating) pad.repeating = -1;
}

void flick() {
  const float x = stick(PadAxis::RightX), y = stick(PadAxis::RightY);
  const float reach = std::max(std::fabs(x), std::fabs(y));
  if (pad.flicked) {
    pad.flicked = reach > FlickOff;
    return;
  }
  if (reach < FlickOn) return;
  pad.flicked = true;
  jumpPointer((std::fabs(x) >= std::fabs(y) ? x : y) > 0 ? 1 : -1);
}

}  // namespace

void gamepadReset() { pad = PadState{}; }

float padPointerSpeed(float deflection) {
  const float d = std::clamp(deflection, 0.0f, 1.0f);
  if (d <= DeadZone) return 0;
  const float t = (d - DeadZone) / (1 - DeadZone);
  // Slow near the dead zone for aiming at a 15-pixel hand, the whole width a second at the end.
  return static_cast<float>(ScreenWidth) * t * t;
}

void padButtonChanged(int number, PadButton button, bool down) {
  if (number < 0 || number >= MaxPads) return;
  const int b = static_cast<int>(button);
  bool& was = pad.down[static_cast<std::size_t>(number)][static_cast<std::size_t>(b)];
  if (was == down) return;
  was = down;
  int& holders = pad.held[static_cast<std::size_t>(b)];
  holders += down ? 1 : -1;
  // Two pads on one button act as one: the first press and the last release count.
  if (down && holders == 1) pressed(button);
  if (!down && holders == 0) released(button);
}

void padAxisChanged(int number, PadAxis axis, float value) {
  if (number < 0 || number >= MaxPads) return;
  padTick();
  pad.axes[static_cast<std::size_t>(number)][static_cast<std::size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
  if (axis == PadAxis::RightX || axis == PadAxis::RightY) flick();
  const bool moving = padPointerSpeed(std::hypot(stick(PadAxis::LeftX), stick(PadAxis::LeftY))) > 0;
  if (moving && !pad.moving) {
    int x = 0, y = 0;
    mousePosition(&x, &y);
    pad.pointerX = static_cast<float>(x);
    pad.pointerY = static_cast<float>(y);
    pad.lastMotion = backendClock();
  }
  if (!moving && pad.moving) {
    int x = 0, y = 0;
    mousePosition(&x, &y);
    mouseMoveTo(x, y, true);
  }
  pad.moving = moving;
}

void padRemoved(int number) {
  if (number < 0 || number >= MaxPads) return;
  for (int b = 0; b < PadButtonCount; ++b) padButtonChanged(number, static_cast<PadButton>(b), false);
  for (int a = 0; a < PadAxisCount; ++a) padAxisChanged(number, static_cast<PadAxis>(a), 0);
}

void padTick() {
  const uint32_t now = backendClock();
  if (pad.repeating >= 0 && static_cast<int32_t>(now - pad.repeatAt) >= 0) {
    keyboardPushExtended(bindingOf(static_cast<PadButton>(pad.repeating)).key);
    pad.repeatAt = now + RepeatInterval;
  }
  if (!pad.moving) return;
  const float x = stick(PadAxis::LeftX), y = stick(PadAxis::LeftY);
  const float length = std::hypot(x, y);
  const float seconds = static_cast<float>(now - pad.lastMotion) / 1000.0f;
  pad.lastMotion = now;
  if (length <= 0 || seconds <= 0) return;
  const float step = padPointerSpeed(length) * seconds / length;
  pad.pointerX = std::clamp(pad.pointerX + x * step, 0.0f, static_cast<float>(ScreenWidth - 1));
  pad.pointerY = std::clamp(pad.pointerY + y * step, 0.0f, static_cast<float>(ScreenHeight - 1));
  int cx = 0, cy = 0;
  mousePosition(&cx, &cy);
  const int nx = static_cast<int>(std::lround(pad.pointerX)), ny = static_cast<int>(std::lround(pad.pointerY));
  if (nx != cx || ny != cy) mouseMoveTo(nx, ny, false);
}

int padTickDue() {
  const uint32_t now = backendClock();
  int due = -1;
  if (pad.repeating >= 0) due = std::max(0, static_cast<int>(static_cast<int32_t>(pad.repeatAt - now)));
  if (pad.moving) due = due < 0 ? static_cast<int>(MotionStep) : std::min(due, static_cast<int>(MotionStep));
  return due;
}
