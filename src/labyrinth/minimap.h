// minimap.h -- the map window around the party with its arrow, and the compass above it.
#pragma once

#include <cstdint>
#include <string>

constexpr uint8_t MiniMapBackground = 32;

// The characters the last drawMiniMap printed into the window, row by row (element 0 is
// window row 1), each from window square 1 on; empty where a row was not drawn.
constexpr int MiniMapRows = 11;
extern std::string miniMapRows[MiniMapRows];

void drawMiniMap();
// The character printed into the window cell whose centre is the pixel (x, y); a space
// where nothing was printed.
uint8_t miniMapCharacter(int16_t x, int16_t y);
// True when the screen pixel has the mini-map's background colour.
bool isOpenSquare(int16_t x, int16_t y);
// True for a map character the party can stand on: its glyph leaves the centre of its cell
// in the background colour, which is where isOpenSquare looks.
bool mapCharacterIsOpen(uint8_t code);
