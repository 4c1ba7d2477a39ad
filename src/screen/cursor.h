// cursor.h -- the mouse and the game's own cursor picture, which shows the carried item.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "screen/rect.h"

struct MouseState {
  uint16_t mouseX;        // pixel x of the last poll
  uint16_t mouseY;        // pixel y of the last poll
  uint16_t mouseButtons;  // bit 0 left, 1 right, 2 middle
};
// The mouse as the last driver call read it; only the driver calls below fill it.
const MouseState& mouseState();
// The reading as before the mouse is set up: at (0, 0) with no button held.
void forgetMouse();
// The reading's buttons count as released: a click that closed something is used up at once,
// so that what it was opened from does not take it as its own.
void useUpClick();

// The mouse, as the last poll left it, lies in the rectangle.
inline bool mouseIn(const ScreenRect& r) { return r.contains(mouseState().mouseX, mouseState().mouseY); }

// Picture name of the carried item, "000" when nothing is carried; the cursor shows it from
// its next drawing on.
const std::string& cursorItem();
void setCursorPicture(const std::string& pictureName);

// The top-left corner of the drawn cursor and its saved background.
struct CursorPlace {
  int16_t x, y;
};
CursorPlace cursorPlace();
// A background block is held: the cursor is on the screen.
bool cursorShown();
// The cursor at (0, 0) and off the screen with no block held, as before the mouse is set up.
// Only where the heap starts afresh too: a block still held is not given back.
void forgetCursor();

// The driver's calls: 0 resets the mouse, 2 hides the driver's own cursor, 3 reads the
// position and buttons into mouseState(). 0 and 2 leave registers without a position there.
void resetMouse();
void hideDriverCursor();
void readMouse();
// Reads the mouse and, when it moved, puts the cursor picture at the new place.
void pollMouse();
// The mouse at the start: the driver reset, its own cursor hidden, and the game's cursor with no
// item drawn where the mouse is.
void setUpMouse();
// Polls until no button is held: a click is used up before the next one is looked for.
void waitForRelease();

// The cursor picture's own steps; each first takes the mouse position as the cursor's place.
void saveCursorBackground();
void drawCursorPicture();
void restoreCursorBackground();
void releaseCursorBackground();
// Draws the cursor again where it is, with its item picture changed.
void redrawCursor();

void hideCursor();  // restore, then release
void showCursor();  // save, then draw

// Takes the cursor off for the drawing done in its scope and puts it back at the end. A scope
// that the end of the program leaves puts nothing back: a real end leaves no scope at all, and
// the headless one, which unwinds, must not draw (or end a second time) on its way out.
struct CursorHidden {
  CursorHidden() : endingAtStart(std::uncaught_exceptions()) { hideCursor(); }
  ~CursorHidden() {
    if (std::uncaught_exceptions() == endingAtStart) showCursor();
  }
  CursorHidden(const CursorHidden&) = delete;
  CursorHidden& operator=(const CursorHidden&) = delete;
  int endingAtStart;  // ends already unwinding when the scope began
};
