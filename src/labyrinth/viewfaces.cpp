// viewfaces.cpp -- the special squares of the map shown over the view tile: gates, stones, chest, paint, rock, trees,
// water.
//
// The tile decides which faces can be seen; a closed square whose map character is one of
// the special kinds then gets a picture over each of its faces that shows. The pictures
// are TIS files named by kind, place and, where a face's edge meets a corner of the tile,
// by how that corner looks, so that each picture fits the tile under it.
#include "labyrinth/viewfaces.h"

#include "labyrinth/position.h"
#include "screen/pictures.h"

namespace {

struct KindByCharacter {
  uint8_t character;
  const char* code;
};

const KindByCharacter Kinds[] = {
    {254, "STE"},  // the two great round stones
    {64, "FEL"},   // the boulder
    {220, "KIS"},  // the small chest in its niche
    {178, "MAL"},  // the painted room's walls
    {177, "GER"},  // rubble and bare rock
    {6, "WAL"},    // trees
    {247, "WAS"},  // water
};

constexpr uint8_t GateCharacter = 35;

// Both gates are '#' in the map; the lattice gate is known by where it stands, and the
// woods lie to its east, the way that leads out of the Vurmhal.
constexpr int LatticeGateRow = 9, LatticeGateColumn = 24;
constexpr Facing WoodsSide = Facing::East;

// How the corner at a face's edge looks: 0 no corner (the square beside it is open),
// 1 a corner, 2 a corner split by the slit of an open square behind it.
int cornerVariant(bool besideOpen, bool behindOpen) { return besideOpen ? 0 : behindOpen ? 2 : 1; }

struct FacePlace {
  const char* code;
  ViewSquareIndex square;
  int16_t x, y;  // top-left on the screen
  int quarters;  // the way the party looks through the face, in quarter turns from its facing
};

// Farther faces first; the places are where the asset tool cut each face's picture.
const FacePlace Places[] = {
    {"L2", SquareAheadLeft, 101, 82, 0},  {"LS", SquareAheadLeft, 208, 82, -1}, {"R2", SquareAheadRight, 432, 82, 0},
    {"RS", SquareAheadRight, 376, 82, 1}, {"VL", SquareAhead, 208, 82, 0},      {"VR", SquareAhead, 321, 82, 0},
    {"L1", SquareLeft, 101, 21, -1},      {"R1", SquareRight, 432, 21, 1},
};

// Which picture of the place the squares ask for; -1 when the face cannot be seen.
int variantFor(const FacePlace& place, const SeenSquare (&s)[ViewSquareCount]) {
  if (s[place.square].open) return -1;
  std::string code = place.code;
  if (code == "VL") return cornerVariant(s[SquareLeft].open, s[SquareAheadLeft].open);
  if (code == "VR") return cornerVariant(s[SquareRight].open, s[SquareAheadRight].open);
  if (code == "L1") return cornerVariant(s[SquareAhead].open, s[SquareAheadLeft].open);
  if (code == "R1") return cornerVariant(s[SquareAhead].open, s[SquareAheadRight].open);
  // A square diagonally ahead shows its front through the open square beside the party,
  // its side through the open square ahead.
  if (code == "L2") return s[SquareLeft].open ? 0 : -1;
  if (code == "R2") return s[SquareRight].open ? 0 : -1;
  return s[SquareAhead].open ? 0 : -1;
}

}  // namespace

std::string faceKind(const SeenSquare& square, Facing lookingTowards) {
  if (square.character == GateCharacter) {
    if (square.row != LatticeGateRow || square.column != LatticeGateColumn) return "EIS";
    return lookingTowards == WoodsSide ? "GIT" : "GID";
  }
  for (const KindByCharacter& kind : Kinds)
    if (kind.character == square.character) return kind.code;
  return "";
}

void drawSquareFaces(const SeenSquare (&squares)[ViewSquareCount], Facing facing) {
  for (const FacePlace& place : Places) {
    int variant = variantFor(place, squares);
    if (variant < 0) continue;
    std::string kind = faceKind(squares[place.square], turned(facing, place.quarters));
    if (kind.empty()) continue;
    drawMaskedTisPicture(place.x, place.y, kind + place.code + std::to_string(variant));
  }
}
