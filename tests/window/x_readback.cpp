// x_readback.cpp -- the game window's pixels as the X server shows them, for the window probes.
#include "x_readback.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstdio>

#include "platform/core/platformreset.h"
#include "platform/core/textscreen.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/windowstate.h"
#include "platform/video/graphics.h"

// Checks the picture on screen against the picture in memory. openPatternWindow opens the
// graphics, sets the palette, draws a pattern and hands back the X display and window that
// shownAsBlocks needs. shownAsBlocks fetches the window's image and works out each expected pixel
// from displayFrame and its palette, so the window must already show the current frame when it is
// called.
bool shownAsBlocks(Display* display, Window window, int width, int height, int n, int ox, int oy) {
  XSync(display, False);
  XImage* image =
      XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  uint32_t palette[256];
  const DisplayFrame frame = displayFrame();
  paletteToArgb(frame.dac, palette);
  const uint8_t* indexes = frame.pixels;
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int gx = x - ox, gy = y - oy;
      uint32_t expected = 0;
      // The sign tests come first because division rounds towards zero: with n = 2, gx = -1 would
      // give column 0. Inside, gx = 3 gives column 1.
      if (gx >= 0 && gy >= 0 && gx < ScreenWidth * n && gy < ScreenHeight * n)
        expected = palette[indexes[(gy / n) * ScreenWidth + gx / n]] & 0xFFFFFFu;
      uint32_t got = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
      // wrong goes up only on a mismatch, and keeps counting after the third, the last one
      // printed.
      if (got != expected && ++wrong <= 3)
        std::printf("  pixel %d,%d is %06x, %06x expected\n", x, y, static_cast<unsigned>(got),
                    static_cast<unsigned>(expected));
    }
  }
  XDestroyImage(image);
  return wrong == 0;
}

bool openPatternWindow(Display*& display, Window& window) {
  platformReset(1 << 20);
  if (openGraphics(installDriver("VGAVESA"), 2, "GRAPH") != 0) {
    std::printf("FAIL: no graphics\n");
    return false;
  }
  // The second component separates entries that share i % 64: entry 1 gets 1, 0, 62 and entry 65
  // gets 1, 16, 62.
  for (int i = 0; i < 256; ++i)
    writeDacRegister(static_cast<uint8_t>(i), static_cast<uint8_t>(i % 64), static_cast<uint8_t>((i / 4) % 64),
                     static_cast<uint8_t>(63 - i % 64));
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      putPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint8_t>(x * 7 + y * 13));

  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version filled in beforehand and fails without it.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(sdlWindow.window, &info) || info.subsystem != SDL_SYSWM_X11) {
    std::printf("FAIL: not an X11 window\n");
    return false;
  }
  display = info.info.x11.display;
  window = info.info.x11.window;
  return true;
}
