// body.h -- the body figure of the inventory.
#pragma once

#include "imagefile.h"

Canvas drawBodyFigure();  // invman.TIS, 33 x 93
