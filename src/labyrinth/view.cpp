// view.cpp -- the first-person view: a tile name read off the mini-map, three bands, the special squares over them.
#include "labyrinth/view.h"

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/viewfaces.h"
#include "screen/cursor.h"
#include "screen/pictures.h"

namespace {

struct Pixel {
  int16_t x, y;
};

// Ahead, left, ahead-left, right, ahead-right, as cells of the mini-map around (594,434).
struct ViewSquares {
  Facing facing;
  Pixel squares[5];
};

constexpr Pixel North{594, 426}, NorthEast{602, 426}, East{602, 434}, SouthEast{602, 442}, South{594, 442},
    SouthWest{586, 442}, West{586, 434}, NorthWest{586, 426};

constexpr ViewSquares SquaresByFacing[] = {
    {Facing::North, {North, West, NorthWest, East, NorthEast}},
    {Facing::East, {East, North, NorthEast, South, SouthEast}},
    {Facing::South, {South, East, SouthEast, West, SouthWest}},
    {Facing::West, {West, South, SouthWest, North, NorthWest}},
};

constexpr std::size_t MaxTileName = 8;

void appendPart(std::string& name, const char* part) {
  name += part;
  // A name with all five parts would have nine characters; it loses its final "2".
  if (name.size() > MaxTileName) name.resize(MaxTileName);
}

const ViewSquares* squaresFacing(Facing facing) {
  for (const ViewSquares& entry : SquaresByFacing)
    if (entry.facing == facing) return &entry;
  return nullptr;
}

// The five squares as the mini-map shows them: open or closed by the pixel test, and the
// character printed there.
bool readViewSquares(SeenSquare (&seen)[ViewSquareCount]) {
  const ViewSquares* entry = squaresFacing(labPosition().facing);
  if (entry == nullptr) return false;
  // The mini-map is read as drawn: the cursor picture must not take part in the tests.
  CursorHidden hidden;
  for (int k = 0; k < ViewSquareCount; ++k) {
    Pixel p = entry->squares[k];
    seen[k] = {isOpenSquare(p.x, p.y), miniMapCharacter(p.x, p.y), labPosition().row + (p.y - 434) / 8,
               labPosition().column + (p.x - 594) / 8};
  }
  return true;
}

std::string tileNameOf(const SeenSquare (&seen)[ViewSquareCount]) {
  std::string name;
  appendPart(name, seen[SquareAhead].open ? "2" : "1");
  if (seen[SquareLeft].open) appendPart(name, "L1");
  if (seen[SquareAheadLeft].open) appendPart(name, "L2");
  if (seen[SquareRight].open) appendPart(name, "R1");
  if (seen[SquareAheadRight].open) appendPart(name, "R2");
  return name;
}

}  // namespace

std::string viewTileName() {
  SeenSquare seen[ViewSquareCount];
  return readViewSquares(seen) ? tileNameOf(seen) : std::string();
}

void drawView() {
  SeenSquare seen[ViewSquareCount];
  bool known = readViewSquares(seen);
  std::string name = known ? tileNameOf(seen) : std::string();
  drawTisPicture({101, 21, 539, 130}, name + ".TI1");
  drawTisPicture({101, 131, 539, 239}, name + ".TI2");
  drawTisPicture({101, 240, 539, 349}, name + ".TI3");
  if (known) drawSquareFaces(seen, labPosition().facing);
}

void redrawLabyrinth() {
  drawMiniMap();
  drawView();
}
