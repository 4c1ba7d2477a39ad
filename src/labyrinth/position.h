// position.h -- where the party stands in which map, and the way it looks.
#pragma once

#include <cstdint>
#include <string>

// A facing none of the four can only come from a damaged record; it is kept as it is: it neither
// steps nor turns, and the compass, the arrow and the view show nothing for it.
enum class Facing : uint8_t { North, East, South, West };

struct LabPosition {
  uint8_t row;     // grows towards the south
  uint8_t column;  // grows towards the east
  Facing facing;
};
// Where the party stands now. Movement changes it; a new game and a loaded one set it.
const LabPosition& labPosition();
void setLabPosition(const LabPosition& position);

// Map file name without extension: the labyrinth has the one map "001".
const std::string& currentMapName();

constexpr uint8_t StartRow = 11;
constexpr uint8_t StartColumn = 6;
constexpr Facing StartFacing = Facing::North;
// The party on the start square, looking north.
void resetLabPosition();

// The facing after so many quarter turns to the right (negative: to the left).
Facing turned(Facing facing, int quarters);
// The letter of a facing, as the compass shows it and a saved game holds it: 'N', 'O' (east),
// 'S' or 'W'; 0 for a facing none of the four.
char facingLetter(Facing facing);
// The facing of such a letter; any other letter gives a facing none of the four.
Facing facingOfLetter(char letter);
