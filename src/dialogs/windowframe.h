// windowframe.h -- the frame every dialog window is drawn in.
#pragma once

#include "screen/rect.h"

// The window's two black frame lines.
void drawWindowFrame(const ScreenRect& w);
// The frame and the grey body below the title bar: a message or settings window before its contents.
void drawDialogWindow(const ScreenRect& w);

// The faces every window has along its top, and a message or settings window's centre button.
constexpr ScreenRect windowCloseBox(const ScreenRect& w) { return rectOf(w.x2 - 21, w.y1 + 2, w.x2 - 2, w.y1 + 21); }
constexpr ScreenRect windowTitleBar(const ScreenRect& w) { return rectOf(w.x1 + 2, w.y1 + 2, w.x2 - 22, w.y1 + 21); }
constexpr ScreenRect windowCentreButton(const ScreenRect& w) {
  return rectOf((w.x1 + w.x2) / 2 - 50, w.y2 - 25, (w.x1 + w.x2) / 2 + 50, w.y2 - 5);
}
