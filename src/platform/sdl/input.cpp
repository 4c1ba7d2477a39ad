// input.cpp -- host events into the keyboard buffer and the mouse driver, and the quiet idle poll.
#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <string>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/sdlstate.h"
#include "platform/settings.h"

SdlInputState sdlInput;

namespace {

int idlePolls = 0;  // polls in a row that found nothing to do

// Straight to the core: the game may be inside a wait or a file read, not in a poll.
void onSignal(int) { requestQuit(); }

void handleKeyDown(const SDL_KeyboardEvent& e) {
  KeyResult k = translateKey(e.keysym.sym, e.keysym.mod);
  switch (k.kind) {
    case KeyKind::Character:
      keyboardPush(k.code);
      break;
    case KeyKind::Extended:
      keyboardPushExtended(k.code);
      break;
    case KeyKind::ToggleFullscreen:
      // Key repeat of a held Alt+Enter must not flip the window back and forth.
      if (e.repeat == 0) {
        toggleFullscreen();
        rememberFullscreen(sdlWindow.fullscreen);
      }
      break;
    case KeyKind::None:
      break;
  }
}

void handleText(const char* utf8) {
  for (char c : cp437::fromUtf8(utf8)) keyboardPush(static_cast<uint8_t>(c));
}

uint16_t buttonBit(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

bool isInput(uint32_t type) {
  return type == SDL_KEYDOWN || type == SDL_TEXTINPUT || type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN ||
         type == SDL_MOUSEBUTTONUP;
}

// Returns true when the event may change what the game sees or shows.
bool handleEvent(const SDL_Event& e) {
  if (sdlProbe.inputRead != nullptr && isInput(e.type)) sdlProbe.inputRead();
  switch (e.type) {
    case SDL_QUIT:
      requestQuit();
      return true;
    case SDL_KEYDOWN:
      handleKeyDown(e.key);
      return true;
    case SDL_TEXTINPUT:
      handleText(e.text.text);
      return true;
    case SDL_MOUSEMOTION:
      sdlInput.windowX = e.motion.x;
      sdlInput.windowY = e.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
      sdlInput.windowX = e.button.x;
      sdlInput.windowY = e.button.y;
      sdlInput.buttons |= buttonBit(e.button.button);
      // Each change on its own: a press released within the same poll still counts.
      refreshPointer();
      return true;
    case SDL_MOUSEBUTTONUP:
      sdlInput.windowX = e.button.x;
      sdlInput.windowY = e.button.y;
      sdlInput.buttons &= static_cast<uint16_t>(~buttonBit(e.button.button));
      refreshPointer();
      return true;
    case SDL_SYSWMEVENT:
      return handleX11Event(e.syswm.msg);
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sdlInput.buttons = 0;
      sdlWindow.presentPending = true;
      return true;
    default:
      return false;
  }
}

}  // namespace

void installSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // The terminal was closed: the game ends as the player had asked it to.
  sigaction(SIGHUP, &action, nullptr);
}

void refreshPointer() {
  if (sdlWindow.window == nullptr) return;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  windowSize(&ww, &wh);
  drawableSize(&dw, &dh);
  GamePoint g = gamePixelAt(sdlInput.windowX, sdlInput.windowY, ww, wh, dw, dh);
  mouseSetState(g.x, g.y, sdlInput.buttons);
  DrawablePoint p = drawablePointOf(sdlInput.windowX, sdlInput.windowY, ww, wh, dw, dh);
  bool overPicture = insidePicture(pictureRect(dw, dh), p);
  if (overPicture == sdlWindow.pointerShown) {
    sdlWindow.pointerShown = !overPicture;
    SDL_ShowCursor(sdlWindow.pointerShown ? SDL_ENABLE : SDL_DISABLE);
  }
}

void backendCheckQuit() {
  if (sdlWindow.window == nullptr) return;
  // At most every 20 ms: a read refills its buffer far more often than that.
  uint32_t now = SDL_GetTicks();
  if (now - sdlInput.lastQuitCheck < 20) return;
  sdlInput.lastQuitCheck = now;
  SDL_PumpEvents();
  if (SDL_HasEvent(SDL_QUIT)) requestQuit();
}

void backendPoll() {
  if (sdlWindow.window == nullptr) return;
  bool busy = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) busy |= handleEvent(e);
  if (busy) refreshPointer();
  bool presented = presentFrame(false);
  // The game polls in a busy loop. An idle poll sleeps until the next event or a short timeout;
  // an event ends the sleep at once, so input gains no latency. The timeout grows while
  // nothing happens: a thousand wake-ups a second alone would cost a few percent of a core.
  if (busy || presented) {
    idlePolls = 0;
    return;
  }
  ++idlePolls;
  int timeout = idlePolls < 100 ? 1 : 10;
  if (displayFrame().version != sdlWindow.presentedVersion || sdlWindow.presentPending) {
    // A frame waits for its turn: wake up when it is due.
    uint32_t since = backendClock() - sdlWindow.lastPresent;
    const uint32_t interval = presentInterval();
    int due = since >= interval ? 0 : static_cast<int>(interval - since);
    timeout = std::max(1, std::min(timeout, due));
  }
  SDL_WaitEventTimeout(nullptr, timeout);
}
