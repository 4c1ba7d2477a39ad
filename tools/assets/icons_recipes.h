// icons_recipes.h -- item pictures painted from recipes: a shape of the grid files in its paints, centred.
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
