// rect.h -- a rectangle of screen pixels with both corners inside it, and screen coordinates.
#pragma once

#include <cstdint>

// A screen coordinate from a sum; the screen's figures all fit.
constexpr int16_t at(int v) { return static_cast<int16_t>(v); }

struct ScreenRect {
  int16_t x1, y1, x2, y2;

  constexpr bool contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
  constexpr int width() const { return x2 - x1 + 1; }
  // The same rectangle dx pixels to the right and dy down.
  constexpr ScreenRect shifted(int dx, int dy) const { return {at(x1 + dx), at(y1 + dy), at(x2 + dx), at(y2 + dy)}; }

  constexpr bool operator==(const ScreenRect&) const = default;
};

constexpr ScreenRect rectOf(int x1, int y1, int x2, int y2) { return {at(x1), at(y1), at(x2), at(y2)}; }
