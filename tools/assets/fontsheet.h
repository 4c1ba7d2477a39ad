// fontsheet.h -- the contact sheet of the font.
#pragma once

#include <string>

void writeFontSheet(const std::string& sheetDir);  // every glyph of the 8x8 font, enlarged
