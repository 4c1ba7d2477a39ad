// icons_weapons.h -- the weapons among the item pictures.
#pragma once

#include "icons_grid.h"

void paintWeapons(const ShapeBook& book, IconSet& set);  // 1..31
