// heap.h -- the game's heap: one fixed arena, first fit, neighbours merged.
#pragma once

#include <cstdint>

// Heap: one fixed arena, first fit, neighbours merged. A block that cannot be taken stops
// the program with the heap overflow run-time error.
uint8_t* heapTake(uint32_t size);
void heapGive(uint8_t* block, uint32_t size);
int32_t heapTotalFree();
int32_t heapLargestFree();
