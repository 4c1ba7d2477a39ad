// icons_weapons.cpp -- the pictures of the weapons, items 1 to 31.
#include "icons_weapons.h"

#include "icons_materials.h"
#include "icons_recipes.h"

// Paints the weapon pictures from a table of item number, shape name and four materials, which
// paintRecipes works through row by row. Variants of a weapon share a shape and differ in paint:
// "doubleaxe" is iron on wood for item 17 and platinum on ebony for item 21. The materials go in
// the order primary, secondary, third, accent, so swapping two of them still compiles but colours
// the wrong parts. Where a weapon is of one stuff, as the staff in item 22, the same material
// fills the four roles.
void paintWeapons(const ShapeBook& book, IconSet& set) {
  // Shapes: primary the blade or head, secondary grip and haft, third guard, accent gem or pommel.
  const IconRecipe recipes[] = {
      {1, "longsword", {iron(), leather(), iron(), iron()}},
      {2, "longsword", {gold(), blood(), gold(), gold()}},
      {3, "broadsword", {darkIron(), wood(), darkIron(), darkIron()}},
      {4, "namedsword", {iron(), leather(), gold(), blood()}},
      {5, "namedsword", {silver(), sapphire(), silver(), sapphire()}},
      {6, "shortsword", {iron(), wood(), iron(), iron()}},
      {7, "namedshort", {iron(), leather(), gold(), emerald()}},
      {8, "dagger", {iron(), wood(), iron(), iron()}},
      {9, "knife", {iron(), wood(), iron(), iron()}},
      {10, "namedshort", {silver(), ebony(), silver(), violet()}},
      {11, "knife", {gold(), gold(), gold(), gold()}},
      {12, "gemdagger", {silver(), blood(), gold(), ice()}},
      {13, "sabre", {iron(), leather(), brass(), brass()}},
      {14, "namedsabre", {silver(), ebony(), gold(), blood()}},
      {15, "brokensabre", {iron(), leather(), brass(), brass()}},
      {16, "axe", {iron(), wood(), iron(), iron()}},
      {17, "doubleaxe", {iron(), wood(), iron(), iron()}},
      {18, "orgaxe", {darkIron(), wood(), darkIron(), blood()}},
      {19, "mace", {iron(), wood(), iron(), iron()}},
      {20, "flail", {iron(), wood(), iron(), iron()}},
      {21, "doubleaxe", {platinum(), ebony(), platinum(), platinum()}},
      {22, "staff", {wood(), wood(), wood(), wood()}},
      {23, "brokenstaff", {wood(), wood(), wood(), wood()}},
      {24, "doomstaff", {ebony(), ebony(), ebony(), blood()}},
      {25, "stick", {linen(), linen(), linen(), linen()}},
      {26, "brokenstick", {linen(), linen(), linen(), linen()}},
      {27, "throwaxes", {iron(), wood(), iron(), iron()}},
      {28, "throwdaggers", {iron(), wood(), iron(), iron()}},
      {29, "shuriken", {iron(), iron(), iron(), iron()}},
      {30, "bow", {silver(), wood(), leather(), iron()}},
      {31, "longbow", {silver(), wood(), leather(), iron()}},
  };
  // The table is a local array of fixed size, so its row count is known at compile time and
  // follows any row added.
  paintRecipes(book, set, recipes, static_cast<int>(std::size(recipes)));
}
