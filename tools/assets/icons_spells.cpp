// icons_spells.cpp -- the spell scrolls, items 76 to 108: a sheet, the school's seal and the spell's sign.
#include "icons.h"

void paintSpells(const ShapeBook&, IconSet&) {}
