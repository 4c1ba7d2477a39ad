// alt_enter_probe.cpp -- Alt+Enter switches the window to fullscreen and back and never reaches the
// keyboard buffer; plain Enter does. Runs on a real (virtual) display.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/core/platformreset.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/sdl/windowstate.h"

namespace {

int failures = 0;

void check(bool ok, const char* what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
  if (!ok) ++failures;
}

void pushKey(SDL_Keycode key, uint16_t modifiers) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = SDL_GetWindowID(sdlWindow.window);
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.keysym.mod = modifiers;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

// Polls until the window reaches the wanted fullscreen state, or gives up after many polls.
bool pollUntilFullscreen(bool wanted) {
  for (int i = 0; i < 3000; ++i) {
    backendPoll();
    if (sdlWindow.fullscreen == wanted &&
        ((SDL_GetWindowFlags(sdlWindow.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) == wanted)
      return true;
  }
  return false;
}

void drainPolls() {
  for (int i = 0; i < 50; ++i) backendPoll();
}

}  // namespace

int main(int, char**) {
  platformReset(1 << 20);
  if (!backendOpenDisplay()) {
    std::printf("FAIL: no display opened\n");
    return 1;
  }
  drainPolls();
  // Off the centre, so that a return to the centre would not pass for a return to its place.
  SDL_SetWindowPosition(sdlWindow.window, 37, 21);
  drainPolls();
  int w0 = 0, h0 = 0, x0 = 0, y0 = 0;
  SDL_GetWindowSize(sdlWindow.window, &w0, &h0);
  SDL_GetWindowPosition(sdlWindow.window, &x0, &y0);

  pushKey(SDLK_RETURN, KMOD_LALT);
  check(pollUntilFullscreen(true), "Alt+Enter goes fullscreen");
  check(!keyPressed(), "Alt+Enter leaves the keyboard buffer empty");
  pushKey(SDLK_RETURN, KMOD_RALT);
  check(pollUntilFullscreen(false), "Alt+Enter again returns to the window");
  drainPolls();
  int w1 = 0, h1 = 0, x1 = 0, y1 = 0;
  SDL_GetWindowSize(sdlWindow.window, &w1, &h1);
  SDL_GetWindowPosition(sdlWindow.window, &x1, &y1);
  check(w1 == w0 && h1 == h0, "the window has its previous size again");
  check(x1 == x0 && y1 == y0, "and its previous place");
  check(!keyPressed(), "the second Alt+Enter leaves the buffer empty too");

  // The real keyboard path: the X server's own key events.
  if (std::system("command -v xdotool >/dev/null 2>&1") == 0) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(sdlWindow.window, &x, &y);
    std::string move = "xdotool mousemove " + std::to_string(x + 20) + " " + std::to_string(y + 20);
    check(std::system(move.c_str()) == 0, "pointer moved over the window");
    drainPolls();
    check(std::system("xdotool key alt+Return") == 0, "xdotool sent Alt+Enter");
    check(pollUntilFullscreen(true), "Alt+Enter from the X server goes fullscreen");
    check(!keyPressed(), "Alt+Enter from the X server leaves the buffer empty");
    check(std::system("xdotool key alt+Return") == 0, "xdotool sent Alt+Enter again");
    check(pollUntilFullscreen(false), "and back to the window");
    drainPolls();
    check(!keyPressed(), "still nothing in the buffer");
  }

  // The control: a plain Enter does arrive, so the empty buffer above means something.
  pushKey(SDLK_RETURN, 0);
  drainPolls();
  check(keyPressed(), "plain Enter reaches the keyboard buffer");
  if (keyPressed()) check(readKey() == KeyEnter, "as code 13");
  backendCloseDisplay();
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
