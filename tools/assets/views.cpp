// views.cpp -- pending.
#include "generators.h"

void writeViewTiles(const AssetPaths&) {}
