// displaymode.h -- fullscreen and the window's enlargement: what the host shows now, and the
// settings' changes handed to it.
#pragma once

bool displayFullscreen();
// The whole factor the window enlarges the picture by now (1 where the host sizes it itself).
int displayScale();
// The largest whole factor a window fits on its screen; 0 where the host sizes the picture
// itself (the browser's page) or while fullscreen.
int largestDisplayScale();
// settings.fullscreen handed to the host, then made what the host made of it.
void fullscreenSettingChanged();
// The window made settings.scale times the picture's size, as far as it fits.
void windowScaleSettingChanged();
