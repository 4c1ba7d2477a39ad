// view_colours.h -- the rendered view brought onto the game palette with ordered dithering.
#pragma once

#include <cstdint>

#include "view_textures.h"

// The palette index for colour c at pixel (x, y) of a picture; neighbouring pixels take
// neighbouring shades in a fixed pattern where c falls between two of them.
uint8_t ditheredIndex(ColourF c, int x, int y);
