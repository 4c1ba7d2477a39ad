// position.h -- where the party stands in which map.
#pragma once

#include <cstdint>
#include <string>

struct LabPosition {
  uint8_t row;     // grows towards the south
  uint8_t column;  // grows towards the east
  char facing;     // 'N', 'O' (east), 'S' or 'W'
};
extern LabPosition labPosition;

// Map file name without extension: the labyrinth has the one map "001".
const std::string& currentMapName();

constexpr uint8_t StartRow = 11;
constexpr uint8_t StartColumn = 6;
constexpr char StartFacing = 'N';
