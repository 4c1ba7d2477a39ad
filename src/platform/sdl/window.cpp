// window.cpp -- the game's window: opening on a real display, fullscreen, its size and its end.
#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/backend.h"
#include "platform/core/hostfailure.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/hostsystem.h"
#include "platform/sdl/pointer.h"
#include "platform/sdl/probe.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/wakeup.h"
#include "platform/sdl/window.h"
#include "platform/sdl/windowsize.h"
#include "platform/sdl/windowstate.h"
#include "platform/sdl/x11.h"
#include "platform/settings/settings.h"
#include "platform/video/graphics.h"

SdlWindowState sdlWindow;
SdlProbe sdlProbe;

namespace {

// SDL falls back to an invisible offscreen driver when no display answers; the game must
// then give its no-graphics message instead of running unseen.
bool initRealVideo() {
  // SDL's own setting (the tests choose a driver with it) goes first.
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) {
    if (SDL_VideoInit(nullptr) == 0) return true;
    noteHostFailure(std::string("no display could be opened: ") + SDL_GetError());
    return false;
  }
  std::string reasons;
  for (const char* driver : videoDrivers()) {
    if (SDL_VideoInit(driver) == 0) return true;
    reasons += std::string(reasons.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
  }
  noteHostFailure("no display could be opened (" + reasons + ")");
  return false;
}

uint32_t displayFrameInterval(SDL_Window* window) {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return static_cast<uint32_t>(1000 / mode.refresh_rate);
  return 16;
}

}  // namespace

bool backendOpenDisplay() {
  if (sdlWindow.window != nullptr) return true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  installSignalHandlers();
  guardX11Errors();
  sdlWindow.opening = true;
  if (!initRealVideo()) {
    sdlWindow.opening = false;
    return false;
  }
  setWakeupQueueOpen(true);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // The window must not keep the desktop's screen saver away while the game idles.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

  SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  // A factor asked for is a wish: never larger than what fits.
  int factor = wholeFactor(usable.w, usable.h);
  if (settings.scale > 0 && settings.scale < factor) factor = settings.scale;
  sdlWindow.window = SDL_CreateWindow("tarvosk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * factor,
                                      ScreenHeight * factor, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (sdlWindow.window == nullptr) {
    sdlWindow.opening = false;
    noteHostFailure(std::string("the window could not be opened: ") + SDL_GetError());
    setWakeupQueueOpen(false);
    SDL_VideoQuit();
    return false;
  }
  SDL_SetWindowMinimumSize(sdlWindow.window, ScreenWidth, ScreenHeight);
  sdlWindow.renderer = createRenderer(sdlWindow.window);
  if (sdlWindow.renderer != nullptr)
    sdlWindow.texture = SDL_CreateTexture(sdlWindow.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          ScreenWidth, ScreenHeight);
  if (sdlWindow.texture == nullptr && !sdlWindow.directSurface) {
    sdlWindow.opening = false;
    noteHostFailure(std::string("the window cannot be drawn into: ") + SDL_GetError());
    destroyWindow();
    return false;
  }
  // Only now: an OpenGL renderer makes SDL replace the X window with one of its own kind.
  watchX11Window();
  sdlWindow.opening = false;
  sdlWindow.frameInterval = displayFrameInterval(sdlWindow.window);
  sdlWindow.presentPending = true;
  // The first look for a close during a read comes a while after the opening: the reads of the
  // first picture are over by then, and asking the host before it is shown only delays it.
  sdlWindow.lastQuitCheck = SDL_GetTicks();
  SDL_StartTextInput();
  if (settings.fullscreen) toggleFullscreen();
  return true;
}

// The graphics mode is off: the window stays and shows the text screen until the program ends.
void backendCloseDisplay() {
  sdlWindow.presentPending = true;
  pointerWindowChanged();
}

bool backendShowsTextScreen() { return sdlWindow.window != nullptr; }

void destroyWindow() {
  closeAudio();
  if (sdlWindow.texture != nullptr) SDL_DestroyTexture(sdlWindow.texture);
  if (sdlWindow.renderer != nullptr) SDL_DestroyRenderer(sdlWindow.renderer);
  if (sdlWindow.window != nullptr) {
    forgetPointer();
    closingX11Window();
    SDL_DestroyWindow(sdlWindow.window);
    setWakeupQueueOpen(false);
    SDL_VideoQuit();
  }
  // Not before: a window destroyed by another program answers its destruction with errors.
  forgetX11Window();
  sdlWindow.texture = nullptr;
  sdlWindow.renderer = nullptr;
  sdlWindow.window = nullptr;
  sdlWindow.fullscreen = false;
  sdlWindow.directSurface = false;
  sdlWindow.shownWidth = sdlWindow.shownHeight = 0;
  sdlWindow.shownIndexesKept = false;
  sdlWindow.pictureShown = false;
}

void toggleFullscreen() {
  SDL_Window* w = sdlWindow.window;
  if (w == nullptr) return;
  if (!sdlWindow.fullscreen) {
    SDL_GetWindowPosition(w, &sdlWindow.windowedBounds.x, &sdlWindow.windowedBounds.y);
    SDL_GetWindowSize(w, &sdlWindow.windowedBounds.w, &sdlWindow.windowedBounds.h);
    // Desktop fullscreen stays on the monitor the window is on and changes no video mode.
    if (SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) sdlWindow.fullscreen = true;
  } else {
    SDL_SetWindowFullscreen(w, 0);
    SDL_SetWindowSize(w, sdlWindow.windowedBounds.w, sdlWindow.windowedBounds.h);
    SDL_SetWindowPosition(w, sdlWindow.windowedBounds.x, sdlWindow.windowedBounds.y);
    sdlWindow.fullscreen = false;
  }
  sdlWindow.presentPending = true;
}

// A sanitizer build's leak checker is not to report a block the system's D-Bus library keeps
// for the life of the process once SDL has asked it about the desktop: it is not the game's, and
// it would fail every clean end. (Here, in a file every game links, not in one of its own.)
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVOSK_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARVOSK_LEAK_CHECKED 1
#endif
#ifdef TARVOSK_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

bool backendFullscreen() { return sdlWindow.fullscreen; }

void backendSetFullscreen(bool on) {
  if (on != sdlWindow.fullscreen) toggleFullscreen();
}

int backendWindowScale() {
  if (sdlWindow.window == nullptr) return 1;
  int width = 0, height = 0;
  windowSize(&width, &height);
  return std::max(1, std::min(width / ScreenWidth, height / ScreenHeight));
}

int backendLargestWindowScale() {
  if (sdlWindow.window == nullptr) return 1;
  SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight};
  int display = std::max(0, SDL_GetWindowDisplayIndex(sdlWindow.window));
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) SDL_GetDisplayBounds(display, &usable);
  return wholeFactor(usable.w, usable.h);
}

void backendSetWindowScale(int factor) {
  if (sdlWindow.window == nullptr || sdlWindow.fullscreen) return;
  SDL_SetWindowSize(sdlWindow.window, ScreenWidth * factor, ScreenHeight * factor);
  // Grown from its top left corner it could leave the screen: it stays centred on its monitor.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(sdlWindow.window));
  SDL_SetWindowPosition(sdlWindow.window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  sdlWindow.presentPending = true;
}
