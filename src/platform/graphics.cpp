// graphics.cpp -- pending.
#include "platform/graphics.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// Gives the graphics interface bodies that hold no state. Calls that draw, set or close accept
// their arguments and change nothing, so no order of calls matters: after setColour(5),
// currentColour() still gives 0. Functions that return a value give its empty form, which is 0 for
// numbers, false for graphicsOpen, and a null pointer for dacRegisters and screenPixels. Code
// linked with these bodies must therefore test both pointers before it reads through them.
int installDriver(const std::string& name) { return {}; }
int openGraphics(int driver, int mode, const std::string& driverDirectory) { return {}; }
void closeGraphics() {}
bool graphicsOpen() { return {}; }
void writeDacRegister(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {}
const DacColour* dacRegisters() { return {}; }
void setColour(uint8_t index) {}
uint8_t currentColour() { return {}; }
void setFill(uint8_t index) {}
uint8_t currentFill() { return {}; }
void drawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {}
void drawRectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {}
void drawBar(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {}
void drawBar3d(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {}
void putPixel(int16_t x, int16_t y, uint8_t index) {}
uint8_t getPixel(int16_t x, int16_t y) { return {}; }
uint32_t imageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { return {}; }
void saveImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t* block) {}
void putImage(int16_t x, int16_t y, const uint8_t* block, uint32_t blockSize) {}
void moveTo(int16_t x, int16_t y) {}
int16_t textX() { return {}; }
int16_t textY() { return {}; }
void setTextSize(uint8_t size) {}
uint8_t textSize() { return {}; }
void outText(const std::string& text) {}
const uint8_t* screenPixels() { return {}; }
uint32_t screenVersion() { return {}; }
