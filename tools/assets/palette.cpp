// palette.cpp -- pending.
#include "generators.h"

void writePalette(const AssetPaths&) {}
