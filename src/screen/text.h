// text.h -- text that stops at the right screen edge, framed button labels and their clicks.
#pragma once

#include <cstdint>
#include <string>

#include "screen/rect.h"

void drawText(int16_t x, int16_t y, const std::string& text);
void drawButtonFace(const ScreenRect& face, const std::string& label, bool pressed);
// A button is down on the face: it is drawn pressed until the button comes up or the mouse
// leaves it (or a key is pressed); true when the mouse was still on it.
bool buttonClicked(const ScreenRect& face, const std::string& label);
// The small text size for the length of a scope, the size before it put back at its end.
struct SmallText {
  SmallText();
  ~SmallText();
  SmallText(const SmallText&) = delete;
  SmallText& operator=(const SmallText&) = delete;
  uint8_t before;  // the size the scope began with
};
// The bell character to the text console: the PC's beep, nothing drawn.
void ringBell();
