// shading.cpp -- light, dither and grain for the hand-made pictures.
#include "shading.h"

#include <algorithm>
#include <cmath>

// Turns fractional light levels into palette indices: rampPixel dithers through ditherLevel, then
// clamps, while sphereLight and grain supply light and noise for callers to mix into a level.
int grain(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

int ditherLevel(double level, int x, int y) {
  static const int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  double whole = std::floor(level);
  double threshold = (Bayer[y & 3][x & 3] + 0.5) / 16.0;
  // At level 2.3 the cells holding 0 to 4 have thresholds below 0.3, so 5 pixels in 16 become 3.
  return static_cast<int>(whole) + (level - whole > threshold ? 1 : 0);
}

uint8_t rampPixel(uint8_t base, int length, double level, int x, int y) {
  // Clamping after the dither keeps 11.6 from becoming 12 on a 12-shade ramp.
  int l = std::clamp(ditherLevel(level, x, y), 0, length - 1);
  return static_cast<uint8_t>(base + l);
}

double sphereLight(double dx, double dy, double rx, double ry) {
  double nx = dx / rx, ny = dy / ry;
  double d = nx * nx + ny * ny;
  double nz = d < 1 ? std::sqrt(1 - d) : 0;
  const double lx = -0.45, ly = -0.55, lz = 0.70;  // already of length one
  return std::max(0.0, nx * lx + ny * ly + nz * lz);
}
