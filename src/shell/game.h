// game.h -- start-up, the run of the program and its normal end.
#pragma once

#include <cstdint>
#include <string>

// The start directory with a backslash appended: the prefix of the game's file paths.
extern std::string gameDir;
extern int32_t startFreeHeap;
extern int32_t startLargestBlock;

constexpr int32_t MinimumFreeHeap = 100000;

void runGame();
void checkMemory();
void copyMapsToWorkDir();
void closeScreen();
