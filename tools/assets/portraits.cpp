// portraits.cpp -- pending while the faces are drawn.
#include "artwork.h"
#include "palette.h"

Canvas drawPortrait(int) { return makeCanvas(77, 88, colour::Dark); }
