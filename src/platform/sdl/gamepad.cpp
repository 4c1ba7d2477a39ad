// gamepad.cpp -- SDL's game controllers into the pad of the platform core, and the host pointer
// moved where the pad moved the game's.
#include <SDL.h>

#include "platform/backend.h"
#include "platform/gamepad.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/sdlstate.h"

void backendPointerMoved(int x, int y) {
  if (sdlWindow.window == nullptr) return;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  windowSize(&ww, &wh);
  drawableSize(&dw, &dh);
  const PictureRect picture = pictureRect(dw, dh);
  // The middle of the game pixel, in window coordinates: the host pointer then lies on it.
  const double toWindow = dw > 0 ? static_cast<double>(ww) / dw : 1.0;
  const int wx = static_cast<int>((picture.x + (x + 0.5) * picture.factor) * toWindow);
  const int wy = static_cast<int>((picture.y + (y + 0.5) * picture.factor) * toWindow);
  sdlInput.windowX = wx;
  sdlInput.windowY = wy;
  SDL_WarpMouseInWindow(sdlWindow.window, wx, wy);
}
