// keys_test.cpp -- host keys to the PC's characters and extended scan codes.
#include <gtest/gtest.h>

#include "platform/sdl/keys.h"

namespace {

// Runs a table of SDL keys with modifiers through sdlHostKey and then translateHostKey, and
// compares the resulting kind and code with each row. Rows sharing a key show how modifiers change
// the answer: plain Tab gives character 9, with left Shift extended code 15.
TEST(WindowKeys, TranslatesToPcCodes) {
  struct Case {
    SDL_Keycode key;
    // A mask of SDL KMOD bits, so a row can hold several at once, as left Ctrl with right Alt does
    // for Q.
    uint16_t modifiers;
    KeyPressKind kind;
    // Read together with kind: 72 under Extended is the Up arrow, while character 72 would be H.
    // Rows of kind None or ToggleFullscreen expect 0.
    uint8_t code;
  };
  const Case cases[] = {
      {SDLK_RETURN, 0, KeyPressKind::Character, 13},
      {SDLK_KP_ENTER, 0, KeyPressKind::Character, 13},
      {SDLK_ESCAPE, 0, KeyPressKind::Character, 27},
      {SDLK_BACKSPACE, 0, KeyPressKind::Character, 8},
      {SDLK_TAB, 0, KeyPressKind::Character, 9},
      {SDLK_TAB, KMOD_LSHIFT, KeyPressKind::Extended, 15},
      {SDLK_a, KMOD_LCTRL, KeyPressKind::Character, 1},
      {SDLK_z, KMOD_RCTRL, KeyPressKind::Character, 26},
      {SDLK_UP, 0, KeyPressKind::Extended, 72},
      {SDLK_DOWN, 0, KeyPressKind::Extended, 80},
      {SDLK_LEFT, 0, KeyPressKind::Extended, 75},
      {SDLK_RIGHT, KMOD_SHIFT, KeyPressKind::Extended, 77},
      {SDLK_F1, 0, KeyPressKind::Extended, 59},
      {SDLK_F10, 0, KeyPressKind::Extended, 68},
      {SDLK_HOME, 0, KeyPressKind::Extended, 71},
      {SDLK_END, 0, KeyPressKind::Extended, 79},
      {SDLK_PAGEUP, 0, KeyPressKind::Extended, 73},
      {SDLK_PAGEDOWN, 0, KeyPressKind::Extended, 81},
      {SDLK_INSERT, 0, KeyPressKind::Extended, 82},
      {SDLK_DELETE, 0, KeyPressKind::Extended, 83},
      {SDLK_KP_8, 0, KeyPressKind::Extended, 72},
      {SDLK_KP_PERIOD, 0, KeyPressKind::Extended, 83},
      // Alt+Enter is the window's, never the game's.
      {SDLK_RETURN, KMOD_LALT, KeyPressKind::ToggleFullscreen, 0},
      {SDLK_KP_ENTER, KMOD_RALT, KeyPressKind::ToggleFullscreen, 0},
      // These arrive as typed text instead.
      {SDLK_KP_8, KMOD_NUM, KeyPressKind::None, 0},
      {SDLK_a, 0, KeyPressKind::None, 0},
      {SDLK_SPACE, 0, KeyPressKind::None, 0},
      {SDLK_q, KMOD_LCTRL | KMOD_RALT, KeyPressKind::None, 0},
      {SDLK_1, KMOD_LCTRL, KeyPressKind::None, 0},
      {SDLK_F11, 0, KeyPressKind::None, 0},
  };
  for (const Case& c : cases) {
    KeyPress r = translateHostKey(sdlHostKey(c.key, c.modifiers));
    EXPECT_EQ(r.kind, c.kind) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
    // Checked for every kind, so a key that yields no press must also leave the code at 0.
    EXPECT_EQ(r.code, c.code) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
  }
}

}  // namespace
