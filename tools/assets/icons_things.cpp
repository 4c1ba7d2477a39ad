// icons_things.cpp -- the pointer, the separators, the small things, keys and potions, and the lamp.
#include "icons_things.h"

#include "icons_materials.h"
#include "icons_recipes.h"

// Paints the pictures that belong to no weapon, armour or spell range, through the same table and
// paintRecipes call as the weapons and armour. The four "dash" rows fall between the ranges: 32
// after the weapons, 53 before the armour, 75 before the spells and 109 after them. Rows need not
// be in number order, since each names its own picture. Together with paintWeapons, paintArmour
// and paintSpells this fills the numbers 0 to 110 without overlap, so a number moved here must be
// given up there.
void paintThings(const ShapeBook& book, IconSet& set) {
  // Keys: primary the metal, told apart by colour and by the shape of bow and bit.
  const IconRecipe recipes[] = {
      {0, "pointer", {silver(), silver(), silver(), silver()}},
      {32, "dash", {silver(), silver(), silver(), silver()}},
      {53, "dash", {silver(), silver(), silver(), silver()}},
      {75, "dash", {silver(), silver(), silver(), silver()}},
      {109, "dash", {silver(), silver(), silver(), silver()}},
      {33, "stone", {darkIron(), darkIron(), darkIron(), darkIron()}},
      {34, "letter", {parchment(), parchment(), parchment(), blood()}},
      {35, "pouch", {violet(), violet(), violet(), ice()}},
      {36, "lockpicks", {silver(), leather(), silver(), silver()}},
      {37, "scroll", {parchment(), parchment(), parchment(), blood()}},
      {38, "ring", {gold(), gold(), gold(), sapphire()}},
      {39, "ring", {silver(), silver(), silver(), violet()}},
      {40, "keyround", {iron(), iron(), iron(), iron()}},
      {41, "keytrefoil", {brass(), brass(), brass(), brass()}},
      {42, "keyornate", {gold(), gold(), gold(), gold()}},
      {43, "keysmall", {silver(), silver(), silver(), silver()}},
      {44, "keyround", {copper(), copper(), copper(), copper()}},
      {45, "keytrefoil", {bone(), bone(), bone(), bone()}},
      {46, "keysquare", {blood(), blood(), blood(), blood()}},
      {47, "keyornate", {sapphire(), sapphire(), sapphire(), sapphire()}},
      {48, "keysquare", {emerald(), emerald(), emerald(), emerald()}},
      {49, "keyround", {ebony(), ebony(), ebony(), ebony()}},
      {50, "flaskround", {glass(), blood(), wood(), glass()}},
      {51, "flasktall", {glass(), sapphire(), wood(), glass()}},
      {52, "flasksquare", {glass(), emerald(), wood(), glass()}},
      {110, "lantern", {brass(), ebony(), brass(), fire()}},
  };
  // Shapes are stamped at the grid's top-left corner and are neither centred nor outlined on this
  // path, so their position and dark edge must be drawn into the shape itself.
  paintRecipes(book, set, recipes, static_cast<int>(std::size(recipes)));
}
