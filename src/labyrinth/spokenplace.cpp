// spokenplace.cpp -- where the party stands, in words, read from the mini-map as it is drawn.
#include "labyrinth/spokenplace.h"

#include <string>

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "lang/translate.h"
#include "platform/speech/speech.h"

namespace {

// The party's own cell of the mini-map, and its cells counted from there: the window shows
// five squares to the north, south and east and six to the west.
constexpr int PartyX = 594, PartyY = 434, Cell = 8;
constexpr int WindowLeft = 546, WindowRight = 634, WindowTop = 394, WindowBottom = 474;

struct Way {
  int dx, dy;
};
// North, east, south, west, in the order of Facing.
constexpr Way Ways[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

Way wayOf(Facing facing) { return Ways[static_cast<int>(facing)]; }

bool inWindow(int x, int y) { return x >= WindowLeft && x <= WindowRight && y >= WindowTop && y <= WindowBottom; }

std::string facingName(Facing facing) {
  switch (facing) {
    case Facing::North:
      return tr("Norden");
    case Facing::East:
      return tr("Osten");
    case Facing::South:
      return tr("Süden");
    case Facing::West:
      return tr("Westen");
  }
  return {};
}

// What a square of the mini-map is, by the character printed for it.
std::string squareWords(uint8_t character) {
  if (mapCharacterIsOpen(character)) return tr("frei");
  switch (character) {
    case 35:
      return tr("ein Tor");
    case 254:
      return tr("ein Stein");
    case 64:
      return tr("ein Felsbrocken");
    case 220:
      return tr("eine Kiste");
    case 178:
      return tr("eine bemalte Wand");
    case 177:
      return tr("Geröll");
    case 6:
      return tr("Bäume");
    case 247:
      return tr("Wasser");
    default:
      return tr("Wand");
  }
}

// The square n steps that way from the party.
std::string squareTowards(Facing towards, int n = 1) {
  Way way = wayOf(towards);
  return squareWords(miniMapCharacter(static_cast<int16_t>(PartyX + way.dx * Cell * n),
                                      static_cast<int16_t>(PartyY + way.dy * Cell * n)));
}

// Open squares straight ahead, and whether the window's edge came first.
int openAhead(Facing facing, bool& toTheEdge) {
  Way way = wayOf(facing);
  int n = 0;
  for (;;) {
    int x = PartyX + way.dx * Cell * (n + 1), y = PartyY + way.dy * Cell * (n + 1);
    toTheEdge = !inWindow(x, y);
    if (toTheEdge || !mapCharacterIsOpen(miniMapCharacter(static_cast<int16_t>(x), static_cast<int16_t>(y)))) return n;
    ++n;
  }
}

}  // namespace

void sayWhereThePartyIs() {
  Facing facing = labPosition().facing;
  // A facing none of the four (a damaged record) shows no arrow and says nothing either.
  if (facingLetter(facing) == 0) return;
  speak(fill(tr("%1. vorn %2, links %3, rechts %4"),
             {facingName(facing), squareTowards(facing), squareTowards(turned(facing, -1)),
              squareTowards(turned(facing, 1))}));
}

void sayBump() { speak(tr("Wand")); }

void sayThePartysSurroundings() {
  Facing facing = labPosition().facing;
  if (facingLetter(facing) == 0) return;
  bool toTheEdge = false;
  int ahead = openAhead(facing, toTheEdge);
  std::string way = ahead == 0   ? tr("Geradeaus geht es nicht weiter.")
                    : toTheEdge  ? fill(tr("Geradeaus mindestens %1 Felder frei."), {std::to_string(ahead)})
                    : ahead == 1 ? tr("Geradeaus 1 Feld frei.")
                                 : fill(tr("Geradeaus %1 Felder frei."), {std::to_string(ahead)});
  speak(fill(tr("%1. vorn %2, links %3, rechts %4, hinten %5. %6"),
             {facingName(facing), squareTowards(facing), squareTowards(turned(facing, -1)),
              squareTowards(turned(facing, 1)), squareTowards(turned(facing, 2)), way}));
}
