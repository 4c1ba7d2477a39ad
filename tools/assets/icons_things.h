// icons_things.h -- the things among the item pictures: keys, potions, scrolls and the rest.
#pragma once

#include "icons_grid.h"

void paintThings(const ShapeBook& book, IconSet& set);  // 0, 32..52, 53, 75, 109, 110
