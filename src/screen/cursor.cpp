// cursor.cpp -- pending.
#include "screen/cursor.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

MouseState mouseState{};
std::string cursorItem{};
int16_t cursorX{};
int16_t cursorY{};
bool cursorBackgroundSaved{};
void cursorCommand(uint8_t code) {}
void hideCursor() {}
void showCursor() {}
