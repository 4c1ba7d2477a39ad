// icons_things.cpp -- the pointer, the separators, the small things, potions and keys, and the lamp.
#include "icons.h"

void paintThings(const ShapeBook& book, IconSet& set) {
  const IconRecipe recipes[] = {
      {0, "pointer", {silver(), silver(), silver(), silver()}},
  };
  paintRecipes(book, set, recipes, static_cast<int>(std::size(recipes)));
}
