// windowframe.cpp -- the frame every dialog window is drawn in.
#include "dialogs/windowframe.h"

#include "platform/video/graphics.h"

void drawWindowFrame(const ScreenRect& w) {
  setColour(0);
  drawRectangle(w.x1, w.y1, w.x2, w.y2);
  drawRectangle(at(w.x1 + 1), at(w.y1 + 1), at(w.x2 - 1), at(w.y2 - 1));
}

void drawDialogWindow(const ScreenRect& w) {
  drawWindowFrame(w);
  setFill(32);
  drawBar(at(w.x1 + 2), at(w.y1 + 22), at(w.x2 - 2), at(w.y2 - 2));
}
