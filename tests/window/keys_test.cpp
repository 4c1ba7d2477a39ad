// keys_test.cpp -- host keys to the PC's characters and extended scan codes.
#include <gtest/gtest.h>

#include "platform/sdl/keys.h"

namespace {

TEST(WindowKeys, TranslatesToPcCodes) {
  struct Case {
    SDL_Keycode key;
    uint16_t modifiers;
    KeyKind kind;
    uint8_t code;
  };
  const Case cases[] = {
      {SDLK_RETURN, 0, KeyKind::Character, 13},
      {SDLK_KP_ENTER, 0, KeyKind::Character, 13},
      {SDLK_ESCAPE, 0, KeyKind::Character, 27},
      {SDLK_BACKSPACE, 0, KeyKind::Character, 8},
      {SDLK_TAB, 0, KeyKind::Character, 9},
      {SDLK_a, KMOD_LCTRL, KeyKind::Character, 1},
      {SDLK_z, KMOD_RCTRL, KeyKind::Character, 26},
      {SDLK_UP, 0, KeyKind::Extended, 72},
      {SDLK_DOWN, 0, KeyKind::Extended, 80},
      {SDLK_LEFT, 0, KeyKind::Extended, 75},
      {SDLK_RIGHT, KMOD_SHIFT, KeyKind::Extended, 77},
      {SDLK_F1, 0, KeyKind::Extended, 59},
      {SDLK_F10, 0, KeyKind::Extended, 68},
      {SDLK_HOME, 0, KeyKind::Extended, 71},
      {SDLK_END, 0, KeyKind::Extended, 79},
      {SDLK_PAGEUP, 0, KeyKind::Extended, 73},
      {SDLK_PAGEDOWN, 0, KeyKind::Extended, 81},
      {SDLK_INSERT, 0, KeyKind::Extended, 82},
      {SDLK_DELETE, 0, KeyKind::Extended, 83},
      {SDLK_KP_8, 0, KeyKind::Extended, 72},
      {SDLK_KP_PERIOD, 0, KeyKind::Extended, 83},
      // Alt+Enter is the window's, never the game's.
      {SDLK_RETURN, KMOD_LALT, KeyKind::ToggleFullscreen, 0},
      {SDLK_KP_ENTER, KMOD_RALT, KeyKind::ToggleFullscreen, 0},
      // These arrive as typed text instead.
      {SDLK_KP_8, KMOD_NUM, KeyKind::None, 0},
      {SDLK_a, 0, KeyKind::None, 0},
      {SDLK_SPACE, 0, KeyKind::None, 0},
      {SDLK_q, KMOD_LCTRL | KMOD_RALT, KeyKind::None, 0},
      {SDLK_F11, 0, KeyKind::None, 0},
  };
  for (const Case& c : cases) {
    KeyResult r = translateKey(c.key, c.modifiers);
    EXPECT_EQ(r.kind, c.kind) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
    EXPECT_EQ(r.code, c.code) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
  }
}

}  // namespace
