// minimap.h -- the map window around the party with its arrow, and the compass above it.
#pragma once

#include <cstdint>
#include <string>

constexpr uint8_t MiniMapBackground = 32;

// Draws the window from the working copy and keeps the characters it printed.
void drawMiniMap();
// Forgets the printed characters, as before the first drawing.
void resetMiniMap();
// The character printed into the window cell whose centre is the pixel (x, y); a space
// where nothing was printed.
uint8_t miniMapCharacter(int16_t x, int16_t y);
// True when the window cell whose centre is the pixel (x, y) holds a square of the map: what
// lies past the map's edge is never printed, and its background is no way to go.
bool miniMapCellPrinted(int16_t x, int16_t y);
// True when the screen pixel has the mini-map's background colour.
bool isOpenSquare(int16_t x, int16_t y);
// True for a map character the party can stand on: its glyph leaves the centre of its cell
// in the background colour, which is where isOpenSquare looks.
bool mapCharacterIsOpen(uint8_t code);
