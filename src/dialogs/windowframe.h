// windowframe.h -- the frame every dialog window is drawn in.
#pragma once

#include "screen/rect.h"

// The window's two black frame lines.
void drawWindowFrame(const ScreenRect& w);
// The frame and the grey body below the title bar: a message or settings window before its contents.
void drawDialogWindow(const ScreenRect& w);
