// position.cpp -- where the party stands: the one position and map name of the run, and the turns of its facing.
#include "labyrinth/position.h"

namespace {

// Holds the run's one position and converts facings by quarter turns and letters. The position is
// replaced whole, so a reference kept from labPosition shows later changes.
LabPosition position{StartRow, StartColumn, StartFacing};

}  // namespace

const LabPosition& labPosition() { return position; }

void setLabPosition(const LabPosition& changed) { position = changed; }

void resetLabPosition() { position = {StartRow, StartColumn, StartFacing}; }

const std::string& currentMapName() {
  static const std::string name = "001";
  return name;
}

namespace {

constexpr int Facings = 4;

bool known(Facing facing) { return static_cast<int>(facing) < Facings; }

}  // namespace

Facing turned(Facing facing, int quarters) {
  if (!known(facing)) return facing;
  // The remainder lies between -3 and 3, so adding 4 keeps the sum positive: North turned by -1
  // gives (0 - 1 + 4) % 4 = 3, West.
  return static_cast<Facing>((static_cast<int>(facing) + quarters % Facings + Facings) % Facings);
}

char facingLetter(Facing facing) {
  switch (facing) {
    case Facing::North:
      return 'N';
    case Facing::East:
      return 'O';
    case Facing::South:
      return 'S';
    case Facing::West:
      return 'W';
  }
  return 0;
}

Facing facingOfLetter(char letter) {
  for (int k = 0; k < Facings; ++k)
    if (facingLetter(static_cast<Facing>(k)) == letter) return static_cast<Facing>(k);
  // The value 4 is no real facing: turned gives it back unchanged and facingLetter gives 0 for it.
  return static_cast<Facing>(Facings);
}
