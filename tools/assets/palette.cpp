// palette.cpp -- the game's 256 colours and the writer of GRAPH/PALETTE.POF.
#include "palette.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "asset_paths.h"

namespace {

struct Rgb {
  int r, g, b;
};

// Three anchors, dark to bright; the ramp runs through the middle one at its centre so
// that the mid shades keep their hue instead of going muddy on a straight blend.
struct Ramp {
  uint8_t base;
  int length;
  Rgb dark, mid, bright;
};

int blend(int a, int b, int step, int steps) { return a + ((b - a) * step * 2 + steps) / (steps * 2); }

Rgb rampShade(const Ramp& ramp, int level) {
  int half = (ramp.length - 1) / 2;
  const Rgb& a = level <= half ? ramp.dark : ramp.mid;
  const Rgb& b = level <= half ? ramp.mid : ramp.bright;
  int step = level <= half ? level : level - half;
  int steps = level <= half ? half : ramp.length - 1 - half;
  return {blend(a.r, b.r, step, steps), blend(a.g, b.g, step, steps), blend(a.b, b.b, step, steps)};
}

const Ramp Ramps[] = {
    {colour::Dark, 8, {1, 1, 0}, {4, 3, 2}, {9, 7, 5}},
    {colour::Violet, 12, {6, 2, 10}, {29, 13, 41}, {56, 44, 63}},
    {colour::Teal, 11, {1, 6, 6}, {8, 31, 29}, {42, 60, 56}},
    {colour::Stone, 12, {3, 4, 6}, {21, 23, 28}, {50, 52, 57}},
    {colour::Earth, 12, {5, 3, 1}, {28, 20, 11}, {55, 47, 33}},
    {colour::Wood, 12, {4, 2, 1}, {25, 14, 6}, {51, 37, 21}},
    {colour::Skin, 12, {13, 6, 4}, {43, 28, 19}, {63, 53, 43}},
    {colour::Hair, 12, {4, 2, 1}, {27, 17, 8}, {61, 52, 28}},
    {colour::Metal, 12, {4, 5, 6}, {28, 30, 33}, {60, 62, 63}},
    {colour::Gold, 12, {8, 4, 0}, {43, 29, 6}, {63, 61, 38}},
    {colour::Foliage, 12, {1, 5, 1}, {12, 30, 8}, {40, 58, 24}},
    {colour::Water, 12, {0, 3, 10}, {6, 20, 42}, {36, 52, 63}},
    {colour::Fire, 12, {12, 1, 0}, {56, 22, 2}, {63, 62, 46}},
    {colour::Sky, 12, {6, 6, 17}, {24, 29, 47}, {50, 56, 63}},
    {colour::Cloth, 12, {9, 0, 1}, {41, 6, 8}, {63, 38, 34}},
    {colour::Magic, 4, {20, 4, 28}, {34, 12, 46}, {60, 44, 63}},
};

// The warm bronze-grey of the interface, t from 0 (near black) to 63 (parchment).
Rgb bronze(int t) { return {t, t * 88 / 100, t * 70 / 100}; }

std::array<Rgb, 256> makePalette() {
  std::array<Rgb, 256> p{};
  // Indexes without a role of their own follow the bronze tone of their neighbourhood,
  // so that a stray pixel still fits the interface.
  for (int i = 0; i < 256; ++i) p[i] = bronze(8 + i * 50 / 255);
  for (int i = 0; i < colour::GreyLength; ++i) {
    int v = 3 + i * 54 / (colour::GreyLength - 1);
    p[colour::GreyBase + i] = {v, v, v};
  }
  p[13] = {30, 30, 30};
  p[colour::LightGrey] = {48, 48, 48};
  p[colour::White] = {63, 63, 63};
  p[26] = {30, 30, 30};
  for (const Ramp& ramp : Ramps)
    for (int level = 0; level < ramp.length; ++level) p[ramp.base + level] = rampShade(ramp, level);

  p[colour::Black] = {0, 0, 0};
  p[colour::InputField] = {56, 52, 42};  // a light field: the typed text is dark on it
  p[colour::MapBackground] = bronze(9);
  p[colour::LogBack] = bronze(12);
  p[colour::PressedFace] = bronze(16);
  p[colour::ButtonFace] = bronze(22);
  p[colour::PressedFrame] = {54, 48, 37};
  p[colour::Frame] = {60, 55, 45};
  p[colour::PathText] = {63, 50, 22};
  p[colour::HealthBack] = {18, 3, 3};
  p[colour::HealthFill] = {60, 10, 6};
  p[colour::StaminaBack] = {14, 15, 3};
  p[colour::StaminaFill] = {52, 55, 10};
  p[colour::MagicBack] = {3, 6, 20};
  p[colour::MagicFill] = {18, 34, 63};
  // The in-between shades of the bars, for pictures that want a lit bar.
  p[35] = {26, 5, 4};
  p[36] = {36, 7, 5};
  p[38] = {24, 26, 5};
  p[39] = {34, 37, 7};
  p[81] = {50, 44, 34};
  p[83] = {63, 30, 16};
  p[84] = {63, 46, 32};
  p[86] = {58, 60, 30};
  p[87] = {61, 62, 46};
  p[colour::Transparent] = {63, 0, 63};  // never shown; loud so that a leak is seen at once
  p[255] = {63, 62, 58};
  return p;
}

const std::array<Rgb, 256> Palette = makePalette();

std::string twoDigits(int v) {
  char text[4];
  std::snprintf(text, sizeof text, "%02d", v);
  return text;
}

}  // namespace

PaletteColour paletteColour(uint8_t index) {
  const Rgb& c = Palette[index];
  return {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)};
}

void writePalette(const AssetPaths& paths) {
  std::string text;
  // Green comes first on each line, then blue, then red: the order the loader reads.
  for (const Rgb& c : Palette) text += twoDigits(c.g) + " " + twoDigits(c.b) + " " + twoDigits(c.r) + "\r\n";
  std::string path = paths.gameDir + "/GRAPH/PALETTE.POF";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
    std::fprintf(stderr, "tarvosk_assets: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}
