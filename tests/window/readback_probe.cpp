// readback_probe.cpp -- what the X server shows of the game's window, read back at 1x, 2x and 3x:
// every game pixel an N x N block of its colour and the letterbox black, after a whole present
// and after a present of the changed areas only; and the pointer, moved by the X server, at the
// game pixel under it. Runs in the game directory, on a virtual display large enough for 3x.
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

#include "platform/backend.h"
#include "platform/input/mouse.h"
#include "platform/sdl/present.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/windowsize.h"
#include "platform/sdl/windowstate.h"
#include "platform/video/graphics.h"
#include "x_readback.h"

namespace {

int failures = 0;

void check(bool ok, const char* what, int factor) {
  std::printf("%s: %s at %dx\n", ok ? "ok" : "FAIL", what, factor);
  if (!ok) ++failures;
}

// Polls until the window's surface has the wanted size and no present is outstanding.
bool settle(int width, int height) {
  for (int i = 0; i < 400; ++i) {
    backendPoll();
    int w = 0, h = 0;
    drawableSize(&w, &h);
    if (w == width && h == height && i > 20) return true;
    SDL_Delay(5);
  }
  return false;
}

// Moves the X pointer to a window position; true when the mouse driver then reports the game
// pixel (gx, gy) and the host pointer is shown exactly over the letterbox.
bool pointerMapsTo(int wx, int wy, int gx, int gy, bool overLetterbox) {
  SDL_WarpMouseInWindow(sdlWindow.window, wx, wy);
  MouseRegisters r{};
  for (int i = 0; i < 200; ++i) {
    r = mouseDriver(3);
    if (r.cx == gx && r.dx == gy && sdlWindow.pointerShown == overLetterbox) return true;
    SDL_Delay(2);
  }
  std::printf("  at %d,%d the driver says %d,%d (pointer %s), %d,%d expected\n", wx, wy, r.cx, r.dx,
              sdlWindow.pointerShown ? "shown" : "hidden", gx, gy);
  return false;
}

}  // namespace

int main(int, char**) {
  Display* display = nullptr;
  Window window = 0;
  if (!openPatternWindow(display, window)) return 1;
  SDL_SetWindowPosition(sdlWindow.window, 0, 0);

  for (int n = 1; n <= 3; ++n) {
    // Odd extra room: the picture sits off the edges on both axes, with letterbox all round.
    const int width = ScreenWidth * n + 10, height = ScreenHeight * n + 6;
    SDL_SetWindowSize(sdlWindow.window, width, height);
    check(settle(width, height), "the window took its new size", n);
    presentFrame(true);
    check(shownAsBlocks(display, window, width, height, n, 5, 3), "whole present shows N x N blocks", n);

    // A few changes, spread over several bands, sent as changed areas only.
    setFill(static_cast<uint8_t>(200 + n));
    drawBar(0, 0, 20, 10);
    drawBar(300, 200, 420, 260);
    putPixel(639, 479, 17);
    putPixel(2, 470, 99);
    settle(width, height);
    bool partial = !sdlWindow.presentPending;
    presentFrame(true);
    check(partial, "the next present sends changed areas only", n);
    check(shownAsBlocks(display, window, width, height, n, 5, 3), "changed areas show N x N blocks", n);

    bool mapped = pointerMapsTo(5, 3, 0, 0, false) && pointerMapsTo(5 + n * 100 + n - 1, 3 + n * 50, 100, 50, false) &&
                  pointerMapsTo(5 + n * 100 + n, 3 + n * 50 - 1, 101, 49, false) &&
                  pointerMapsTo(4 + n * 640, 2 + n * 480, 639, 479, false) &&
                  pointerMapsTo(2, 200, 0, (200 - 3) / n, true) && pointerMapsTo(width - 1, height - 1, 639, 479, true);
    check(mapped, "the pointer maps to the game pixel under it, clamped over the letterbox", n);
  }
  closeGraphics();
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
