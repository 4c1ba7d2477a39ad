// windowstate.h -- the window backend's state of its one window; only the files of this folder include it.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/video/graphics.h"

struct SdlWindowState {
  SDL_Window* window = nullptr;                        // the game's one window, null while no display is open
  SDL_Renderer* renderer = nullptr;                    // draws the texture, letterboxed
  SDL_Texture* texture = nullptr;                      // 640x480 ARGB, refilled from the indexes at each present
  bool directSurface = false;                          // no renderer: drawn into the window's surface, drawn areas only
  DacColour shownDac[256]{};                           // the colours of the frame on the display
  int shownWidth = 0, shownHeight = 0;                 // the surface size it was drawn for
  uint8_t shownIndexes[ScreenWidth * ScreenHeight]{};  // the graphics frame the surface shows ...
  bool shownIndexesKept = false;                       // ... while this is true
  bool vsync = false;                                  // present blocks until the display's next frame
  uint32_t frameInterval = 16;                         // milliseconds of one display frame
  uint32_t presentedVersion = 0;                       // displayFrame().version of the frame on the display
  bool presentPending = true;                          // the window needs a whole present whatever the version says
  bool pictureShown = false;                           // a present since the display opened
  uint32_t lastPresent = 0;                            // backendClock() of the last present
  bool fullscreen = false;                             // borderless desktop fullscreen after Alt+Enter
  SDL_Rect windowedBounds{};                           // place and size to return to from fullscreen
  bool pointerShown = true;                            // the pointer is over the letterbox: the host's arrow
  int realWidth = 0, realHeight = 0;                   // the window's size on the X server; 0 where unknown
  bool opening = false;                                // from SDL's start until the game knows its X window
  bool hostGone = false;                               // window or display lost to another program: SDL is not ended
  uint32_t lastQuitCheck = 0;                          // SDL ticks of the last look for a close during a read
};
extern SdlWindowState sdlWindow;
