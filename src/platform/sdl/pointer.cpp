// pointer.cpp -- the cursor picture as the window's own pointer: SDL colour cursors, one per
// picture and scale, shown over the picture while the game shows its cursor.
#include <SDL.h>

#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/pointer.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/windowsize.h"
#include "platform/sdl/windowstate.h"
#include "platform/sdl/x11.h"
#include "platform/video/graphics.h"

namespace {

// X servers take larger cursors, but a picture this large is no pointer any more.
constexpr int LargestPointer = 256;
// Pictures are the items the party can carry; more than this and the oldest ones go.
constexpr std::size_t KeptCursors = 64;

enum class Shown { Unknown, Arrow, Hidden, Picture };

struct SdlPointer {
  std::vector<uint32_t> argb;  // the picture the game handed over
  int width = 0, height = 0;
  bool wanted = false;                                   // the game shows its cursor on the host's pointer
  std::map<std::pair<uint64_t, int>, SDL_Cursor*> made;  // by picture and scale
  uint64_t picture = 0;                                  // the key of argb
  Shown shown = Shown::Unknown;                          // what the window's pointer is now
  SDL_Cursor* current = nullptr;                         // the cursor set when shown is Picture
  int scale = 1;                                         // the window's factor when last looked at
  bool changed = true;                                   // the window's pointer may need a change
};

SdlPointer pointer;

uint64_t pictureKey(const std::vector<uint32_t>& argb, int width, int height) {
  uint64_t h = 1469598103934665603ull ^ static_cast<uint64_t>(width) << 32 ^ static_cast<uint64_t>(height);
  for (uint32_t v : argb) h = (h ^ v) * 1099511628211ull;
  return h;
}

int currentScale() {
  int dw = 0, dh = 0;
  drawableSize(&dw, &dh);
  return dw > 0 && dh > 0 ? pictureRect(dw, dh).factor : 1;
}

// The picture enlarged by the window's whole factor, made once for each scale.
SDL_Cursor* cursorAt(int scale) {
  auto key = std::make_pair(pointer.picture, scale);
  if (auto found = pointer.made.find(key); found != pointer.made.end()) return found->second;
  const int w = pointer.width * scale, h = pointer.height * scale;
  if (w > LargestPointer || h > LargestPointer) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < w; ++x)
      row[x] = pointer.argb[static_cast<std::size_t>(y / scale) * static_cast<std::size_t>(pointer.width) +
                            static_cast<std::size_t>(x / scale)];
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0);
  SDL_FreeSurface(surface);
  if (cursor == nullptr) return nullptr;
  if (pointer.made.size() >= KeptCursors) {
    for (auto it = pointer.made.begin(); it != pointer.made.end();)
      if (it->second != pointer.current) {
        SDL_FreeCursor(it->second);
        it = pointer.made.erase(it);
      } else {
        ++it;
      }
  }
  pointer.made[key] = cursor;
  return cursor;
}

// The place of a move between presses counts only for the arrow over the letterbox and for the
// cursor the game draws itself; the host's pointer carrying the picture over a window without
// bars needs none (a drag reports its moves with the button held).
bool needsPlainMotion() {
  if (pointer.width == 0) return true;
  int dw = 0, dh = 0;
  drawableSize(&dw, &dh);
  const PictureRect picture = pictureRect(dw, dh);
  return picture.x > 0 || picture.y > 0 || picture.width < dw || picture.height < dh;
}

}  // namespace

bool backendHasPointerPicture() { return true; }

bool backendSetPointerPicture(const uint32_t* argb, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  pointer.argb.assign(argb, argb + static_cast<std::ptrdiff_t>(width) * height);
  pointer.width = width;
  pointer.height = height;
  pointer.picture = pictureKey(pointer.argb, width, height);
  // Made now, so that a host refusing it is known while the game can still draw its own.
  if (sdlWindow.window != nullptr && cursorAt(pointer.scale = currentScale()) == nullptr) {
    pointer.argb.clear();
    pointer.width = pointer.height = 0;
    return false;
  }
  pointer.changed = true;
  return true;
}

void backendShowPointerPicture(bool shown) {
  const bool wanted = shown && pointer.width > 0;
  pointer.changed |= wanted != pointer.wanted;
  pointer.wanted = wanted;
}

bool pointerCarriesPicture() { return pointer.shown == Shown::Picture; }

void pointerWindowChanged() {
  pointer.scale = currentScale();
  pointer.changed = true;
}

void applyPointer() {
  if (sdlWindow.window == nullptr || !pointer.changed) return;
  pointer.changed = false;
  followPointerMotion(needsPlainMotion());
  Shown want = Shown::Arrow;
  SDL_Cursor* cursor = nullptr;
  if (!sdlWindow.pointerShown) {
    // Over the picture: the game's picture while the game shows its cursor, else nothing; the
    // text screen after the graphics closed has no cursor either.
    cursor = pointer.wanted && graphicsOpen() ? cursorAt(pointer.scale) : nullptr;
    want = cursor != nullptr ? Shown::Picture : Shown::Hidden;
  }
  if (want == pointer.shown && cursor == pointer.current) return;
  if (want == Shown::Picture) {
    SDL_SetCursor(cursor);
  } else if (pointer.shown == Shown::Picture || pointer.shown == Shown::Unknown) {
    SDL_SetCursor(SDL_GetDefaultCursor());
  }
  if ((want == Shown::Hidden) != (pointer.shown == Shown::Hidden) || pointer.shown == Shown::Unknown)
    SDL_ShowCursor(want == Shown::Hidden ? SDL_DISABLE : SDL_ENABLE);
  pointer.shown = want;
  pointer.current = cursor;
}

void forgetPointer() {
  for (auto& made : pointer.made) SDL_FreeCursor(made.second);
  pointer = {};
}
