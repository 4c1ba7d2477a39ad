// view_colours.cpp -- the rendered view brought onto the game palette with ordered dithering.
#include "view_colours.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "palette.h"

namespace {

struct Shade {
  uint8_t index;
  float luminance;  // 0..63
};

float luminanceOf(PaletteColour p) { return 0.30f * p.red + 0.59f * p.green + 0.11f * p.blue; }

// A ramp for the view runs from black through the near-black browns of the far darkness
// into one of the palette's twelve-shade ramps, ordered by brightness.
std::vector<Shade> viewRamp(uint8_t base) {
  std::vector<Shade> shades;
  auto add = [&](uint8_t index) { shades.push_back({index, luminanceOf(paletteColour(index))}); };
  add(colour::Black);
  for (int i = 0; i < 8; ++i) add(static_cast<uint8_t>(colour::Dark + i));
  for (int i = 0; i < colour::RampLength; ++i) add(static_cast<uint8_t>(base + i));
  std::sort(shades.begin(), shades.end(), [](const Shade& a, const Shade& b) { return a.luminance < b.luminance; });
  return shades;
}

// How warm a colour is: red against blue, as a share of its brightness.
float warmthOf(float r, float g, float b) { return (r - b) / (r + g + b + 1e-3f); }

float rampWarmth(uint8_t base) {
  PaletteColour mid = paletteColour(static_cast<uint8_t>(base + colour::RampLength / 2));
  return warmthOf(mid.red, mid.green, mid.blue);
}

const int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

float threshold(int x, int y) { return (static_cast<float>(Bayer[y & 3][x & 3]) + 0.5f) / 16.0f; }

uint8_t pick(const std::vector<Shade>& ramp, float luminance, float dither) {
  if (luminance <= ramp.front().luminance) return ramp.front().index;
  for (size_t i = 1; i < ramp.size(); ++i)
    if (luminance < ramp[i].luminance) {
      float frac = (luminance - ramp[i - 1].luminance) / (ramp[i].luminance - ramp[i - 1].luminance);
      return frac > dither ? ramp[i].index : ramp[i - 1].index;
    }
  return ramp.back().index;
}

}  // namespace

// The cold stone ramp and the warm earth ramp are mixed by a second pattern as the lamp
// light warms the surface; within a ramp the pattern mixes two neighbouring shades.
uint8_t ditheredIndex(ColourF c, int x, int y) {
  static const std::vector<Shade> cold = viewRamp(colour::Stone);
  static const std::vector<Shade> warm = viewRamp(colour::Earth);
  static const float coldWarmth = rampWarmth(colour::Stone);
  static const float warmWarmth = rampWarmth(colour::Earth);
  float r = std::clamp(c.r, 0.0f, 1.0f) * 63, g = std::clamp(c.g, 0.0f, 1.0f) * 63,
        b = std::clamp(c.b, 0.0f, 1.0f) * 63;
  float luminance = 0.30f * r + 0.59f * g + 0.11f * b;
  float share = std::clamp((warmthOf(r, g, b) - coldWarmth) / (warmWarmth - coldWarmth), 0.0f, 1.0f);
  bool useWarm = share > threshold(x + 1, y + 2);
  return pick(useWarm ? warm : cold, luminance, threshold(x, y));
}

namespace {

struct RampHue {
  std::vector<Shade> shades;
  float red, green;  // the chromaticity of its middle shade
};

const RampHue& rampHue(uint8_t base) {
  static std::map<uint8_t, RampHue> ramps;
  auto found = ramps.find(base);
  if (found != ramps.end()) return found->second;
  PaletteColour mid = paletteColour(static_cast<uint8_t>(base + colour::RampLength / 2));
  float sum = static_cast<float>(mid.red + mid.green + mid.blue) + 1e-3f;
  return ramps[base] = {viewRamp(base), mid.red / sum, mid.green / sum};
}

}  // namespace

uint8_t ditheredIndexOn(ColourF c, int x, int y, Material material) {
  if (material.rampA == 0) return ditheredIndex(c, x, y);
  const RampHue& a = rampHue(material.rampA);
  const RampHue& b = rampHue(material.rampB != 0 ? material.rampB : material.rampA);
  float r = std::clamp(c.r, 0.0f, 1.0f) * 63, g = std::clamp(c.g, 0.0f, 1.0f) * 63,
        bl = std::clamp(c.b, 0.0f, 1.0f) * 63;
  float luminance = 0.30f * r + 0.59f * g + 0.11f * bl;
  float sum = r + g + bl + 1e-3f;
  float cr = r / sum, cg = g / sum;
  // Where the colour's hue falls on the line from the one ramp's hue to the other's.
  float ar = b.red - a.red, ag = b.green - a.green;
  float span = ar * ar + ag * ag;
  float share = span > 1e-6f ? std::clamp(((cr - a.red) * ar + (cg - a.green) * ag) / span, 0.0f, 1.0f) : 0.0f;
  bool useB = share > threshold(x + 1, y + 2);
  return pick(useB ? b.shades : a.shades, luminance, threshold(x, y));
}
