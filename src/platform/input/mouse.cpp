// mouse.cpp -- the mouse driver's functions over the pointer state the backend reports.
#include "platform/input/mouse.h"

#include "platform/core/hostpoll.h"
#include "platform/core/mouseinput.h"

namespace {

constexpr uint16_t DriverPresent = 0xFFFF;
constexpr uint16_t ButtonCount = 3;

}  // namespace

MouseRegisters mouseDriver(uint16_t function) {
  int x = 0, y = 0;
  switch (function) {
    case 0:
      // The pointer is the host's: a reset keeps where it is.
      mousePosition(&x, &y);
      return {DriverPresent, ButtonCount, static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
    case 3: {
      pollHost(HostPollReader::Mouse);
      uint16_t seen = takeMouseButtons();
      mousePosition(&x, &y);
      return {function, seen, static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
    }
    default:
      return {function, 0, 0, 0};
  }
}
