// imagefile.h -- an indexed canvas to draw pictures on, and the writers of TIS, POF and PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture in palette indexes, row by row from the top.
struct Canvas {
  int width = 0;                // pixels per row
  int height = 0;               // rows
  std::vector<uint8_t> pixels;  // width * height indexes
};

Canvas makeCanvas(int width, int height, uint8_t fill);

// Drawing: every routine clips to the canvas; rectangles are inclusive of both corners.
void setPixel(Canvas& canvas, int x, int y, uint8_t index);
uint8_t pixelAt(const Canvas& canvas, int x, int y);  // 0 outside the canvas
void fillRect(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t index);
void drawRect(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t index);
// Outline and face, as the game draws its slot boxes and buttons.
void drawBox(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t outline, uint8_t face);
void drawLine(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t index);
void fillEllipse(Canvas& canvas, int cx, int cy, int rx, int ry, uint8_t index);
void drawEllipse(Canvas& canvas, int cx, int cy, int rx, int ry, uint8_t index);
// Copies src onto dst with its top-left at (x, y); pixels equal to skip are left out
// (pass a value above 255 to copy everything).
void blit(Canvas& dst, const Canvas& src, int x, int y, int skip = 256);
// Each pixel becomes a scale x scale block.
Canvas enlarge(const Canvas& canvas, int scale);
// Pictures side by side in rows of `columns`, `gap` pixels apart, on `background`.
Canvas composeSheet(const std::vector<const Canvas*>& pictures, int columns, int gap, uint8_t background);

// Writers; each ends the tool with a message when the file cannot be written or the
// picture cannot be stored in the format.
void writeTis(const std::string& path, const Canvas& canvas);
// Rows holding 13 or 26, or starting with 10, cannot be stored as POF text and are refused.
void writePof(const std::string& path, const Canvas& canvas);
// Through the game palette, for looking at the pictures.
void writePng(const std::string& path, const Canvas& canvas);
// At half the size, each 2 x 2 block of pixels mixed into one colour, so that dithered
// shading keeps its tone instead of breaking into a pattern.
void writeHalfSizePng(const std::string& path, const Canvas& canvas);
