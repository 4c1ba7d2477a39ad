// pictures.cpp -- pending.
#include "generators.h"

void writePictures(const AssetPaths&) {}
