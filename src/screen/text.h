// text.h -- text that stops at the right screen edge, framed button labels and their clicks.
#pragma once

#include <cstdint>
#include <string>

void drawText(int16_t x, int16_t y, const std::string& text);
void drawButtonFace(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const std::string& label, bool pressed);
bool buttonClicked(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const std::string& label);
// The bell character to the text console: the PC's beep, nothing drawn.
void ringBell();
