// input.cpp -- host events into the keyboard buffer and the mouse driver, and the poll that sleeps
// while the game waits for the player.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/core/hostpoll.h"
#include "platform/core/machine.h"
#include "platform/core/mouseinput.h"
#include "platform/core/textscreen.h"
#include "platform/input/gamepad.h"
#include "platform/input/hostkey.h"
#include "platform/input/pointer.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/controllers.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/pointer.h"
#include "platform/sdl/present.h"
#include "platform/sdl/probe.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/wakeup.h"
#include "platform/sdl/window.h"
#include "platform/sdl/windowsize.h"
#include "platform/sdl/windowstate.h"
#include "platform/sdl/x11.h"
#include "platform/settings/settle.h"

namespace {

struct SdlInputState {
  int windowX = 0, windowY = 0;  // last pointer position in window coordinates
  uint16_t buttons = 0;          // bit 0 left, 1 right, 2 middle
};
SdlInputState sdlInput;

// Updates the pointer's game position and the host pointer's visibility.
void refreshPointer();

using Clock = std::chrono::steady_clock;

// Asking the host for events costs a dozen system calls; the game polls in busy loops, many
// times in each pass. Within this time of the last asking, a poll takes only what SDL holds.
constexpr auto PumpGap = std::chrono::milliseconds(1);
// The game reads the mouse and the keys a few times in each pass of its loops and acts on what
// it read after the last of them. After this many polls in a row that brought nothing new it has
// done all it will do until the player acts, and the poll may sleep.
constexpr int SettlePolls = 8;
constexpr int HostPollWait = 10;  // milliseconds

int quietPolls = 0;            // polls in a row that brought nothing new
Clock::time_point lastPump{};  // when the host was last asked for events
uint32_t frameSince = 0;       // backendClock() when the unshown frame was first seen, 0 for none
bool movedOnly = false;        // the events taken since the last sleep moved the pointer, nothing else
bool actedOtherwise = false;   // ... or a key, a button or the window changed too

void handleKeyDown(const SDL_KeyboardEvent& e) {
  // Key repeat of a held Alt+Enter must not flip the window back and forth.
  if (takeHostKey(sdlHostKey(e.keysym.sym, e.keysym.mod)) && e.repeat == 0) {
    toggleFullscreen();
    changeSetting(&Settings::fullscreen, sdlWindow.fullscreen);
  }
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

// SDL gives a button the place of the last move it saw; the X server's own event of the press,
// which came just before, has the place of the press, also where no plain move was reported.
void takeButtonPlace(const SDL_MouseButtonEvent& e) {
  if (e.which != SDL_TOUCH_MOUSEID && x11PressPlace(&sdlInput.windowX, &sdlInput.windowY)) return;
  sdlInput.windowX = e.x;
  sdlInput.windowY = e.y;
}

bool isInput(uint32_t type) {
  return type == SDL_KEYDOWN || type == SDL_TEXTINPUT || type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN ||
         type == SDL_MOUSEBUTTONUP;
}

// Returns true when the event may change what the game sees or shows.
bool handleEvent(const SDL_Event& e) {
  if (sdlProbe.inputRead != nullptr && isInput(e.type)) sdlProbe.inputRead();
  // Every X event comes again as a window-manager event: only one that changed something counts.
  if (e.type != SDL_MOUSEMOTION && e.type != SDL_SYSWMEVENT) actedOtherwise = true;
  switch (e.type) {
    case SDL_QUIT:
      requestQuit();
      return true;
    case SDL_KEYDOWN:
      handleKeyDown(e.key);
      return true;
    case SDL_TEXTINPUT:
      takeTypedText(e.text.text);
      return true;
    case SDL_MOUSEMOTION:
      sdlInput.windowX = e.motion.x;
      sdlInput.windowY = e.motion.y;
      movedOnly = true;
      return true;
    case SDL_MOUSEBUTTONDOWN:
      takeButtonPlace(e.button);
      sdlInput.buttons |= buttonBit(e.button.button);
      // Each change on its own: a press released within the same poll still counts.
      refreshPointer();
      return true;
    case SDL_MOUSEBUTTONUP:
      takeButtonPlace(e.button);
      sdlInput.buttons &= static_cast<uint16_t>(~buttonBit(e.button.button));
      refreshPointer();
      return true;
    case SDL_SYSWMEVENT:
      if (!handleX11Event(e.syswm.msg)) return false;
      actedOtherwise = true;
      return true;
    case WakeupEvent:
      // A signal's: taken here, it must not leave the poll to sleep on with the quit unserved.
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sdlInput.buttons = 0;
      sdlWindow.presentPending = true;
      return true;
    default:
      return handleControllerEvent(e);
  }
}

bool queuedEvents() { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; }

// Handles the events SDL already holds, without asking the host. True when one may change what
// the game sees or shows.
bool takeQueuedEvents() {
  bool busy = false;
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) busy |= handleEvent(e);
  return busy;
}

bool frameWaiting() { return displayFrame().version != sdlWindow.presentedVersion || sdlWindow.presentPending; }

// Sleeps until the host has an event, a signal came or the audio device may sleep; no timer
// wakes the game while nothing happens.
void sleepUntilNeeded() {
  startWakeupThread();
  startGamepads();
  for (;;) {
    // A signal that came since the poll began has had its wake-up taken already: no wait then.
    // One that comes from here on wakes the wait.
    if (quitRequested()) return;
    // A held arrow or a deflected stick needs the time to go on; nothing else does.
    const int audio = audioNapDue(), pad = padTickDue();
    const int timeout = audio < 0 ? pad : pad < 0 ? audio : std::min(audio, pad);
    // What a pad has said so far becomes events before the sleep, and after it.
    updateGamepads();
    if (queuedEvents()) return;
    const bool woken = SDL_WaitEventTimeout(nullptr, timeout) != 0;
    updateGamepads();
    lastPump = Clock::now();
    if (woken || timeout < 0 || quitRequested() || pad >= 0) return;
    napAudioIfDue();
  }
}

// After a present the display shows nothing newer before its next frame: what the player does
// meanwhile is taken then, all at once. A mouse moving at hundreds of events a second then costs
// one wake-up and one present per frame instead of one each per event.
void sleepUntilNextFrame() {
  if (sdlWindow.vsync) return;
  std::this_thread::sleep_until(Clock::now() + std::chrono::milliseconds(sdlWindow.frameInterval));
}

// A pointer that moved, and nothing else: the host's pointer carries the cursor and no frame was
// drawn for it, so the poll would wake at every one of the hundreds of moves a second. The moves
// of one display frame are taken together after it instead, as after a present.
bool paceMoves() {
  const bool paced = movedOnly && !actedOtherwise;
  movedOnly = actedOtherwise = false;
  if (!paced) return false;
  std::this_thread::sleep_until(Clock::now() + std::chrono::milliseconds(sdlWindow.frameInterval));
  SDL_PumpEvents();
  lastPump = Clock::now();
  return true;
}

// The game has new input to act on: it settles afresh. A move the host's pointer shows by itself
// leaves it nothing to draw; one pass of its loop takes the new place.
void tookEvents() {
  refreshPointer();
  const bool moveOnly = movedOnly && !actedOtherwise && sdlInput.buttons == 0 && pointerCarriesPicture();
  quietPolls = moveOnly ? SettlePolls - 2 : 0;
}

}  // namespace

namespace {

void refreshPointer() {
  if (sdlWindow.window == nullptr) return;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  windowSize(&ww, &wh);
  drawableSize(&dw, &dh);
  GamePoint g = gamePixelAt(sdlInput.windowX, sdlInput.windowY, ww, wh, dw, dh);
  mouseSetState(g.x, g.y, sdlInput.buttons);
  DrawablePoint p = drawablePointOf(sdlInput.windowX, sdlInput.windowY, ww, wh, dw, dh);
  sdlWindow.pointerShown = !insidePicture(pictureRect(dw, dh), p);
  pointerWindowChanged();
  applyPointer();
}

}  // namespace

// While the stick moves the pointer, only the backend's own record of the host pointer follows: a
// warp is a round trip to the X server and one more event back, each frame. It is made once the
// pointer comes to rest.
void backendPointerMoved(int x, int y, bool resting) {
  if (sdlWindow.window == nullptr) return;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  windowSize(&ww, &wh);
  drawableSize(&dw, &dh);
  const PictureRect picture = pictureRect(dw, dh);
  // The middle of the game pixel, in window coordinates: the host pointer then lies on it.
  const double toWindow = dw > 0 ? static_cast<double>(ww) / dw : 1.0;
  const int wx = static_cast<int>((picture.x + (x + 0.5) * picture.factor) * toWindow);
  const int wy = static_cast<int>((picture.y + (y + 0.5) * picture.factor) * toWindow);
  sdlInput.windowX = wx;
  sdlInput.windowY = wy;
  // The host's pointer carrying the cursor picture must move with the stick, frame by frame.
  if (resting || systemPointerAvailable()) SDL_WarpMouseInWindow(sdlWindow.window, wx, wy);
}

void backendCheckQuit() {
  if (sdlWindow.window == nullptr) return;
  // At most every 20 ms: a read refills its buffer far more often than that.
  uint32_t now = SDL_GetTicks();
  if (now - sdlWindow.lastQuitCheck < 20) return;
  sdlWindow.lastQuitCheck = now;
  SDL_PumpEvents();
  if (SDL_HasEvent(SDL_QUIT)) requestQuit();
}

void backendPoll() {
  // The request is served when the poll returns; a poll that went on could sleep first.
  if (quitRequested()) return;
  if (sdlWindow.window == nullptr) return;
  // Only the game's own reads of the mouse and the keys may sleep for as long as nothing
  // happens; a poll made for the host's sake (the window tests make such) waits a little at a
  // time, and the game's polls count afresh after it.
  const bool gamePoll = hostPollReader() != HostPollReader::None;
  applyPointer();
  bool busy = takeQueuedEvents();
  if (!busy && Clock::now() - lastPump >= PumpGap) {
    updateGamepads();
    SDL_PumpEvents();
    lastPump = Clock::now();
    busy = takeQueuedEvents();
  }
  if (busy) {
    tookEvents();
  } else if (!gamePoll) {
    quietPolls = 0;
  } else if (quietPolls < SettlePolls) {
    ++quietPolls;
  }
  const bool settled = quietPolls >= SettlePolls;
  if (!frameWaiting()) {
    frameSince = 0;
  } else {
    // A frame is shown once the game has drawn all it will draw for now; one the game keeps
    // drawing on is shown when it has waited a present's interval (and presentFrame keeps the
    // presents that far apart too). Half a picture is never
    // shown for a moment, and nothing before the first picture is complete, so the window
    // never flashes the cleared screen.
    const uint32_t now = backendClock();
    if (frameSince == 0) frameSince = now == 0 ? 1 : now;
    if (!settled) {
      const bool overdue = now - frameSince >= presentInterval();
      if ((sdlWindow.pictureShown && overdue) || (!gamePoll && !busy)) presentFrame(false);
      if (gamePoll || busy) return;
    } else if (presentFrame(true)) {
      // Settled: the game waits for the player now, so what it drew is complete.
      sleepUntilNextFrame();
      movedOnly = actedOtherwise = false;
      return;
    }
  }
  if (busy || queuedEvents()) return;
  if (!gamePoll) {
    SDL_WaitEventTimeout(nullptr, HostPollWait);
    lastPump = Clock::now();
    return;
  }
  if (!settled) return;
  if (!(paceMoves() && queuedEvents())) sleepUntilNeeded();
  movedOnly = actedOtherwise = false;
  if (takeQueuedEvents()) tookEvents();
}
