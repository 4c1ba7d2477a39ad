// icons_armour.h -- the armour among the item pictures.
#pragma once

#include "icons_grid.h"

void paintArmour(const ShapeBook& book, IconSet& set);  // 54..74
