// position.cpp -- pending.
#include "labyrinth/position.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

LabPosition labPosition{};
std::string currentMapName{};
