// pictures.h -- POF (text rows of colour codes) and TIS (screen block) pictures from PIC.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/rect.h"

// PictureMode: 0 ordinary drawing, 2 the cursor picture itself.
constexpr uint8_t PictureNormal = 0;
constexpr uint8_t PictureCursor = 2;

constexpr uint8_t TransparentColour = 254;

// The name with its default extension when it carries none (fourth-last character not '.').
std::string pictureFileName(const std::string& name, const std::string& defaultExtension);
void drawPofPicture(int16_t x, int16_t y, const std::string& name, uint8_t mode);
// The read is sized by the area; the block is drawn at its top-left corner by its own header.
void drawTisPicture(const ScreenRect& area, const std::string& name);
// A TIS-format picture drawn at (x, y) by the size in its own header, leaving the screen as it
// is wherever the picture holds the transparent code: the faces drawn over the view tiles.
void drawMaskedTisPicture(int16_t x, int16_t y, const std::string& name);

// The cursor picture as the host's pointer carries it: the POF's rows as palette indexes, as
// wide as its longest row, TransparentColour wherever a row leaves the screen as it is. Paints
// the top-left screen pixel as every POF drawing does, where that changes it.
struct PointerPicture {
  int width = 1, height = 1;
  std::vector<uint8_t> indexes{TransparentColour};
};
PointerPicture pointerPicture(const std::string& name);
// The top-left screen pixel in the fill colour, as a POF drawing leaves it, where it is not so.
void paintPofCorner();
