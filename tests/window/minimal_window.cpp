// minimal_window.cpp -- the least a window program can do, as the yardstick of the game's costs: a
// 1280x960 window that draws its picture at once, changes an area as large as the game's view (what
// a turn redraws) at every key press and draws a pointer square as large as the game's cursor at
// every mouse move, each sent as just that rectangle. It sleeps in the
// event wait, or with "poll10" wakes every 10 ms as a polling program would. With "paced" it
// draws the pointer as the game does while it moves: after a present it sleeps one display frame
// (16 ms) and then takes every event that came meanwhile at once, showing only the last place.
#include <SDL.h>

#include <cstring>

namespace {

constexpr int Width = 1280, Height = 960;

void fill(SDL_Surface* s, SDL_Rect r, Uint32 colour) { SDL_FillRect(s, &r, colour); }

}  // namespace

int main(int argc, char** argv) {
  const bool poll10 = argc > 1 && std::strcmp(argv[1], "poll10") == 0;
  const bool paced = argc > 1 && std::strcmp(argv[1], "paced") == 0;
  // The same footing as the game: the surface drawn by the CPU, the screen saver left alone.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, 0);
  if (window == nullptr) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  const Uint32 blue = SDL_MapRGB(surface->format, 0, 0, 170), grey = SDL_MapRGB(surface->format, 170, 170, 170);
  const Uint32 white = SDL_MapRGB(surface->format, 255, 255, 255);
  fill(surface, {0, 0, Width, Height}, blue);
  SDL_UpdateWindowSurface(window);
  bool lit = false;
  SDL_Rect pointer{0, 0, 30, 30};
  for (;;) {
    SDL_Event e;
    const int got = poll10 ? SDL_WaitEventTimeout(&e, 10) : SDL_WaitEvent(&e);
    if (got == 0) continue;
    bool quit = false, moved = false;
    SDL_Point to{};
    do {
      if (e.type == SDL_QUIT) quit = true;
      if (e.type == SDL_KEYDOWN) {
        lit = !lit;
        SDL_Rect square{200, 40, 872, 654};
        fill(surface, square, lit ? white : grey);
        SDL_UpdateWindowSurfaceRects(window, &square, 1);
      } else if (e.type == SDL_MOUSEMOTION) {
        moved = true;
        to = {e.motion.x, e.motion.y};
      } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        SDL_UpdateWindowSurface(window);
      }
    } while (paced && !quit && SDL_PollEvent(&e));
    if (quit) break;
    if (moved) {
      SDL_Rect rects[2] = {pointer, {to.x, to.y, 30, 30}};
      fill(surface, pointer, blue);
      pointer = rects[1];
      fill(surface, pointer, white);
      SDL_UpdateWindowSurfaceRects(window, rects, 2);
      if (paced) SDL_Delay(16);
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
