// title.h -- the title strip above the view.
#pragma once

#include "imagefile.h"

Canvas drawTitleStrip();  // title.TIS, 640 x 21
