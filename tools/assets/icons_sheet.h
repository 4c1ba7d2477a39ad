// icons_sheet.h -- the contact sheet of the item pictures.
#pragma once

#include <string>

#include "icons_grid.h"

// All 111 pictures enlarged in their slot boxes with their numbers, for looking at.
void writeIconSheet(const IconSet& set, const std::string& path);
