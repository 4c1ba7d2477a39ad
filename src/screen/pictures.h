// pictures.h -- POF and TIS (screen block) pictures from PIC, drawn with the cursor kept off them.
#pragma once

#include <cstdint>
#include <string>

#include "screen/rect.h"

// PictureMode: 0 ordinary drawing, 2 the cursor picture itself.
constexpr uint8_t PictureNormal = 0;
constexpr uint8_t PictureCursor = 2;

// Mode PictureCursor draws as it is, for the cursor itself; any other takes the cursor off first.
void drawPofPicture(int16_t x, int16_t y, const std::string& name, uint8_t mode);
// The read is sized by the area; the block is drawn at its top-left corner by its own header.
void drawTisPicture(const ScreenRect& area, const std::string& name);
// A TIS-format picture drawn at (x, y) by the size in its own header, leaving the screen as it
// is wherever the picture holds the transparent code: the faces drawn over the view tiles.
void drawMaskedTisPicture(int16_t x, int16_t y, const std::string& name);
