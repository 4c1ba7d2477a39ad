// scaling.h -- where the 640x480 picture sits in a window, and which game pixel lies under the pointer.
// Pure arithmetic without SDL, so the tests can check it at every size.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

// The picture inside a drawable area: a whole-number enlargement, centred, the rest letterbox.
struct PictureRect {
  int x, y;      // top-left corner in drawable pixels
  int width;     // ScreenWidth * factor
  int height;    // ScreenHeight * factor
  int factor;    // at least 1, even when the area is smaller than the picture
};

// Largest whole factor at which 640x480 fits into an area (at least 1).
int wholeFactor(int areaWidth, int areaHeight);
PictureRect pictureRect(int drawableWidth, int drawableHeight);

// A window position in window coordinates (points on HiDPI screens) to drawable pixels.
struct DrawablePoint {
  int x, y;
};
DrawablePoint drawablePointOf(int windowX, int windowY, int windowWidth, int windowHeight,
                              int drawableWidth, int drawableHeight);
bool insidePicture(const PictureRect& rect, DrawablePoint point);

// The game pixel under a window position, clamped to 0..639 x 0..479.
struct GamePoint {
  int x, y;
};
GamePoint gamePixelAt(int windowX, int windowY, int windowWidth, int windowHeight, int drawableWidth,
                      int drawableHeight);

// 6-bit DAC intensity to 8 bits.
constexpr uint8_t expandIntensity(uint8_t v) { return static_cast<uint8_t>((v > 63 ? 63 : v) * 255 / 63); }
// The 256 DAC registers as 0xAARRGGBB.
void paletteToArgb(const DacColour* dac, uint32_t* argb);
// One row after another of palette indexes into 0xAARRGGBB pixels; pitch in pixels.
void convertPixels(const uint8_t* indexes, const uint32_t* argbPalette, uint32_t* out, int outPitch);
