// x_readback.cpp -- the game window's pixels as the X server shows them, for the window probes.
#include "x_readback.h"

#include <X11/Xutil.h>

#include <cstdio>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/sdl/scaling.h"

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
      if (gx >= 0 && gy >= 0 && gx < ScreenWidth * n && gy < ScreenHeight * n)
        expected = palette[indexes[(gy / n) * ScreenWidth + gx / n]] & 0xFFFFFFu;
      uint32_t got = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
      if (got != expected && ++wrong <= 3)
        std::printf("  pixel %d,%d is %06x, %06x expected\n", x, y, static_cast<unsigned>(got),
                    static_cast<unsigned>(expected));
    }
  }
  XDestroyImage(image);
  return wrong == 0;
}
