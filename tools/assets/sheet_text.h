// sheet_text.h -- labels on the review sheets, drawn with the game's own 8x8 font.
#pragma once

#include <cstdint>
#include <string>

#include "imagefile.h"

// Draws the bytes of text in 8x8 cells from (x, y); only the glyphs' own pixels are set.
void drawSheetText(Canvas& canvas, int x, int y, const std::string& text, uint8_t index);
// The picture with its label in a strip above it: one cell of a review sheet.
Canvas labelledCell(const Canvas& picture, const std::string& label);
