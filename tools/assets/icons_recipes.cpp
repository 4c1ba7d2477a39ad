// icons_recipes.cpp -- item pictures painted from recipes, and a picture centred in its grid.
#include "icons_recipes.h"

#include <algorithm>

#include "palette.h"

void paintRecipes(const ShapeBook& book, IconSet& set, const IconRecipe* recipes, int count) {
  for (int i = 0; i < count; ++i) {
    Canvas& grid = set.icons[recipes[i].item];
    grid = emptyIcon();
    stamp(grid, shapeNamed(book, recipes[i].shape), recipes[i].paint);
  }
}

void centre(Canvas& grid) {
  int left = IconSize, right = -1, top = IconSize, bottom = -1;
  for (int y = 0; y < IconSize; ++y)
    for (int x = 0; x < IconSize; ++x)
      if (pixelAt(grid, x, y) != colour::Transparent) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) return;
  // Odd leftovers go to the right and bottom, which the slot's light frame sets off less.
  int dx = (IconSize - 1 - right - left) / 2, dy = (IconSize - 1 - bottom - top) / 2;
  Canvas moved = emptyIcon();
  blit(moved, grid, dx, dy, colour::Transparent);
  grid = moved;
}
