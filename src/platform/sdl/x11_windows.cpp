// x11_windows.cpp -- Windows has no X server to ask: SDL's own word on the window's size and end is
// Windows' word, and Windows sends every move of the pointer in any case.
#include "platform/sdl/x11.h"

void watchX11Window() {}

void guardX11Errors() {}

void closingX11Window() {}

void forgetX11Window() {}

void followPointerMotion(bool) {}

bool x11PressPlace(int*, int*) { return false; }

bool handleX11Event(const struct SDL_SysWMmsg*) { return false; }
