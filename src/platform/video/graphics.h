// graphics.h -- the 640x480 screen of palette indexes and the drawing operations the game uses.
//
// All coordinates are signed 16-bit screen pixels, corners inclusive; nothing is clipped
// except to the screen itself.
#pragma once

#include <cstdint>
#include <string>

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// Graphics mode and driver. openGraphics returns 0 on success, a negative error otherwise
// (missing or wrong driver file, no display).
int installDriver(const std::string& name);
int openGraphics(int driver, int mode, const std::string& driverDirectory);
void closeGraphics();
bool graphicsOpen();

// DAC colour registers: 6-bit intensities, 0..63.
struct DacColour {
  uint8_t red, green, blue;
};
void writeDacRegister(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
const DacColour* dacRegisters();  // 256 entries

// Drawing state.
void setColour(uint8_t index);
uint8_t currentColour();
void setFill(uint8_t index);  // solid fill in this colour
uint8_t currentFill();

void drawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void drawRectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void drawBar(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Filled with the fill colour, outlined in the drawing colour (depth 0, no top).
void drawBar3d(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void putPixel(int16_t x, int16_t y, uint8_t index);
uint8_t getPixel(int16_t x, int16_t y);  // 0 outside the screen
// putPixel for `count` pixels of row y from x on, except those of colour `keep` and those off
// the screen.
void putPixelRow(int x, int y, const uint8_t* pixels, int count, uint8_t keep);

// Image blocks: a 4-byte header (width - 1, height - 1, unsigned 16-bit little-endian),
// one byte per pixel row by row, 2 spare bytes. imageSize is 0 above 65535 bytes.
uint32_t imageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void saveImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t* block);
// Draws nothing when the block's right edge passes x 639; rows below 479 are cut.
// blockSize is the number of bytes the block really holds: pixels beyond it are not drawn.
void putImage(int16_t x, int16_t y, const uint8_t* block, uint32_t blockSize);

// Text: the built-in 8x8 code page 437 font, left- and top-justified, only glyph pixels set.
void moveTo(int16_t x, int16_t y);
int16_t textX();
int16_t textY();
void setTextSize(uint8_t size);  // 2 standard, 0 small; both draw 8x8 cells
uint8_t textSize();
void outText(const std::string& text);  // advances the text position by 8 per character

// Read access for the backends and the tests.
const uint8_t* screenPixels();  // 640 * 480 indexes, row by row
uint32_t screenVersion();       // changes whenever a pixel or a DAC register may have changed

// Where the drawing operations wrote since the backend last asked: per band of ChangeBand rows the
// smallest rectangle around every write in it, so that a present converts and sends only those
// and never compares or copies the whole frame.
constexpr int ChangeBand = 16;
constexpr int ChangeBands = ScreenHeight / ChangeBand;
struct DrawnArea {
  int x, y, width, height;
};
// Writes at most ChangeBands rectangles, top to bottom, returns how many, and forgets them.
int takeDrawnAreas(DrawnArea* areas);
