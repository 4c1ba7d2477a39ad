// game.cpp -- pending.
#include "shell/game.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

std::string gameDir{};
int32_t startFreeHeap{};
int32_t startLargestBlock{};
void runGame() {}
void checkMemory() {}
void copyMapsToWorkDir() {}
void closeScreen() {}
