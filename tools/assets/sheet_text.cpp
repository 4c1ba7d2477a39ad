// sheet_text.cpp -- labels on the review sheets, drawn with the game's own 8x8 font.
#include "sheet_text.h"

#include "palette.h"
#include "platform/video/font8x8.h"
#include "platform/video/graphics.h"

void drawSheetText(Canvas& canvas, int x, int y, const std::string& text, uint8_t index) {
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast keeps bytes from 128 up from turning negative where char is signed.
    const uint8_t* glyph = fontGlyph(static_cast<uint8_t>(text[i]));
    // One byte per row, its top bit the leftmost pixel.
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if (glyph[row] & (0x80 >> col)) setPixel(canvas, x + 8 * static_cast<int>(i) + col, y + row, index);
  }
}

Canvas labelledCell(const Canvas& picture, const std::string& label) {
  // Twelve extra rows hold the 8-pixel glyphs with 2 above and 2 below; the width ignores the
  // label, which needs 2 + 8 pixels per character.
  Canvas cell = makeCanvas(picture.width, picture.height + 12, colour::LogBack);
  drawSheetText(cell, 2, 2, label, colour::Frame);
  blit(cell, picture, 0, 12);
  return cell;
}
