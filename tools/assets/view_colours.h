// view_colours.h -- the rendered view brought onto the game palette with ordered dithering.
#pragma once

#include <cstdint>

#include "view_textures.h"

// The palette index for colour c at pixel (x, y) of a picture; neighbouring pixels take
// neighbouring shades in a fixed pattern where c falls between two of them.
uint8_t ditheredIndex(ColourF c, int x, int y);

// The palette ramps a colour is dithered onto; none given: the stone and earth of the tiles.
struct Material {
  uint8_t rampA = 0;
  uint8_t rampB = 0;  // 0: rampA alone
};
// As ditheredIndex, between the two ramps of the material by which of them the colour's hue
// lies nearer.
uint8_t ditheredIndexOn(ColourF c, int x, int y, Material material);
