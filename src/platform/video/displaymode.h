// displaymode.h -- fullscreen and the window's enlargement, as the player changes them while playing.
#pragma once

bool displayFullscreen();
// As Alt+Enter does; kept in the settings file for the next start.
void setDisplayFullscreen(bool on);
// The whole factor the window enlarges the picture by now (1 where the host sizes it itself).
int displayScale();
// The largest whole factor a window fits on its screen; 0 where the host sizes the picture
// itself (the browser's page) or while fullscreen.
int largestDisplayScale();
// The window made that many times the picture's size; kept in the settings file.
void setDisplayScale(int factor);
