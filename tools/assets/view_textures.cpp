// view_textures.cpp -- the procedural surfaces of the first-person view: stone walls, flagstones, vault.
#include "view_textures.h"

#include <algorithm>
#include <cmath>

float smoothStepF(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

ColourF mixColour(ColourF a, ColourF b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

ColourF scaleColour(ColourF c, float k) { return {c.r * k, c.g * k, c.b * k}; }

namespace {

// A crack that wanders from the top of a block to its bottom; 0 on the crack, 1 away from it.
float crack(float lu, float lv, uint32_t seed, float width) {
  float start = 0.2f + 0.6f * hashUnit(static_cast<int>(seed), 1, 77);
  float end = 0.2f + 0.6f * hashUnit(static_cast<int>(seed), 2, 77);
  float path = start + (end - start) * lv + 0.08f * (valueNoise(lv * 9.0f, static_cast<float>(seed % 97), 31) - 0.5f);
  return smoothStepF(width * 0.3f, width, std::fabs(lu - path));
}

}  // namespace

uint32_t hashInts(int a, int b, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(a) * 0x8DA6B343u ^ static_cast<uint32_t>(b) * 0xD8163841u ^ salt * 0xCB1AB31Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float hashUnit(int a, int b, uint32_t salt) { return static_cast<float>(hashInts(a, b, salt) >> 8) / 16777216.0f; }

float valueNoise(float x, float y, uint32_t salt) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float a = hashUnit(ix, iy, salt), b = hashUnit(ix + 1, iy, salt);
  float c = hashUnit(ix, iy + 1, salt), d = hashUnit(ix + 1, iy + 1, salt);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractalNoise(float x, float y, uint32_t salt, int octaves) {
  float sum = 0, amplitude = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * valueNoise(x, y, salt + static_cast<uint32_t>(i) * 101u);
    total += amplitude;
    x *= 2.03f;
    y *= 2.03f;
    amplitude *= 0.5f;
  }
  return sum / total;
}

// Four courses of blocks to the wall's height, each course cut at its own places so that
// the joints never line up; mortar sits back in the joints and the block edges are worn.
ColourF wallAlbedo(float u, float v, uint32_t face) {
  const int Courses = 4;
  const float CourseHeight = 1.0f / Courses;
  int course = std::clamp(static_cast<int>(std::floor(v / CourseHeight)), 0, Courses - 1);
  float lv = v / CourseHeight - static_cast<float>(course);
  const float BlockWidth = 0.42f;
  float shifted = u / BlockWidth + hashUnit(course, 0, face);
  int block = static_cast<int>(std::floor(shifted));
  float lu = shifted - static_cast<float>(block);
  uint32_t seed = hashInts(block, course, face);

  float tone = 0.78f + 0.36f * hashUnit(block, course, face ^ 0x55u);
  float warmth = hashUnit(block, course, face ^ 0x99u);
  ColourF stone = mixColour(ColourF{0.36f, 0.37f, 0.41f}, ColourF{0.42f, 0.37f, 0.31f}, warmth * warmth);
  stone = scaleColour(stone, tone);

  float grain = fractalNoise(u * 14.0f, v * 14.0f, face + 3u, 4);
  float fine = valueNoise(u * 70.0f, v * 70.0f, face + 9u);
  stone = scaleColour(stone, 0.72f + 0.42f * grain + 0.12f * (fine - 0.5f));

  // Distance to the joints in wall units: worn edges darken before the mortar begins.
  float du = std::min(lu, 1 - lu) * BlockWidth, dv = std::min(lv, 1 - lv) * CourseHeight;
  float edge = std::min(du, dv);
  const float Mortar = 0.011f;
  stone = scaleColour(stone, 0.55f + 0.45f * smoothStepF(Mortar, Mortar + 0.03f, edge));
  // Light from the lamp catches the upper edge of each block.
  if (lv > 1 - 0.12f && lv < 1 - Mortar / CourseHeight) stone = scaleColour(stone, 1.12f);

  if ((seed & 7u) == 0) stone = scaleColour(stone, 0.35f + 0.65f * crack(lu, lv, seed, 0.035f));
  if ((seed & 15u) == 5)
    stone = scaleColour(stone, 0.5f + 0.5f * smoothStepF(0.0f, 0.2f, std::hypot(lu - 0.1f, lv - 0.85f)));

  // Damp runs down from the vault and grime gathers at the foot of the wall.
  float damp = smoothStepF(0.62f, 0.9f, valueNoise(u * 9.0f, v * 1.3f, face + 17u)) * smoothStepF(0.1f, 0.9f, v);
  stone = mixColour(stone, ColourF{0.16f, 0.17f, 0.15f}, 0.55f * damp);
  stone = scaleColour(stone, 0.62f + 0.38f * smoothStepF(0.0f, 0.28f, v));

  if (edge < Mortar) {
    float m = 0.13f + 0.06f * valueNoise(u * 120.0f, v * 120.0f, face + 5u);
    return ColourF{m, m * 0.95f, m * 0.88f};
  }
  return stone;
}

// Flagstones of half a square, laid in rows with staggered joints, dust and sand in the joints.
ColourF floorAlbedo(float x, float z) {
  const float Slab = 0.5f;
  float rowF = std::floor(z / Slab);
  int row = static_cast<int>(rowF);
  float sx = x / Slab + 0.5f * static_cast<float>(row & 1) + 0.13f * hashUnit(row, 7, 11);
  int col = static_cast<int>(std::floor(sx));
  float lx = sx - std::floor(sx), lz = z / Slab - rowF;
  uint32_t seed = hashInts(col, row, 23);

  float tone = 0.74f + 0.4f * hashUnit(col, row, 29);
  ColourF slab = mixColour(ColourF{0.36f, 0.32f, 0.27f}, ColourF{0.31f, 0.31f, 0.31f}, hashUnit(col, row, 31));
  slab = scaleColour(slab, tone);
  float grain = fractalNoise(x * 11.0f, z * 11.0f, 37, 4);
  float fine = valueNoise(x * 64.0f, z * 64.0f, 41);
  slab = scaleColour(slab, 0.7f + 0.45f * grain + 0.12f * (fine - 0.5f));
  // Worn hollows where feet have gone for years.
  slab = scaleColour(slab, 1.0f + 0.12f * (valueNoise(x * 2.5f, z * 2.5f, 43) - 0.5f));

  float edge = std::min(std::min(lx, 1 - lx), std::min(lz, 1 - lz)) * Slab;
  const float Joint = 0.012f;
  slab = scaleColour(slab, 0.6f + 0.4f * smoothStepF(Joint, Joint + 0.025f, edge));
  if ((seed & 7u) == 3) slab = scaleColour(slab, 0.4f + 0.6f * crack(lx, lz, seed, 0.03f));
  float sand = smoothStepF(0.55f, 0.8f, valueNoise(x * 5.0f, z * 5.0f, 47));
  slab = mixColour(slab, ColourF{0.40f, 0.34f, 0.24f}, 0.35f * sand);
  if (edge < Joint) {
    float j = 0.12f + 0.08f * valueNoise(x * 90.0f, z * 90.0f, 53);
    return ColourF{j * 1.1f, j, j * 0.8f};
  }
  return slab;
}

// Rough rock of the vault, hewn rather than built, with a rib of dressed stone over every
// square's boundary so that the eye can count the squares going away.
ColourF ceilingAlbedo(float x, float z) {
  float rock = fractalNoise(x * 6.0f, z * 6.0f, 61, 5);
  float ridges = 1.0f - std::fabs(2.0f * fractalNoise(x * 3.0f, z * 3.0f, 67, 3) - 1.0f);
  float fine = valueNoise(x * 50.0f, z * 50.0f, 71);
  float k = 0.55f + 0.5f * rock - 0.35f * smoothStepF(0.8f, 0.97f, ridges) + 0.1f * (fine - 0.5f);
  ColourF c = scaleColour(ColourF{0.30f, 0.29f, 0.29f}, k);
  float toRib = std::fabs(z - std::round(z));
  if (toRib < 0.06f) {
    float r = 0.85f + 0.25f * valueNoise(x * 20.0f, z * 20.0f, 73);
    int stoneIndex = static_cast<int>(std::floor(x / 0.25f));
    r *= 0.85f + 0.3f * hashUnit(stoneIndex, static_cast<int>(std::round(z)), 79);
    c = scaleColour(ColourF{0.37f, 0.36f, 0.37f}, r * (toRib > 0.05f ? 0.45f : 1.0f));
    if (std::fabs(x / 0.25f - std::round(x / 0.25f)) < 0.04f) c = scaleColour(c, 0.5f);
  }
  return c;
}
