// minimap.h -- the map window around the party with its arrow, and the compass above it.
#pragma once

#include <cstdint>

constexpr uint8_t MiniMapBackground = 32;

void drawMiniMap();
// True when the screen pixel has the mini-map's background colour.
bool isOpenSquare(int16_t x, int16_t y);
