// scaling.cpp -- whole-number scaling and letterboxing of the picture, pointer mapping, DAC colours.
#include "platform/sdl/scaling.h"

#include <algorithm>

int wholeFactor(int areaWidth, int areaHeight) {
  int factor = std::min(areaWidth / ScreenWidth, areaHeight / ScreenHeight);
  return std::max(factor, 1);
}

PictureRect pictureRect(int drawableWidth, int drawableHeight) {
  PictureRect r{};
  r.factor = wholeFactor(drawableWidth, drawableHeight);
  r.width = ScreenWidth * r.factor;
  r.height = ScreenHeight * r.factor;
  // A window smaller than the picture shows its top-left part rather than a negative offset.
  r.x = std::max(0, (drawableWidth - r.width) / 2);
  r.y = std::max(0, (drawableHeight - r.height) / 2);
  return r;
}

DrawablePoint drawablePointOf(int windowX, int windowY, int windowWidth, int windowHeight,
                              int drawableWidth, int drawableHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {windowX, windowY};
  // Widen before multiplying: 4K drawables times large coordinates stay well inside 64 bits.
  auto scale = [](int v, int from, int to) {
    return static_cast<int>(static_cast<int64_t>(v) * to / from);
  };
  return {scale(windowX, windowWidth, drawableWidth), scale(windowY, windowHeight, drawableHeight)};
}

bool insidePicture(const PictureRect& rect, DrawablePoint p) {
  return p.x >= rect.x && p.y >= rect.y && p.x < rect.x + rect.width && p.y < rect.y + rect.height;
}

GamePoint gamePixelAt(int windowX, int windowY, int windowWidth, int windowHeight, int drawableWidth,
                      int drawableHeight) {
  PictureRect rect = pictureRect(drawableWidth, drawableHeight);
  DrawablePoint p =
      drawablePointOf(windowX, windowY, windowWidth, windowHeight, drawableWidth, drawableHeight);
  // Floor division: a point left of the picture must not round towards pixel 0 from both sides.
  auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  int x = floorDiv(p.x - rect.x, rect.factor);
  int y = floorDiv(p.y - rect.y, rect.factor);
  return {std::clamp(x, 0, ScreenWidth - 1), std::clamp(y, 0, ScreenHeight - 1)};
}

void paletteToArgb(const DacColour* dac, uint32_t* argb) {
  for (int i = 0; i < 256; ++i) {
    argb[i] = 0xFF000000u | uint32_t{expandIntensity(dac[i].red)} << 16 |
              uint32_t{expandIntensity(dac[i].green)} << 8 | expandIntensity(dac[i].blue);
  }
}

void convertPixels(const uint8_t* indexes, const uint32_t* argbPalette, uint32_t* out, int outPitch) {
  for (int y = 0; y < ScreenHeight; ++y) {
    const uint8_t* src = indexes + y * ScreenWidth;
    uint32_t* dst = out + y * outPitch;
    for (int x = 0; x < ScreenWidth; ++x) dst[x] = argbPalette[src[x]];
  }
}
