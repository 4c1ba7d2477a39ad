// openedsquares.h -- the squares of the map that the story's events open, and only they.
#pragma once

#include <cstdint>

struct MapSquare {
  uint8_t row, column;
};

constexpr MapSquare IronGateSquare{9, 8};       // the picked lock
constexpr MapSquare LatticeGateSquare{9, 24};   // the key, the way out
constexpr MapSquare CeilingTrapSquare{11, 7};   // the rubble of the trap
constexpr MapSquare FirstStoneSquare{11, 23};   // the first stone pushed
constexpr MapSquare SecondStoneSquare{11, 24};  // the second stone pushed
constexpr MapSquare BoulderSquare{13, 18};      // the boulder shifted

constexpr MapSquare OpenedSquares[] = {IronGateSquare,   LatticeGateSquare, CeilingTrapSquare,
                                       FirstStoneSquare, SecondStoneSquare, BoulderSquare};

// True for a square an event opens: a save may hold it open, and no other square changed.
constexpr bool eventOpensSquare(unsigned row, unsigned column) {
  for (const MapSquare& s : OpenedSquares)
    if (s.row == row && s.column == column) return true;
  return false;
}
