// keys.h -- SDL's key codes as the platform core's host keys.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/input/hostkey.h"

// The key as it is, not what it types: typed text arrives apart, as text input.
HostKey sdlHostKey(SDL_Keycode key, uint16_t modifiers);
