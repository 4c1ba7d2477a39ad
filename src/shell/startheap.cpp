// startheap.cpp -- the heap's figures as the start found them, for the report at the normal end.
#include "shell/startheap.h"

#include "platform/machine/heap.h"

namespace {
StartHeap startFigures{};
}  // namespace

StartHeap startHeap() { return startFigures; }

void noteStartHeap() { startFigures = {heapTotalFree(), heapLargestFree()}; }

void resetStartHeap() { startFigures = {}; }
