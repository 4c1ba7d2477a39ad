// text.cpp -- pending.
#include "screen/text.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void drawText(int16_t x, int16_t y, const std::string& text) {}
void drawButtonFace(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const std::string& label, bool pressed) {}
bool buttonClicked(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const std::string& label) { return {}; }
void ringBell() {}
