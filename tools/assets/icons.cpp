// icons.cpp -- the item pictures PIC/000.POF to PIC/110.POF and their contact sheet.
#include "icons.h"

#include <cstdio>

#include "generators.h"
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

void writeItemIcons(const AssetPaths& paths) {
  ShapeBook book;
  for (const char* file : {"pointer", "weapons", "things", "armour", "spells"})
    readShapes(paths.dataDir + "/icons/" + file + ".txt", book);
  IconSet set;
  for (Canvas& grid : set.icons) grid = emptyIcon();
  paintThings(book, set);
  paintWeapons(book, set);
  paintArmour(book, set);
  paintSpells(book, set);
  for (int item = 0; item < static_cast<int>(set.icons.size()); ++item) {
    Canvas& grid = set.icons[item];
    // The pointer's tip is the mouse position, so it alone stays in its corner.
    if (item != 0) centre(grid);
    outline(grid);
    makePofSafe(grid);
    char name[16];
    std::snprintf(name, sizeof name, "%03d", item);
    writePof(paths.gameDir + "/PIC/" + name + ".POF", grid);
  }
  writeIconSheet(set, paths.sheetDir + "/item-icons.png");
}
