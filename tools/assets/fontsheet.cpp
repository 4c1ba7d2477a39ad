// fontsheet.cpp -- a contact sheet of the 8x8 font, to look the glyphs over.
#include "fontsheet.h"

#include "imagefile.h"
#include "palette.h"
#include "platform/video/font8x8.h"
#include "platform/video/graphics.h"

void writeFontSheet(const std::string& sheetDir) {
  // 16 x 16 glyphs, each in a 10 x 10 cell: the grid lines show where one cell ends.
  Canvas sheet = makeCanvas(16 * 10 + 1, 16 * 10 + 1, colour::ButtonFace);
  for (int code = 0; code < 256; ++code) {
    int cx = (code % 16) * 10 + 1, cy = (code / 16) * 10 + 1;
    fillRect(sheet, cx, cy, cx + 8, cy + 8, colour::LogBack);
    const uint8_t* glyph = fontGlyph(static_cast<uint8_t>(code));
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if (glyph[row] & (0x80 >> col)) setPixel(sheet, cx + col, cy + row, colour::Frame);
    // The pixel the mini-map reads, marked where the glyph leaves it empty.
    if (!(glyph[4] & 0x08)) setPixel(sheet, cx + 4, cy + 4, colour::MapBackground);
  }
  writePng(sheetDir + "/font.png", enlarge(sheet, 4));
}
