// x_readback.h -- the game window's pixels as the X server shows them, for the window probes.
#pragma once

#include <X11/Xlib.h>

// Compares the window's pixels on the X server with what the display shows (the framebuffer,
// or the text screen after graphics) enlarged n times at (ox, oy), black around it; prints the
// first few wrong pixels.
bool shownAsBlocks(Display* display, Window window, int width, int height, int n, int ox, int oy);

// Opens the game's window showing a pattern of all 256 colours, each pixel unlike its
// neighbours, and gives its X display and window; prints why and returns false when it cannot.
bool openPatternWindow(Display*& display, Window& window);
