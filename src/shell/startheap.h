// startheap.h -- the heap's figures as the start found them, for the report at the normal end.
#pragma once

#include <cstdint>

// The heap as checkMemory found it at the start; the normal end reports it beside the figures
// of that moment.
struct StartHeap {
  int32_t totalFree;
  int32_t largestBlock;
};
StartHeap startHeap();
// Keeps the heap's figures of this moment as the start's.
void noteStartHeap();
// Forgets the figures, as before a first check.
void resetStartHeap();
