// game.h -- start-up, the run of the program and its normal end.
#pragma once

#include <cstdint>

extern int32_t startFreeHeap;
extern int32_t startLargestBlock;

constexpr int32_t MinimumFreeHeap = 100000;

void runGame();
void checkMemory();
void copyMapsToWorkDir();
