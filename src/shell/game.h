// game.h -- start-up, the run of the program and its normal end.
#pragma once

#include <cstdint>

constexpr int32_t MinimumFreeHeap = 100000;

void runGame();
void checkMemory();
void copyMapsToWorkDir();
