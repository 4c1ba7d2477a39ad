// movement.cpp -- stepping and turning with the arrow keys, blocked by what the mini-map shows.
#include "labyrinth/movement.h"

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "screen/cursor.h"
#include "screen/video.h"

namespace {

struct Step {
  uint8_t scanCode;
  char facing;
  int16_t x, y;  // the mini-map cell that must be open
  int rowChange, columnChange;
};

constexpr Step Steps[] = {
    {ScanUp, 'N', 594, 426, -1, 0},   {ScanUp, 'O', 602, 434, 0, 1},   {ScanUp, 'S', 594, 442, 1, 0},
    {ScanUp, 'W', 586, 434, 0, -1},   {ScanDown, 'N', 594, 442, 1, 0}, {ScanDown, 'O', 586, 434, 0, -1},
    {ScanDown, 'S', 594, 426, -1, 0}, {ScanDown, 'W', 602, 434, 0, 1},
};

constexpr char Compass[] = {'N', 'O', 'S', 'W'};

void step(uint8_t scanCode) {
  for (const Step& s : Steps) {
    if (s.scanCode != scanCode || s.facing != labPosition.facing) continue;
    // As in the view: the cell is read without the cursor picture on it.
    hideCursor();
    bool open = isOpenSquare(s.x, s.y);
    showCursor();
    if (open) {
      labPosition.row = static_cast<uint8_t>(labPosition.row + s.rowChange);
      labPosition.column = static_cast<uint8_t>(labPosition.column + s.columnChange);
      return;
    }
    break;
  }
  playTone(440, 80);
}

void turn(int quarters) {
  for (int k = 0; k < 4; ++k) {
    if (Compass[k] == labPosition.facing) {
      labPosition.facing = Compass[(k + quarters + 4) % 4];
      return;
    }
  }
}

}  // namespace

void moveParty(uint8_t scanCode) {
  if (scanCode == ScanUp || scanCode == ScanDown)
    step(scanCode);
  else if (scanCode == ScanRight)
    turn(1);
  else if (scanCode == ScanLeft)
    turn(-1);
  redrawLabyrinth();
}
