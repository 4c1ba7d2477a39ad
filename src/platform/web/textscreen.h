// textscreen.h -- the PC's 80x25 text screen: what the game wrote after leaving graphics, as it
// stood on the monitor. No browser API here, so the tests check it natively.
#pragma once

#include <cstdint>
#include <string>

constexpr int TextColumns = 80;
constexpr int TextRows = 25;
// A cell is a glyph of the 8x8 font with every row doubled, as the VGA's 8x16 text cells.
constexpr int TextCellWidth = 8;
constexpr int TextCellHeight = 16;

struct TextScreen {
  uint8_t cells[TextRows][TextColumns];  // code page 437, space where nothing was written
  int row, column;                       // the cursor
};

void textScreenClear(TextScreen& screen);
// Code page 437 text; a line feed starts a new line, the bell is not shown, the last line
// scrolls up like the BIOS's teletype output.
void textScreenWrite(TextScreen& screen, const std::string& text);
// The screen's lines in UTF-8 without trailing blanks, the empty lines at the end left out.
std::string textScreenText(const TextScreen& screen);
// Grey on black into a 640x480 frame of RGBA bytes, the 400 rows of text centred in it.
void textScreenRender(const TextScreen& screen, uint8_t* rgba);
