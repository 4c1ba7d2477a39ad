// portraits.h -- the six portraits of the starting party.
#pragma once

#include "imagefile.h"

Canvas drawPortrait(int which);  // 0..5: PM001..PM003, PW001..PW003, 77 x 88
