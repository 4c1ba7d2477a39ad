// present.cpp -- presenting frames: only what changed since the last one, converted to the
// window's colours and scaled by a whole factor, into the window's surface or a texture.
#include "platform/sdl/present.h"

#include <algorithm>
#include <cstring>

#include "platform/backend.h"
#include "platform/core/textscreen.h"
#include "platform/sdl/pointer.h"
#include "platform/sdl/probe.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/windowsize.h"
#include "platform/sdl/windowstate.h"

namespace {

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

}  // namespace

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
  const bool graphicsFrame = !frame.textScreen;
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
