// view.cpp -- the first-person view: a tile name read off the mini-map, drawn as three bands.
#include "labyrinth/view.h"

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "screen/cursor.h"
#include "screen/pictures.h"

namespace {

struct Pixel {
  int16_t x, y;
};

// Ahead, left, ahead-left, right, ahead-right, as cells of the mini-map around (594,434).
struct ViewSquares {
  char facing;
  Pixel squares[5];
};

constexpr Pixel North{594, 426}, NorthEast{602, 426}, East{602, 434}, SouthEast{602, 442}, South{594, 442},
    SouthWest{586, 442}, West{586, 434}, NorthWest{586, 426};

constexpr ViewSquares SquaresByFacing[] = {
    {'N', {North, West, NorthWest, East, NorthEast}},
    {'O', {East, North, NorthEast, South, SouthEast}},
    {'S', {South, East, SouthEast, West, SouthWest}},
    {'W', {West, South, SouthWest, North, NorthWest}},
};

constexpr std::size_t MaxTileName = 8;

void appendPart(std::string& name, const char* part) {
  name += part;
  // A name with all five parts would have nine characters; it loses its final "2".
  if (name.size() > MaxTileName) name.resize(MaxTileName);
}

}  // namespace

std::string viewTileName() {
  std::string name;
  for (const ViewSquares& entry : SquaresByFacing) {
    if (entry.facing != labPosition.facing) continue;
    // The mini-map is read as drawn: the cursor picture must not take part in the tests.
    hideCursor();
    const Pixel* p = entry.squares;
    appendPart(name, isOpenSquare(p[0].x, p[0].y) ? "2" : "1");
    if (isOpenSquare(p[1].x, p[1].y)) appendPart(name, "L1");
    if (isOpenSquare(p[2].x, p[2].y)) appendPart(name, "L2");
    if (isOpenSquare(p[3].x, p[3].y)) appendPart(name, "R1");
    if (isOpenSquare(p[4].x, p[4].y)) appendPart(name, "R2");
    showCursor();
  }
  return name;
}

void drawView() {
  std::string name = viewTileName();
  drawTisPicture(101, 21, 539, 130, name + ".TI1");
  drawTisPicture(101, 131, 539, 239, name + ".TI2");
  drawTisPicture(101, 240, 539, 349, name + ".TI3");
}

void redrawLabyrinth() {
  drawMiniMap();
  drawView();
}
