// windowsize.cpp -- the window's sizes as the X server really shows them.
#include "platform/sdl/windowsize.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/windowstate.h"

// SDL's drawable follows its own idea of the window: after a fullscreen request that was
// refused, or not granted yet, it is larger than what the X server shows. X11 knows no HiDPI
// scaling, so its real size is the drawable's.
void clipToRealSize(int* width, int* height) {
  if (sdlWindow.realWidth <= 0 || sdlWindow.realHeight <= 0) return;
  *width = std::min(*width, sdlWindow.realWidth);
  *height = std::min(*height, sdlWindow.realHeight);
}

void windowSize(int* width, int* height) {
  *width = 0;
  *height = 0;
  if (sdlWindow.window == nullptr) return;
  SDL_GetWindowSize(sdlWindow.window, width, height);
  if (sdlWindow.realWidth > 0 && sdlWindow.realHeight > 0) {
    *width = sdlWindow.realWidth;
    *height = sdlWindow.realHeight;
  }
}

void drawableSize(int* width, int* height) {
  *width = 0;
  *height = 0;
  if (sdlWindow.renderer != nullptr) {
    SDL_GetRendererOutputSize(sdlWindow.renderer, width, height);
  } else if (sdlWindow.window != nullptr) {
    SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow.window);
    if (surface != nullptr) {
      *width = surface->w;
      *height = surface->h;
    }
  }
  clipToRealSize(width, height);
}
