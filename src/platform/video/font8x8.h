// font8x8.h -- the game's own 8x8 font.
#pragma once

#include <cstdint>

// Row r of glyph c, bit 7 the leftmost pixel.
const uint8_t* fontGlyph(uint8_t code);
