// mouse.h -- the mouse driver's calls.
#pragma once

#include <cstdint>

// Mouse driver: functions 0 reset, 1 show, 2 hide the driver's pointer, 3 position and buttons.
struct MouseRegisters {
  uint16_t ax, bx, cx, dx;
};
MouseRegisters mouseDriver(uint16_t function);
