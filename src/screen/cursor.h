// cursor.h -- the mouse and the game's own cursor picture, which shows the carried item.
#pragma once

#include <cstdint>
#include <string>

struct MouseState {
  uint16_t mouseX;        // pixel x of the last poll
  uint16_t mouseY;        // pixel y of the last poll
  uint16_t mouseButtons;  // bit 0 left, 1 right, 2 middle; dialogs keep their loop state here
};
extern MouseState mouseState;

// Picture name of the carried item, "000" when nothing is carried.
extern std::string cursorItem;

extern int16_t cursorX;              // top-left corner of the drawn cursor and saved background
extern int16_t cursorY;
extern bool cursorBackgroundSaved;   // a background block is held: the cursor is on screen

constexpr uint8_t CursorPoll = 3;
constexpr uint8_t CursorSaveBackground = 101;
constexpr uint8_t CursorDrawPicture = 102;
constexpr uint8_t CursorRestoreBackground = 103;
constexpr uint8_t CursorReleaseBackground = 104;
constexpr uint8_t CursorRedraw = 105;

void cursorCommand(uint8_t code);
void hideCursor();  // 103, 104
void showCursor();  // 101, 102
