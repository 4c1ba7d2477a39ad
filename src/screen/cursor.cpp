// cursor.cpp -- the mouse driver calls and the game's own cursor picture with its saved background.
#include "screen/cursor.h"

#include <cstring>
#include <vector>

#include "platform/input/mouse.h"
#include "platform/input/pointer.h"
#include "platform/machine/heap.h"
#include "platform/video/graphics.h"
#include "screen/pof.h"

namespace {

MouseState reading{};

std::string carriedPicture = "000";

int16_t cursorX = 0;
int16_t cursorY = 0;
bool cursorBackgroundSaved = false;  // a background block is held: the cursor is on screen

uint8_t* cursorBackground = nullptr;
// The block's size as taken: the mouse position a hide starts from need not be the one
// the block was saved at (the driver calls 0 to 2 overwrite it), and a block given back
// with another size would break the heap.
uint32_t cursorBackgroundSize = 0;
// The picture went to the host's pointer instead of the screen: the saved background is still
// taken, so the heap looks as it always did, but it stays on the screen.
bool cursorOnHost = false;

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
  reading.mouseX = regs.cx;
  reading.mouseY = regs.dx;
  reading.mouseButtons = regs.bx;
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
  if (!cursorBackgroundSaved) return;
  if (systemPointerAvailable()) {
    PointerPicture p = pointerPicture(carriedPicture);
    cursorOnHost = showSystemPointer(p.indexes.data(), p.width, p.height, TransparentColour);
    if (cursorOnHost) return;
  }
  cursorOnHost = false;
  drawPofAsIs(cursorX, cursorY, carriedPicture);
}

// The screen at the cursor's place still holds the saved background.
bool backgroundIntact() {
  Corner c = backgroundCorner();
  if (imageSize(cursorX, cursorY, c.x2, c.y2) != cursorBackgroundSize) return false;
  std::vector<uint8_t> now(cursorBackgroundSize);
  saveImage(cursorX, cursorY, c.x2, c.y2, now.data());
  return std::memcmp(now.data(), cursorBackground, cursorBackgroundSize) == 0;
}

void restoreBackground() {
  if (!cursorBackgroundSaved) return;
  // Under the host's pointer nothing was drawn: the block goes back only where a drawing went
  // under the cursor (or the cursor moved without its block), as the drawn cursor's would.
  if (cursorOnHost && backgroundIntact()) return;
  putImage(cursorX, cursorY, cursorBackground, cursorBackgroundSize);
}

void releaseBlock() {
  heapGive(cursorBackground, cursorBackgroundSize);
  cursorBackground = nullptr;
  cursorBackgroundSize = 0;
  cursorBackgroundSaved = false;
}

void releaseBackground() {
  if (!cursorBackgroundSaved) return;
  if (cursorOnHost) hideSystemPointer();
  cursorOnHost = false;
  releaseBlock();
}

// The host's pointer came or went while the cursor is shown (a pad arrived, or left): the
// picture changes over to where it belongs now, at the place it stands.
void followPointerHost() {
  if (!cursorBackgroundSaved || systemPointerAvailable() == cursorOnHost) return;
  if (cursorOnHost) {
    hideSystemPointer();
    cursorOnHost = false;
    // Nothing was drawn under the host's pointer: the block must hold what the picture covers.
    if (!backgroundIntact()) {
      releaseBlock();
      saveBackground();
    }
  } else {
    putImage(cursorX, cursorY, cursorBackground, cursorBackgroundSize);
  }
  drawPicture();
}

void takeMousePosition() {
  cursorX = static_cast<int16_t>(reading.mouseX);
  cursorY = static_cast<int16_t>(reading.mouseY);
}

}  // namespace

const MouseState& mouseState() { return reading; }

void forgetMouse() { reading = {}; }

void useUpClick() { reading.mouseButtons = 0; }

void resetMouse() { callDriver(0); }
void hideDriverCursor() { callDriver(2); }
void readMouse() { callDriver(3); }

void pollMouse() {
  readMouse();
  followPointerHost();
  if (reading.mouseX == static_cast<uint16_t>(cursorX) && reading.mouseY == static_cast<uint16_t>(cursorY)) return;
  const bool onHost = cursorOnHost && cursorBackgroundSaved;
  restoreBackground();
  if (onHost) {
    // The host moved its pointer with the picture on it; the background block follows the
    // place as the drawn cursor's does, and the corner pixel is painted as its drawing would.
    releaseBlock();
    cursorX = static_cast<int16_t>(reading.mouseX);
    cursorY = static_cast<int16_t>(reading.mouseY);
    saveBackground();
    paintPofCorner();
    return;
  }
  releaseBackground();
  cursorX = static_cast<int16_t>(reading.mouseX);
  cursorY = static_cast<int16_t>(reading.mouseY);
  saveBackground();
  drawPicture();
}

void setUpMouse() {
  forgetCursor();
  resetMouse();
  hideDriverCursor();
  // Read without drawing: nothing may be drawn before the cursor item is set.
  readMouse();
  setCursorPicture("000");
  showCursor();
}

void waitForRelease() {
  do pollMouse();
  while (reading.mouseButtons != 0);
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
