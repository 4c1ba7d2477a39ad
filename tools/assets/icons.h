// icons.h -- the families of item pictures, each painted into the set by its own file.
#pragma once

#include "icons_grid.h"

// One picture: a shape from the grid files in its paints.
struct IconRecipe {
  int item;           // 0..110
  const char* shape;  // name in the grid files
  Paint paint;
};

void paintRecipes(const ShapeBook& book, IconSet& set, const IconRecipe* recipes, int count);
// Moves what is painted to the middle of the grid, so small things sit centred in a slot.
void centre(Canvas& grid);

// Materials shared by the families.
Material iron();      // steel blades and plates
Material darkIron();  // blackened iron
Material gold();
Material silver();
Material platinum();
Material wood();
Material leather();
Material fur();
Material linen();
Material bone();
Material copper();
Material brass();
Material blood();     // red cloth, rubies
Material sapphire();  // blue gems and liquids
Material emerald();   // green gems and liquids
Material violet();
Material glass();
Material parchment();
Material fire();
Material ice();
Material ebony();  // near-black wood, black iron

void paintWeapons(const ShapeBook& book, IconSet& set);  // 1..31
void paintThings(const ShapeBook& book, IconSet& set);   // 0, 32..52, 53, 75, 109, 110
void paintArmour(const ShapeBook& book, IconSet& set);   // 54..74
void paintSpells(const ShapeBook& book, IconSet& set);   // 76..108
// All 111 pictures enlarged in their slot boxes with their numbers, for looking at.
void writeIconSheet(const IconSet& set, const std::string& path);
