// font8x8.cpp -- pending.
#include <cstdint>

#include "platform/graphics.h"

namespace {
const uint8_t Glyphs[256][8] = {};
}

// A byte code cannot index past the 256 glyphs.
const uint8_t* fontGlyph(uint8_t code) { return Glyphs[code]; }
