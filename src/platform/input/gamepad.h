// gamepad.h -- a game controller as a third way to play: its buttons and sticks become the keys
// and the mouse the game already reads. Backends report what any pad does; every pad acts alike.
#pragma once

#include <cstdint>

enum class PadButton : uint8_t { South, East, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right };
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY };
constexpr int PadButtonCount = 10;
constexpr int PadAxisCount = 4;

// The places the shoulders jump to and the end button Back presses are the keyboard's focus
// places (platform/focus.h): one list and one order for both.

// From the backends: a button of pad `pad` went down or up; a stick's axis moved (-1 to 1, right
// and down positive); a pad went away.
void padButtonChanged(int pad, PadButton button, bool down);
void padAxisChanged(int pad, PadAxis axis, float value);
void padRemoved(int pad);
// Works the held arrows' repeats and the stick's pointer motion up to now; called at every poll.
void padTick();
// Milliseconds until the pad wants its next tick (a held arrow, a deflected stick), -1 for never:
// a poll may sleep that long at most.
int padTickDue();

// The pointer's speed for a stick deflection of 0 to 1, in game pixels a second: nothing inside
// the dead zone, a gentle curve above it, the width of the screen a second at full deflection.
float padPointerSpeed(float deflection);
