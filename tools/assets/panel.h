// panel.h -- the background of a character's side panel.
#pragma once

#include "imagefile.h"

Canvas drawPanelBackground();  // char.TIS, 101 x 111
