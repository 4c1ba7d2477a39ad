// renderer.cpp -- the choice of how the window is drawn into: a GPU renderer where one serves
// the display, else the window's own surface or SDL's software renderer.
#include "platform/sdl/renderer.h"

#include <filesystem>
#include <system_error>

#include "platform/sdl/windowstate.h"

bool plainPixels(const SDL_Surface* surface) {
  Uint32 f = surface->format->format;
  return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
}

namespace {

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

}  // namespace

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
