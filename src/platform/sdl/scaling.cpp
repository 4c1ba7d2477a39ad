// scaling.cpp -- whole-number scaling and letterboxing of the picture, pointer mapping, DAC colours.
#include "platform/sdl/scaling.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

DrawablePoint drawablePointOf(int windowX, int windowY, int windowWidth, int windowHeight, int drawableWidth,
                              int drawableHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {windowX, windowY};
  // Widen before multiplying: 4K drawables times large coordinates stay well inside 64 bits.
  auto scale = [](int v, int from, int to) { return static_cast<int>(static_cast<int64_t>(v) * to / from); };
  return {scale(windowX, windowWidth, drawableWidth), scale(windowY, windowHeight, drawableHeight)};
}

bool insidePicture(const PictureRect& rect, DrawablePoint p) {
  return p.x >= rect.x && p.y >= rect.y && p.x < rect.x + rect.width && p.y < rect.y + rect.height;
}

GamePoint gamePixelAt(int windowX, int windowY, int windowWidth, int windowHeight, int drawableWidth,
                      int drawableHeight) {
  PictureRect rect = pictureRect(drawableWidth, drawableHeight);
  DrawablePoint p = drawablePointOf(windowX, windowY, windowWidth, windowHeight, drawableWidth, drawableHeight);
  // Floor division: a point left of the picture must not round towards pixel 0 from both sides.
  auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  int x = floorDiv(p.x - rect.x, rect.factor);
  int y = floorDiv(p.y - rect.y, rect.factor);
  return {std::clamp(x, 0, ScreenWidth - 1), std::clamp(y, 0, ScreenHeight - 1)};
}

void paletteToArgb(const DacColour* dac, uint32_t* argb) {
  for (int i = 0; i < 256; ++i) {
    argb[i] = 0xFF000000u | uint32_t{expandIntensity(dac[i].red)} << 16 | uint32_t{expandIntensity(dac[i].green)} << 8 |
              expandIntensity(dac[i].blue);
  }
}

void convertPixels(const uint8_t* indexes, const uint32_t* argbPalette, uint32_t* out, int outPitch) {
  for (int y = 0; y < ScreenHeight; ++y) {
    const uint8_t* src = indexes + y * ScreenWidth;
    uint32_t* dst = out + y * outPitch;
    for (int x = 0; x < ScreenWidth; ++x) dst[x] = argbPalette[src[x]];
  }
}

GameRect drawableArea(GameRect area, const PictureRect& picture, int outWidth, int outHeight) {
  int x1 = std::max(0, picture.x + area.x * picture.factor);
  int y1 = std::max(0, picture.y + area.y * picture.factor);
  int x2 = std::min(outWidth, picture.x + (area.x + area.width) * picture.factor);
  int y2 = std::min(outHeight, picture.y + (area.y + area.height) * picture.factor);
  if (x2 <= x1 || y2 <= y1) return {x1, y1, 0, 0};
  return {x1, y1, x2 - x1, y2 - y1};
}

GameRect changedWithin(const uint8_t* shown, const uint8_t* now, GameRect area) {
  int left = area.x + area.width, right = area.x - 1, top = -1, bottom = -1;
  for (int y = area.y; y < area.y + area.height; ++y) {
    const uint8_t* a = shown + y * ScreenWidth;
    const uint8_t* b = now + y * ScreenWidth;
    if (std::memcmp(a + area.x, b + area.x, static_cast<size_t>(area.width)) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int l = area.x;
    while (a[l] == b[l]) ++l;
    int r = area.x + area.width - 1;
    while (a[r] == b[r]) --r;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  if (top < 0) return {area.x, area.y, 0, 0};
  return {left, top, right - left + 1, bottom - top + 1};
}

int joinAreas(GameRect* areas, int count) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const GameRect a = areas[i];
    GameRect* last = kept > 0 ? &areas[kept - 1] : nullptr;
    if (last != nullptr && a.x == last->x && a.width == last->width && a.y == last->y + last->height)
      last->height += a.height;
    else
      areas[kept++] = a;
  }
  return kept;
}

namespace {

// One drawable row from the converted line. The surface was last read by the X server, a frame or
// more ago, and is far from the caches: streaming stores skip reading every line of it in first.
void copyRow(uint32_t* to, const uint32_t* line, int width) {
#if defined(__SSE2__)
  int i = 0;
  for (; i < width && (reinterpret_cast<std::uintptr_t>(to + i) & 15) != 0; ++i) to[i] = line[i];
  for (; i + 4 <= width; i += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i)));
  for (; i < width; ++i) to[i] = line[i];
#else
  std::memcpy(to, line, static_cast<size_t>(width) * 4);
#endif
}

}  // namespace

void scaleArea(const uint8_t* indexes, const uint32_t* argbPalette, GameRect area, const PictureRect& picture,
               uint32_t* out, int outPitch, int outWidth, int outHeight) {
  const GameRect d = drawableArea(area, picture, outWidth, outHeight);
  if (d.width <= 0) return;
  const int n = picture.factor;
  // A game row is converted once into this line, near at hand, and copied into each of its n rows.
  static std::vector<uint32_t> line;
  if (line.size() < static_cast<size_t>(d.width)) line.resize(static_cast<size_t>(d.width));
  for (int y = d.y; y < d.y + d.height;) {
    const int row = (y - picture.y) / n;
    const uint8_t* src = indexes + row * ScreenWidth;
    // One colour look-up per game pixel, written n times: a division per drawable pixel would
    // cost most of a present.
    uint32_t* dst = line.data() - d.x;
    const int end = d.x + d.width;
    int x = d.x;
    int sx = (x - picture.x) / n;
    int run = n - (x - picture.x) % n;
    if (n == 2 && run == 2) {
      // The common case, a window twice the game's size, in pairs.
      for (; x + 1 < end; x += 2) dst[x] = dst[x + 1] = argbPalette[src[sx++]];
      run = 2;
    }
    while (x < end) {
      const uint32_t colour = argbPalette[src[sx++]];
      const int stop = std::min(x + run, end);
      while (x < stop) dst[x++] = colour;
      run = n;
    }
    const int last = std::min(d.y + d.height, picture.y + (row + 1) * n);
    for (; y < last; ++y) copyRow(out + static_cast<std::ptrdiff_t>(y) * outPitch + d.x, line.data(), d.width);
  }
#if defined(__SSE2__)
  // The streamed rows reach memory before the X server is told to read them.
  _mm_sfence();
#endif
}

void scaleFrame(const uint8_t* indexes, const uint32_t* argbPalette, uint32_t* out, int outPitch, int outWidth,
                int outHeight) {
  const PictureRect picture = pictureRect(outWidth, outHeight);
  // Only the margins around the picture are black: filling the whole surface first would write
  // every pixel twice, and the first present of a window twice the game's size is all picture.
  const int top = std::min(picture.y, outHeight), bottom = std::min(picture.y + picture.height, outHeight);
  const int left = std::min(picture.x, outWidth), right = std::min(picture.x + picture.width, outWidth);
  for (int y = 0; y < outHeight; ++y) {
    uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * outPitch;
    if (y < top || y >= bottom) {
      std::fill_n(row, outWidth, 0xFF000000u);
      continue;
    }
    std::fill_n(row, left, 0xFF000000u);
    std::fill_n(row + right, outWidth - right, 0xFF000000u);
  }
  scaleArea(indexes, argbPalette, {0, 0, ScreenWidth, ScreenHeight}, picture, out, outPitch, outWidth, outHeight);
}
