// scaling.h -- where the 640x480 picture sits in a window, and which game pixel lies under the pointer.
// Pure arithmetic without SDL, so the tests can check it at every size.
#pragma once

#include <cstdint>

#include "platform/video/graphics.h"

// The picture inside a drawable area: a whole-number enlargement, centred, the rest letterbox.
struct PictureRect {
  int x, y;    // top-left corner in drawable pixels
  int width;   // ScreenWidth * factor
  int height;  // ScreenHeight * factor
  int factor;  // at least 1, even when the area is smaller than the picture
};

// Largest whole factor at which 640x480 fits into an area (at least 1).
int wholeFactor(int areaWidth, int areaHeight);
PictureRect pictureRect(int drawableWidth, int drawableHeight);

// A window position in window coordinates (points on HiDPI screens) to drawable pixels.
struct DrawablePoint {
  int x, y;
};
DrawablePoint drawablePointOf(int windowX, int windowY, int windowWidth, int windowHeight, int drawableWidth,
                              int drawableHeight);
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

// A rectangle of game pixels.
using GameRect = DrawnArea;
// Writes one area of the frame, enlarged, into 32-bit pixels of a drawable whose picture sits at
// `picture`; whatever would fall outside the drawable's width and height is left out.
void scaleArea(const uint8_t* indexes, const uint32_t* argbPalette, GameRect area, const PictureRect& picture,
               uint32_t* out, int outPitch, int outWidth, int outHeight);
// The whole drawable: black letterbox and the enlarged picture.
void scaleFrame(const uint8_t* indexes, const uint32_t* argbPalette, uint32_t* out, int outPitch, int outWidth,
                int outHeight);
// The smallest rectangle inside `area` that holds every pixel where two frames differ there; empty
// (width 0) where they are alike.
GameRect changedWithin(const uint8_t* shown, const uint8_t* now, GameRect area);
// Joins each area to the one before it where both span the same columns and it begins on the row
// after the other ends (a drawing taller than a band comes as one box per band). The areas must be
// in order from top to bottom; returns how many are left, the same pixels as before.
int joinAreas(GameRect* areas, int count);
// Where a game area lands in the drawable, cut to it; empty (width 0) when it lies outside.
GameRect drawableArea(GameRect area, const PictureRect& picture, int outWidth, int outHeight);
