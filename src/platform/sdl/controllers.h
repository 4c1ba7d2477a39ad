// controllers.h -- the game controllers of the window backend: SDL reads them when the game asks,
// and a thread of their own wakes the game when one has something to say.
#pragma once

#include <SDL.h>

// Opens the game controllers and starts watching them; at the first sleep, like the wake-ups.
void startGamepads();
// Lets SDL read the pads, which then posts their events; at every pump.
void updateGamepads();
// A controller's event for the core's pad; true when it may change what the game sees.
bool handleControllerEvent(const SDL_Event& e);
