// icons_spells.h -- the spells among the item pictures.
#pragma once

#include "icons_grid.h"

void paintSpells(const ShapeBook& book, IconSet& set);  // 76..108
