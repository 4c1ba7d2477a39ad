// mouse.cpp -- the mouse driver's functions over the pointer state the backend reports.
#include "platform/input/mouse.h"

#include "platform/backend.h"
#include "platform/core/machine.h"
#include "platform/core/mouse.h"
#include "platform/core/mouseinput.h"
#include "platform/input/gamepad.h"

namespace {

constexpr uint16_t DriverPresent = 0xFFFF;
constexpr uint16_t ButtonCount = 3;

bool polling = false;  // inside the backend poll of function 3

}  // namespace

bool mousePollActive() { return polling; }

void mouseReset() { polling = false; }

MouseRegisters mouseDriver(uint16_t function) {
  int x = 0, y = 0;
  switch (function) {
    case 0:
      // The pointer is the host's: a reset keeps where it is.
      mousePosition(&x, &y);
      return {DriverPresent, ButtonCount, static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
    case 3: {
      polling = true;
      backendPoll();
      padTick();
      polling = false;
      serviceQuitRequest();
      serviceKeepRequest();
      uint16_t seen = takeMouseButtons();
      mousePosition(&x, &y);
      return {function, seen, static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
    }
    default:
      return {function, 0, 0, 0};
  }
}
