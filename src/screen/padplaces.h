// padplaces.h -- the places of the screen a game controller's jump buttons take the pointer to:
// every button the game tests and the panels' hands and portraits, gathered as the game's loops
// look at them, so no screen has to list its own.
#pragma once

#include "screen/rect.h"

// A place the game looks at in this pass of its loop. A place seen again starts the next pass:
// the places of the pass before become the pad's.
void notePadPlace(const ScreenRect& place);
// The same for the button that ends the game (the pad's Back presses it).
void notePadEndButton(const ScreenRect& place);
void resetPadPlaces();
