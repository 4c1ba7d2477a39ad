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
  int pads = 0;          // pads connected: their pointer is the game's cursor, drawn by the game
};
extern WebInputState webInput;

// display.cpp
// Shows the newest frame on the canvas if it changed (or force); unless forced at most once per
// PresentInterval. True when it presented.
constexpr uint32_t PresentInterval = 8;
bool presentFrame(bool force);
// A changed frame is waiting for its turn.
bool framePending();
// The last picture on the canvas, the text screen's text on the page and the end of the game there.
void showEndPage(int code);

// pointer.cpp
// Tells the page whether the canvas's pointer carries the cursor picture, where that changed.
void applyPointer();
