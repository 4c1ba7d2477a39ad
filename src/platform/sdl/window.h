// window.h -- the window: fullscreen and its end.
#pragma once

void toggleFullscreen();
// Closes the window for good, at the program's end.
void destroyWindow();
