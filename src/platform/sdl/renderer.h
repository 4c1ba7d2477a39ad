// renderer.h -- how the window is drawn into: a GPU renderer, SDL's software renderer or the
// window's own surface.
#pragma once

#include <SDL.h>

// The renderer for a new window, or nullptr with sdlWindow.directSurface set when the window's
// own surface is drawn into; sets sdlWindow.vsync.
SDL_Renderer* createRenderer(SDL_Window* window);
// A surface whose pixels the game's colours can be written into as they are.
bool plainPixels(const SDL_Surface* surface);
