// position.cpp -- where the party stands: the one position and map name of the run.
#include "labyrinth/position.h"

LabPosition labPosition{StartRow, StartColumn, StartFacing};
std::string currentMapName = "001";
