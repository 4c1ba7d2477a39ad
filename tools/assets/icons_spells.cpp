// icons_spells.cpp -- the spell scrolls, items 76 to 108: a sheet, the school's seal and the spell's sign.
#include "icons_spells.h"

#include "icons_materials.h"
#include "icons_recipes.h"
#include "palette.h"

namespace {

// The item number does two jobs in paintSpells: it selects the picture to fill, and by lying below
// 94 or not it selects the school's paint.
struct SpellSign {
  int item;
  const char* sign;  // shape name
  Paint paint;
};

// With one material in all four roles, a sign takes that colour whichever group of characters its
// shape is drawn with.
Paint one(Material m) { return {m, m, m, m}; }

}  // namespace

void paintSpells(const ShapeBook& book, IconSet& set) {
  // These two paint both the sheet and the seal: digits in a shape come out as parchment, letters
  // in the colours of the school.
  const Paint mage = {parchment(), violet(), violet(), violet()};
  const Paint paladin = {parchment(), gold(), gold(), silver()};
  const Paint flame = {iron(), iron(), iron(), fire()};
  const Paint bomb = {ebony(), wood(), ebony(), fire()};
  const Paint eye = {silver(), silver(), silver(), sapphire()};
  // Five signs serve both schools, such as "fireball" for 76 and 102; the paint of sheet and seal
  // tells those pictures apart.
  const SpellSign signs[] = {
      {76, "fireball", one(fire())},       {77, "firewall", one(fire())},
      {78, "fireshield", flame},           {79, "lightning", one(gold())},
      {80, "energy", one(violet())},       {81, "bomb", bomb},
      {82, "wind", one(silver())},         {83, "storm", one(silver())},
      {84, "help", one(gold())},           {85, "poisoncloud", one(emerald())},
      {86, "frost", one(ice())},           {87, "iceball", one(ice())},
      {88, "freeze", one(ice())},          {89, "iceshield", one(ice())},
      {90, "lockclosed", one(iron())},     {91, "lockopen", one(emerald())},
      {92, "arrowup", one(emerald())},     {93, "arrowdown", one(blood())},
      {94, "moon", one(gold())},           {95, "heart", one(blood())},
      {96, "question", one(violet())},     {97, "eye", eye},
      {98, "ankh", one(gold())},           {99, "latincross", one(gold())},
      {100, "magicshield", one(violet())}, {101, "skull", one(bone())},
      {102, "fireball", one(fire())},      {103, "fireshield", flame},
      {104, "breath", one(ice())},         {105, "help", one(gold())},
      {106, "iceball", one(ice())},        {107, "wave", one(sapphire())},
      {108, "iceshield", one(ice())},
  };
  const Shape& sheet = shapeNamed(book, "spellsheet");
  const Shape& seal = shapeNamed(book, "seal");
  for (const SpellSign& s : signs) {
    // The sign gets its own dark edge so that pale signs still read on the pale sheet.
    Canvas sign = emptyIcon();
    stamp(sign, shapeNamed(book, s.sign), s.paint);
    // Centring comes before the outline, because a sign drawn against the border would have no
    // room there for its edge. A sign over columns 0 to 6 moves by (15 - 1 - 6 - 0) / 2 = 4 to
    // columns 4 to 10.
    centre(sign);
    outline(sign);
    Canvas& grid = set.icons[s.item];
    grid = emptyIcon();
    stamp(grid, sheet, s.item < 94 ? mage : paladin);
    // The shift by -1, -1 moves the centred sign up and left, away from the seal's corner;
    // whatever stood in column 0 or row 0 is clipped.
    blit(grid, sign, -1, -1, colour::Transparent);
    // Stamped last so that the seal lies over sheet and sign. From (8, 10) it has 7 columns and 5
    // rows before the grid ends.
    stamp(grid, seal, s.item < 94 ? mage : paladin, 8, 10);
  }
}
