// cursor.cpp -- the mouse driver calls and the game's own cursor picture with its saved background.
#include "screen/cursor.h"

#include "platform/graphics.h"
#include "platform/heap.h"
#include "platform/mouse.h"
#include "screen/pictures.h"

MouseState mouseState{};
namespace {

std::string carriedPicture = "000";

int16_t cursorX = 0;
int16_t cursorY = 0;
bool cursorBackgroundSaved = false;  // a background block is held: the cursor is on screen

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
  if (cursorBackgroundSaved) drawPofPicture(cursorX, cursorY, carriedPicture, PictureCursor);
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

void takeMousePosition() {
  cursorX = static_cast<int16_t>(mouseState.mouseX);
  cursorY = static_cast<int16_t>(mouseState.mouseY);
}

}  // namespace

void resetMouse() { callDriver(0); }
void hideDriverCursor() { callDriver(2); }

void pollMouse() {
  callDriver(3);
  if (mouseState.mouseX == static_cast<uint16_t>(cursorX) && mouseState.mouseY == static_cast<uint16_t>(cursorY))
    return;
  restoreBackground();
  releaseBackground();
  cursorX = static_cast<int16_t>(mouseState.mouseX);
  cursorY = static_cast<int16_t>(mouseState.mouseY);
  saveBackground();
  drawPicture();
}

void waitForRelease() {
  do pollMouse();
  while (mouseState.mouseButtons != 0);
}

void saveCursorBackground() {
  takeMousePosition();
  saveBackground();
}

void drawCursorPicture() {
  takeMousePosition();
  drawPicture();
}

void restoreCursorBackground() {
  takeMousePosition();
  restoreBackground();
}

void releaseCursorBackground() {
  takeMousePosition();
  releaseBackground();
}

void redrawCursor() {
  takeMousePosition();
  restoreBackground();
  releaseBackground();
  saveBackground();
  drawPicture();
}

const std::string& cursorItem() { return carriedPicture; }

void setCursorPicture(const std::string& pictureName) { carriedPicture = pictureName; }

CursorPlace cursorPlace() { return {cursorX, cursorY}; }

bool cursorShown() { return cursorBackgroundSaved; }

void forgetCursor() {
  cursorX = 0;
  cursorY = 0;
  cursorBackgroundSaved = false;
}

void hideCursor() {
  restoreCursorBackground();
  releaseCursorBackground();
}

void showCursor() {
  saveCursorBackground();
  drawCursorPicture();
}
