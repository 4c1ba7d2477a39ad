// artwork.h -- the large pictures of the game, each drawn on a canvas by its own file.
#pragma once

#include <string>

#include "imagefile.h"

Canvas drawTitleStrip();                           // title.TIS, 640 x 21
Canvas drawPanelBackground();                      // char.TIS, 101 x 111
Canvas drawPortrait(int which);                    // 0..5: PM001..PM003, PW001..PW003, 77 x 88
Canvas drawBodyFigure();                           // invman.TIS, 33 x 93
void writeFontSheet(const std::string& sheetDir);  // every glyph of the 8x8 font, enlarged
