// cursor.cpp -- the mouse driver calls and the game's own cursor picture with its saved background.
#include "screen/cursor.h"

#include "platform/graphics.h"
#include "platform/machine.h"
#include "screen/pictures.h"

MouseState mouseState{};
std::string cursorItem = "000";
int16_t cursorX = 0;
int16_t cursorY = 0;
bool cursorBackgroundSaved = false;

namespace {

uint8_t* cursorBackground = nullptr;
// The block's size as taken: the mouse position a hide starts from need not be the one
// the block was saved at (the driver calls 0 to 2 overwrite it), and a block given back
// with another size would break the heap.
uint32_t cursorBackgroundSize = 0;

struct Corner {
  int16_t x2, y2;
};

// 15 x 15 in the middle of the screen, one more where that reaches the edge exactly, cut
// at the right and bottom edges.
Corner backgroundCorner() {
  return {static_cast<int16_t>(cursorX >= 624 ? 639 : cursorX + 14),
          static_cast<int16_t>(cursorY >= 464 ? 479 : cursorY + 14)};
}

void callDriver(uint16_t function) {
  MouseRegisters regs = mouseDriver(function);
  mouseState.mouseX = regs.cx;
  mouseState.mouseY = regs.dx;
  mouseState.mouseButtons = regs.bx;
}

void saveBackground() {
  if (cursorBackgroundSaved) return;
  Corner c = backgroundCorner();
  cursorBackgroundSize = imageSize(cursorX, cursorY, c.x2, c.y2);
  cursorBackground = heapTake(cursorBackgroundSize);
  saveImage(cursorX, cursorY, c.x2, c.y2, cursorBackground);
  cursorBackgroundSaved = true;
}

void drawPicture() {
  if (cursorBackgroundSaved) drawPofPicture(cursorX, cursorY, cursorItem, PictureCursor);
}

void restoreBackground() {
  if (cursorBackgroundSaved) putImage(cursorX, cursorY, cursorBackground, cursorBackgroundSize);
}

void releaseBackground() {
  if (!cursorBackgroundSaved) return;
  heapGive(cursorBackground, cursorBackgroundSize);
  cursorBackground = nullptr;
  cursorBackgroundSize = 0;
  cursorBackgroundSaved = false;
}

}  // namespace

void cursorCommand(uint8_t code) {
  if (code > 100) {
    cursorX = static_cast<int16_t>(mouseState.mouseX);
    cursorY = static_cast<int16_t>(mouseState.mouseY);
  }
  switch (code) {
    case 0:
    case 1:
    case 2:
      callDriver(code);
      break;
    case CursorPoll:
      callDriver(3);
      if (mouseState.mouseX == static_cast<uint16_t>(cursorX) && mouseState.mouseY == static_cast<uint16_t>(cursorY))
        break;
      restoreBackground();
      releaseBackground();
      cursorX = static_cast<int16_t>(mouseState.mouseX);
      cursorY = static_cast<int16_t>(mouseState.mouseY);
      saveBackground();
      drawPicture();
      break;
    case CursorSaveBackground:
      saveBackground();
      break;
    case CursorDrawPicture:
      drawPicture();
      break;
    case CursorRestoreBackground:
      restoreBackground();
      break;
    case CursorReleaseBackground:
      releaseBackground();
      break;
    case CursorRedraw:
      restoreBackground();
      releaseBackground();
      saveBackground();
      drawPicture();
      break;
    default:
      break;
  }
}

void hideCursor() {
  cursorCommand(CursorRestoreBackground);
  cursorCommand(CursorReleaseBackground);
}

void showCursor() {
  cursorCommand(CursorSaveBackground);
  cursorCommand(CursorDrawPicture);
}
