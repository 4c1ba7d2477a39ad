// driver.cpp -- pending.
#include "generators.h"

void writeDriver(const AssetPaths&) {}
