// padwatch.h -- what wakes the game, asleep in SDL's event wait, when a pad has news:
// padwatch_posix.cpp watches the device files, padwatch_windows.cpp leaves it to SDL.
#pragma once

#include <string>
#include <vector>

// Before SDL's controllers start, then right after.
void preparePadWatch();
void startPadWatch();
// The device files of the pads now open.
void watchPadFiles(const std::vector<std::string>& paths);
