// position.cpp -- where the party stands: the one position and map name of the run.
#include "labyrinth/position.h"

LabPosition labPosition{StartRow, StartColumn, StartFacing};

const std::string& currentMapName() {
  static const std::string name = "001";
  return name;
}
