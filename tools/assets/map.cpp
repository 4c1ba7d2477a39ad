// map.cpp -- pending.
#include "generators.h"

void writeMap(const AssetPaths&) {}
