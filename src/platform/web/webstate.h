// webstate.h -- the browser backend's shared state; only the files of this folder include it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/video/graphics.h"

struct WebDisplayState {
  bool canvas = false;            // the page has its canvas and the game opened it
  std::vector<uint8_t> shown;     // the frame on the canvas, to find the rows that changed
  DacColour shownDac[256]{};      // and its colours
  std::vector<uint32_t> rgba;     // 640x480 RGBA pixels (bytes in that order) the canvas is filled from
  uint32_t presentedVersion = 0;  // displayFrame().version of the frame on the canvas
  bool presentPending = true;     // the canvas needs a present whatever the version says
  uint32_t lastPresent = 0;       // backendClock() of the last present
};
extern WebDisplayState webDisplay;

struct WebInputState {
  int x = 0, y = 0;      // pointer position in game pixels, unclamped
  uint16_t buttons = 0;  // bit 0 left, 1 right, 2 middle
};
extern WebInputState webInput;
