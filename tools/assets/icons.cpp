// icons.cpp -- the item pictures PIC/000.POF to PIC/110.POF and their contact sheet.
#include "icons.h"

#include <cstdio>

#include "icons_armour.h"
#include "icons_grid.h"
#include "icons_recipes.h"
#include "icons_sheet.h"
#include "icons_spells.h"
#include "icons_things.h"
#include "icons_weapons.h"
#include "palette.h"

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
