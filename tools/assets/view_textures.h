// view_textures.h -- the procedural surfaces of the first-person view: stone walls, flagstones, vault.
#pragma once

#include <cstdint>

// A colour with channels from 0 (black) to 1 (the palette's brightest 63).
struct ColourF {
  float r = 0;
  float g = 0;
  float b = 0;
};
// 0 below edge0, 1 above edge1, a smooth S between.
float smoothStepF(float edge0, float edge1, float x);
ColourF mixColour(ColourF a, ColourF b, float t);  // t 0 gives a, 1 gives b
ColourF scaleColour(ColourF c, float k);

// Surface coordinates are in squares of the labyrinth, so that a wall seen in two views
// looks the same in both. u runs along the wall, v from the floor (0) to the ceiling (1);
// face tells walls on different planes apart.
ColourF wallAlbedo(float u, float v, uint32_t face);
ColourF floorAlbedo(float x, float z);
ColourF ceilingAlbedo(float x, float z);

// Value noise in 0..1 and integer hashing, shared with the renderer.
uint32_t hashInts(int a, int b, uint32_t salt);
float hashUnit(int a, int b, uint32_t salt);  // 0..1
float valueNoise(float x, float y, uint32_t salt);
float fractalNoise(float x, float y, uint32_t salt, int octaves);
