// icons.cpp -- pending.
#include "generators.h"

void writeItemIcons(const AssetPaths&) {}
