// movement.cpp -- stepping and turning, blocked by what the mini-map shows.
#include "labyrinth/movement.h"

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/spokenplace.h"
#include "labyrinth/view.h"
#include "screen/cursor.h"
#include "screen/video.h"

namespace {

// Moves or turns the party and redraws the labyrinth. Steps lists, for each stepping move and
// facing, the mini-map pixel to test and the change of position; step moves only if that pixel is
// open. The test reads the screen, so the map must be drawn for the current position, which
// moveParty's closing redraw provides for the next move.
struct Step {
  Move move;
  Facing facing;
  int16_t x, y;  // the mini-map cell that must be open
  int rowChange, columnChange;
};

// The party's cell is centred on (594,434) and cells are 8 pixels apart: Forward facing East tests
// (602,434) and adds 1 to the column.
constexpr Step Steps[] = {
    {Move::Forward, Facing::North, 594, 426, -1, 0}, {Move::Forward, Facing::East, 602, 434, 0, 1},
    {Move::Forward, Facing::South, 594, 442, 1, 0},  {Move::Forward, Facing::West, 586, 434, 0, -1},
    {Move::Back, Facing::North, 594, 442, 1, 0},     {Move::Back, Facing::East, 586, 434, 0, -1},
    {Move::Back, Facing::South, 594, 426, -1, 0},    {Move::Back, Facing::West, 602, 434, 0, 1},
};

// As in the view: the cell is read without the cursor picture on it.
bool cellOpen(int16_t x, int16_t y) {
  CursorHidden hidden;
  return isOpenSquare(x, y);
}

// True when the party stepped.
bool step(Move move) {
  for (const Step& s : Steps) {
    if (s.move != move || s.facing != labPosition().facing) continue;
    if (cellOpen(s.x, s.y)) {
      const LabPosition& here = labPosition();
      setLabPosition({static_cast<uint8_t>(here.row + s.rowChange), static_cast<uint8_t>(here.column + s.columnChange),
                      here.facing});
      return true;
    }
    break;
  }
  // Said before the beep, which holds the game for its length.
  sayBump();
  playTone(440, 80);
  return false;
}

}  // namespace

void moveParty(Move move) {
  bool moved = true;
  switch (move) {
    case Move::Forward:
    case Move::Back:
      moved = step(move);
      break;
    case Move::TurnRight:
      setLabPosition({labPosition().row, labPosition().column, turned(labPosition().facing, 1)});
      break;
    case Move::TurnLeft:
      setLabPosition({labPosition().row, labPosition().column, turned(labPosition().facing, -1)});
      break;
  }
  redrawLabyrinth();
  if (moved) sayWhereThePartyIs();
}
