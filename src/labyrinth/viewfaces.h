// viewfaces.h -- the special squares of the map shown over the view tile: gates, stones, chest, paint, rock, trees,
// water.
#pragma once

#include <cstdint>
#include <string>

#include "labyrinth/position.h"

// One of the five squares of the view as the mini-map shows it.
struct SeenSquare {
  bool open;          // the pixel test of the tile name
  uint8_t character;  // what the mini-map printed there
  int row, column;    // the map square
};

// Ahead, left, ahead-left, right, ahead-right, the order of the tile name.
enum ViewSquareIndex { SquareAhead, SquareLeft, SquareAheadLeft, SquareRight, SquareAheadRight, ViewSquareCount };

// The three letters that begin the names of a square's face pictures, when the party looks
// at it towards the given facing; empty for a plain wall.
std::string faceKind(const SeenSquare& square, Facing lookingTowards);
// Draws the faces of the special squares that the tile lets the party see.
void drawSquareFaces(const SeenSquare (&squares)[ViewSquareCount], Facing facing);
