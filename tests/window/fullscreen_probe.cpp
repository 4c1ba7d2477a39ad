// fullscreen_probe.cpp -- Alt+Enter's fullscreen as the X server shows it: granted by a window
// manager, or refused without one, the picture always fits the size the window really has,
// enlarged by a whole number and centred, and the pointer maps to the game pixel under it.
// Usage: fullscreen_probe [--window-manager]; in the game directory, on a virtual display.
#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/input/mouse.h"
#include "platform/sdl/present.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/window.h"
#include "platform/video/graphics.h"
#include "x_readback.h"

namespace {

int failures = 0;

void check(bool ok, const char* what, const char* when) {
  std::printf("%s: %s, %s\n", ok ? "ok" : "FAIL", what, when);
  if (!ok) ++failures;
}

struct Size {
  int width, height;
  bool operator==(const Size&) const = default;
};

Size realSize(Display* display, Window window) {
  XWindowAttributes a;
  XGetWindowAttributes(display, window, &a);
  return {a.width, a.height};
}

// Polls until the X server's size of the window has stood still for half a second (a window
// manager answers a fullscreen request in its own time), at most five seconds.
Size settle(Display* display, Window window) {
  Size last = realSize(display, window);
  uint32_t since = SDL_GetTicks();
  for (uint32_t start = SDL_GetTicks(); SDL_GetTicks() - start < 5000;) {
    backendPoll();
    SDL_Delay(5);
    Size now = realSize(display, window);
    if (!(now == last)) {
      last = now;
      since = SDL_GetTicks();
    } else if (SDL_GetTicks() - since > 500) {
      break;
    }
  }
  return last;
}

// The X pointer at a window position; true when the mouse driver then reports (gx, gy).
bool pointerMapsTo(Display* display, Window window, int wx, int wy, int gx, int gy) {
  XWarpPointer(display, None, window, 0, 0, 0, 0, wx, wy);
  XFlush(display);
  MouseRegisters r{};
  for (int i = 0; i < 200; ++i) {
    r = mouseDriver(3);
    if (r.cx == gx && r.dx == gy) return true;
    SDL_Delay(2);
  }
  std::printf("  at %d,%d the driver says %d,%d, %d,%d expected\n", wx, wy, r.cx, r.dx, gx, gy);
  return false;
}

// The picture and the pointer at the window's real size.
void checkShown(Display* display, Window window, Size size, const char* when) {
  presentFrame(true);
  const int n = wholeFactor(size.width, size.height);
  const int ox = (size.width - ScreenWidth * n) / 2, oy = (size.height - ScreenHeight * n) / 2;
  std::printf("  the window is %dx%d: %dx at %d,%d\n", size.width, size.height, n, ox, oy);
  check(shownAsBlocks(display, window, size.width, size.height, n, ox, oy),
        "the picture fills the real window, whole-number scaled and centred", when);
  bool mapped = pointerMapsTo(display, window, ox + 320 * n, oy + 240 * n, 320, 240) &&
                pointerMapsTo(display, window, ox + n * 640 - 1, oy + n * 480 - 1, 639, 479) &&
                pointerMapsTo(display, window, ox, oy, 0, 0);
  check(mapped, "the pointer maps to the game pixel under it", when);
}

}  // namespace

int main(int argc, char** argv) {
  const bool windowManager = argc > 1 && std::strcmp(argv[1], "--window-manager") == 0;
  Display* display = nullptr;
  Window window = 0;
  if (!openPatternWindow(display, window)) return 1;
  const Size screen{DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};

  const Size windowed = settle(display, window);
  checkShown(display, window, windowed, "in the window");

  toggleFullscreen();
  const Size full = settle(display, window);
  if (windowManager)
    check(full == screen, "the window manager grants the whole screen", "in fullscreen");
  else
    std::printf("  without a window manager the window stays %dx%d\n", full.width, full.height);
  checkShown(display, window, full, "in fullscreen");

  toggleFullscreen();
  const Size back = settle(display, window);
  check(back == windowed, "the window has its size again", "back from fullscreen");
  checkShown(display, window, back, "back from fullscreen");

  closeGraphics();
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
