// mouseinput.cpp -- the pointer and buttons the host and the pad report, as the driver hands them out.
#include "platform/core/mouseinput.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/video/graphics.h"

namespace {

struct MouseInputState {
  uint16_t x = 0, y = 0;  // pointer position in screen pixels
  uint16_t buttons = 0;   // bit 0 left, bit 1 right, bit 2 middle: the host's and the pad's
  uint16_t host = 0;      // the host mouse's buttons
  uint16_t pad = 0;       // the buttons a game controller holds
  uint16_t fresh = 0;     // buttons pressed since the last poll, held or not
  uint16_t young = 0;     // buttons whose press the last poll was the first to report
  uint32_t moves = 0;     // the host's and the stick's moves of the pointer
};

MouseInputState mouse;

void setButtons(uint16_t buttons) {
  mouse.fresh |= static_cast<uint16_t>(buttons & ~mouse.buttons);
  mouse.buttons = buttons;
}

}  // namespace

void mouseSetState(int x, int y, uint16_t buttons) {
  const auto nx = static_cast<uint16_t>(std::clamp(x, 0, ScreenWidth - 1));
  const auto ny = static_cast<uint16_t>(std::clamp(y, 0, ScreenHeight - 1));
  if (nx != mouse.x || ny != mouse.y) ++mouse.moves;
  mouse.x = nx;
  mouse.y = ny;
  mouse.host = buttons;
  setButtons(mouse.host | mouse.pad);
}

void mouseSetPadButtons(uint16_t buttons) {
  mouse.pad = buttons;
  setButtons(mouse.host | mouse.pad);
}

void mouseMoveTo(int x, int y, bool resting) {
  mouse.x = static_cast<uint16_t>(std::clamp(x, 0, ScreenWidth - 1));
  mouse.y = static_cast<uint16_t>(std::clamp(y, 0, ScreenHeight - 1));
  // The stick's steps are the player's own moves; a jump comes to rest at once.
  if (!resting) ++mouse.moves;
  backendPointerMoved(mouse.x, mouse.y, resting);
}

void mouseTap(int x, int y) {
  mouseMoveTo(x, y, true);
  mouse.fresh |= 1;
}

uint32_t mouseMoves() { return mouse.moves; }

void mousePosition(int* x, int* y) {
  *x = mouse.x;
  *y = mouse.y;
}

uint16_t takeMouseButtons() {
  // The game reads the buttons' state, not their events, so a tap released before
  // this poll would never happen for it. Every press reads as down at two polls at
  // least: the main loop reads the mouse twice a pass, the side panels after the first
  // poll and the command bar and door buttons after the second.
  uint16_t seen = mouse.buttons | mouse.fresh | mouse.young;
  mouse.young = mouse.fresh;
  mouse.fresh = 0;
  return seen;
}

void mouseInputReset() { mouse = {}; }
