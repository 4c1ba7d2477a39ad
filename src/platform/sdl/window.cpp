// window.cpp -- the game's window: opening on a real display, whole-number scaling, presenting frames.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/core/hostfailure.h"
#include "platform/core/textscreen.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/pointer.h"
#include "platform/sdl/probe.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/wakeup.h"
#include "platform/sdl/window.h"
#include "platform/sdl/windowsize.h"
#include "platform/sdl/windowstate.h"
#include "platform/sdl/x11.h"
#include "platform/settings.h"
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
  for (const char* driver : {"x11", "wayland", "kmsdrm"}) {
    if (SDL_VideoInit(driver) == 0) return true;
    reasons += std::string(reasons.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
  }
  noteHostFailure("no display could be opened (" + reasons + ")");
  return false;
}

bool softwareRasteriser(const char* name) {
  return name != nullptr && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") ||
                             SDL_strstr(name, "Software Rasterizer") || SDL_strstr(name, "swrast"));
}

// SDL's software renderer, for when the player asked SDL for it or the window surface cannot be
// drawn into directly.
SDL_Renderer* createSoftwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Its vsync is only simulated; presentFrame paces it instead.
  sdlWindow.vsync = false;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  // A later window must not take the hint for the player's own choice.
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  return r;
}

bool plainPixels(const SDL_Surface* surface) {
  Uint32 f = surface->format->format;
  return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
}

// Without a GPU the picture goes straight into the window's own surface, and a present sends only
// the areas that changed: a cursor move then costs a few thousand pixels instead of the whole
// enlarged window, which keeps both the latency and the CPU low. The surface must not be an
// OpenGL texture in disguise, or the rasteriser is loaded all the same.
SDL_Renderer* softwarePath(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL's own setting in the environment still chooses a renderer of its own.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface != nullptr && plainPixels(surface)) {
      sdlWindow.directSurface = true;
      sdlWindow.vsync = false;
      return nullptr;
    }
  }
  SDL_Renderer* r = createSoftwareRenderer(window);
  return r != nullptr ? r : SDL_CreateRenderer(window, -1, 0);
}

// Without a GPU, OpenGL runs in a software rasteriser: the same pixels at about six times the
// CPU per frame and over 100 MB resident, against under 20 MB for the window surface.
// Hints are of normal priority: SDL's own settings in the environment still win.
SDL_Renderer* createRenderer(SDL_Window* window) {
  std::error_code error;
  // A machine without direct rendering devices has no GPU to give OpenGL.
  if (!std::filesystem::is_directory("/dev/dri", error)) return softwarePath(window);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r == nullptr) return softwarePath(window);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  if (SDL_strncmp(info.name, "opengl", 6) == 0) {
    // A GPU device may be there and still not serve this display (a virtual X server).
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned GlRenderer = 0x1F01;
    if (getString != nullptr && softwareRasteriser(reinterpret_cast<const char*>(getString(GlRenderer)))) {
      SDL_DestroyRenderer(r);
      return softwarePath(window);
    }
  }
  sdlWindow.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && SDL_strcmp(info.name, "software") != 0;
  return r;
}

// Draws what the game drew since the last present (all of it after a resize, an exposure, a
// colour change or for the text screen) into the window surface and sends just that.
bool presentToSurface(const uint8_t* pixels, const DacColour* dac, bool graphicsFrame) {
  SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow.window);
  if (surface == nullptr || !plainPixels(surface)) return false;
  // The part of the surface the window really shows, from its top-left corner.
  int width = 0, height = 0;
  drawableSize(&width, &height);
  bool full = sdlWindow.presentPending || !graphicsFrame || width != sdlWindow.shownWidth ||
              height != sdlWindow.shownHeight || std::memcmp(dac, sdlWindow.shownDac, sizeof sdlWindow.shownDac) != 0;
  uint32_t palette[256];
  paletteToArgb(dac, palette);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  auto* out = static_cast<uint32_t*>(surface->pixels);
  const int pitch = surface->pitch / 4;
  GameRect areas[ChangeBands];
  // One box per band of rows: a turn's view alone is twenty of them. The X server takes each
  // rectangle as a request of its own, so those of one column are sent as one.
  const int drawnCount = joinAreas(areas, takeDrawnAreas(areas));
  SDL_Rect rects[ChangeBands];
  int count = 0;
  uint8_t* shown = sdlWindow.shownIndexes;
  if (full) {
    scaleFrame(pixels, palette, out, pitch, width, height);
    sdlWindow.shownIndexesKept = graphicsFrame;
    if (graphicsFrame) std::memcpy(shown, pixels, sizeof sdlWindow.shownIndexes);
  } else {
    const PictureRect picture = pictureRect(width, height);
    for (int i = 0; i < drawnCount; ++i) {
      // A drawing often repeats most of what was there (the mini-map around its arrow, a panel
      // drawn afresh): only what differs from the shown frame is converted and sent.
      GameRect area = areas[i];
      if (sdlWindow.shownIndexesKept) {
        area = changedWithin(shown, pixels, area);
        for (int y = area.y; y < area.y + area.height; ++y)
          std::memcpy(shown + y * ScreenWidth + area.x, pixels + y * ScreenWidth + area.x,
                      static_cast<size_t>(area.width));
      }
      if (area.width == 0) continue;
      scaleArea(pixels, palette, area, picture, out, pitch, width, height);
      GameRect d = drawableArea(area, picture, width, height);
      if (d.width > 0) rects[count++] = {d.x, d.y, d.width, d.height};
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (full)
    SDL_UpdateWindowSurface(sdlWindow.window);
  else if (count > 0)
    SDL_UpdateWindowSurfaceRects(sdlWindow.window, rects, count);
  std::memcpy(sdlWindow.shownDac, dac, sizeof sdlWindow.shownDac);
  sdlWindow.shownWidth = width;
  sdlWindow.shownHeight = height;
  return true;
}

// The texture keeps its pixels between presents: only what the game drew since is converted.
void uploadDrawnAreas(SDL_Texture* texture, const uint8_t* indexes, const DacColour* dac, bool graphicsFrame) {
  GameRect areas[ChangeBands];
  const int count = takeDrawnAreas(areas);
  bool full = sdlWindow.presentPending || !graphicsFrame ||
              std::memcmp(dac, sdlWindow.shownDac, sizeof sdlWindow.shownDac) != 0;
  std::memcpy(sdlWindow.shownDac, dac, sizeof sdlWindow.shownDac);
  if (full) {
    uploadFrame(texture, indexes, dac);
    return;
  }
  uint32_t palette[256];
  paletteToArgb(dac, palette);
  for (int i = 0; i < count; ++i) {
    const GameRect& a = areas[i];
    SDL_Rect rect{a.x, a.y, a.width, a.height};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &rect, &pixels, &pitch) != 0) continue;
    for (int y = 0; y < a.height; ++y) {
      const uint8_t* src = indexes + (a.y + y) * ScreenWidth + a.x;
      auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
      for (int x = 0; x < a.width; ++x) dst[x] = palette[src[x]];
    }
    SDL_UnlockTexture(texture);
  }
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

void uploadFrame(SDL_Texture* texture, const uint8_t* indexes, const DacColour* dac) {
  uint32_t palette[256];
  paletteToArgb(dac, palette);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
  convertPixels(indexes, palette, static_cast<uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(texture);
}

void drawPicture(SDL_Renderer* renderer, SDL_Texture* texture) {
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  int w = outputWidth, h = outputHeight;
  clipToRealSize(&w, &h);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (w != outputWidth || h != outputHeight) {
    // Only part of SDL's output is on the screen: its top-left part, or for OpenGL, which
    // counts from the bottom, its bottom-left part.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool fromBottom = SDL_strncmp(info.name, "opengl", 6) == 0;
    SDL_Rect visible{0, fromBottom ? outputHeight - h : 0, w, h};
    SDL_RenderSetViewport(renderer, &visible);
  }
  PictureRect rect = pictureRect(w, h);
  SDL_Rect dst{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderCopy(renderer, texture, nullptr, &dst);
}

uint32_t presentInterval() {
  // A change that just missed a present waits for the next one: at half a frame apart, the
  // result of an input is on the screen within one display frame. Sending only the changed
  // areas makes that cheap; SDL's renderers redraw the whole window and keep a frame apart.
  if (sdlWindow.directSurface) return std::max<uint32_t>(1, sdlWindow.frameInterval / 2);
  return sdlWindow.frameInterval;
}

bool presentFrame(bool force) {
  if (sdlWindow.renderer == nullptr && !sdlWindow.directSurface) return false;
  applyPointer();
  const DisplayFrame frame = displayFrame();
  uint32_t version = frame.version;
  bool changed = version != sdlWindow.presentedVersion || sdlWindow.presentPending;
  if (!changed) return false;
  uint32_t now = backendClock();
  // Without vsync a game that draws at every poll would present thousands of times a second.
  if (!force && !sdlWindow.vsync && now - sdlWindow.lastPresent < presentInterval()) return false;
  const uint8_t* pixels = frame.pixels;
  const DacColour* dac = frame.dac;
  // Only the graphics screen records what was drawn; the text screen is sent whole.
  const bool graphicsFrame = version % 2 == 0;
  if (sdlWindow.directSurface) {
    if (pixels == nullptr || dac == nullptr || !presentToSurface(pixels, dac, graphicsFrame)) return false;
  } else {
    if (pixels != nullptr && dac != nullptr) uploadDrawnAreas(sdlWindow.texture, pixels, dac, graphicsFrame);
    drawPicture(sdlWindow.renderer, sdlWindow.texture);
    SDL_RenderPresent(sdlWindow.renderer);
  }
  if (sdlProbe.presented != nullptr) sdlProbe.presented();
  sdlWindow.presentedVersion = version;
  sdlWindow.presentPending = false;
  sdlWindow.pictureShown = true;
  sdlWindow.lastPresent = now;
  return true;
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
