// keys.h -- host key presses as the PC keyboard delivered them: characters and extended scan codes.
#pragma once

#include <SDL.h>

#include <cstdint>

enum class KeyKind : uint8_t { None, Character, Extended, ToggleFullscreen };

struct KeyResult {
  KeyKind kind;
  uint8_t code;  // the character, or the scan code of an extended key
};

// Keys that produce no typed text (those arrive as text input and go through code page 437).
KeyResult translateKey(SDL_Keycode key, uint16_t modifiers);
