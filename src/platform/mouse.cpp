// mouse.cpp -- the mouse driver's functions over the pointer state the backend reports.
#include "platform/mouse.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/core.h"
#include "platform/graphics.h"

namespace {

constexpr uint16_t DriverPresent = 0xFFFF;
constexpr uint16_t ButtonCount = 3;

struct MouseDriverState {
  uint16_t x = 0, y = 0;  // pointer position in screen pixels
  uint16_t buttons = 0;   // bit 0 left, bit 1 right, bit 2 middle
  uint16_t fresh = 0;     // buttons pressed since the last poll, held or not
  uint16_t young = 0;     // buttons whose press the last poll was the first to report
  bool polling = false;   // inside the backend poll of function 3
};

MouseDriverState mouse;

}  // namespace

void mouseSetState(int x, int y, uint16_t buttons) {
  mouse.x = static_cast<uint16_t>(std::clamp(x, 0, ScreenWidth - 1));
  mouse.y = static_cast<uint16_t>(std::clamp(y, 0, ScreenHeight - 1));
  mouse.fresh |= static_cast<uint16_t>(buttons & ~mouse.buttons);
  mouse.buttons = buttons;
}

bool mousePollActive() { return mouse.polling; }

void mouseReset() { mouse = {}; }

MouseRegisters mouseDriver(uint16_t function) {
  switch (function) {
    case 0:
      // The pointer is the host's: a reset keeps where it is.
      return {DriverPresent, ButtonCount, mouse.x, mouse.y};
    case 3:
      mouse.polling = true;
      backendPoll();
      mouse.polling = false;
      serviceQuitRequest();
      {
        // The game reads the buttons' state, not their events, so a tap released before
        // this poll would never happen for it. Every press reads as down at two polls at
        // least: the main loop reads the mouse twice a pass, the side panels after the first
        // poll and the command bar and door buttons after the second.
        uint16_t seen = mouse.buttons | mouse.fresh | mouse.young;
        mouse.young = mouse.fresh;
        mouse.fresh = 0;
        return {function, seen, mouse.x, mouse.y};
      }
    default:
      return {function, 0, 0, 0};
  }
}
