// padwatch_windows.cpp -- on Windows a pad tells nobody of a press: it is read by asking, so SDL keeps
// asking in its own event wait (every few milliseconds while a pad is plugged in, nothing otherwise).
#include "platform/sdl/padwatch.h"

void preparePadWatch() {}

void startPadWatch() {}

void watchPadFiles(const std::vector<std::string>&) {}
