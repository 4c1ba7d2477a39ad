// heap.h -- the heap's size in the real program and its reset, for the rest of the platform.
#pragma once

#include <cstdint>

// The heap of the real program: a figure like the free conventional memory of a DOS
// machine with its drivers loaded, comfortably above the game's 100000-byte minimum.
constexpr uint32_t DefaultHeapSize = 560000;

void heapReset(uint32_t size);
