// x11.h -- what the window backend asks the X server itself.
#pragma once

// Learns the X11 window's real size and watches for its end; nothing off X11.
void watchX11Window();
// Before SDL opens the display: errors about the window the game closed itself do not end it.
void guardX11Errors();
// The game takes its window down itself: late errors about it from then on are harmless, and a
// keyboard the window held goes back to the display.
void closingX11Window();
void forgetX11Window();
// Whether the X server sends the window the pointer's every move (a move with a button held comes
// always): only where the place between presses matters. Once they come again, the place the
// pointer has now comes first, as a move.
void followPointerMotion(bool wanted);
// The place of the X server's last button event, once, for SDL's event of that press or release
// that follows it; false where none waits (off X11, a touch).
bool x11PressPlace(int* x, int* y);
// An event of the X server: true when it changed what the game shows (a new size) or ends it.
// (SDL_syswm.h brings Xlib's macros along; only x11.cpp includes it.)
bool handleX11Event(const struct SDL_SysWMmsg* message);
