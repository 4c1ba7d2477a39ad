// icons_armour.cpp -- the pictures of clothing and armour, items 54 to 74.
#include "icons.h"

void paintArmour(const ShapeBook&, IconSet&) {}
