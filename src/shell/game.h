// game.h -- start-up, the run of the program and its normal end.
#pragma once

#include <cstdint>

constexpr int32_t MinimumFreeHeap = 100000;

// The heap as checkMemory found it at the start; the normal end reports it beside the figures
// of that moment.
struct StartHeap {
  int32_t totalFree;
  int32_t largestBlock;
};
StartHeap startHeap();
// Forgets the figures, as before a first check.
void resetStartHeap();

void runGame();
void checkMemory();
void copyMapsToWorkDir();
