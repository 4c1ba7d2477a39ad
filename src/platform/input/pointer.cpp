// pointer.cpp -- the cursor picture in the host's colours, handed to the backend when it changed.
#include "platform/input/pointer.h"

#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/core/pointer.h"
#include "platform/settings/settings.h"
#include "platform/video/graphics.h"

namespace {

struct PointerState {
  bool refused = false;        // the host would not take a picture: the game draws its cursor
  bool shown = false;          // the host's pointer carries the picture now
  std::vector<uint32_t> argb;  // the picture it carries, in the colours of its time
  int width = 0, height = 0;
};

PointerState pointer;

// 6-bit DAC intensities widened to 8 bits as every display of the frame does it.
uint8_t widen(uint8_t v) { return static_cast<uint8_t>(v * 255 / 63); }

}  // namespace

void pointerReset() { pointer = {}; }

bool systemPointerAvailable() {
  return !pointer.refused && !settings.classic && !settings.drawnCursor && backendHasPointerPicture();
}

bool showSystemPointer(const uint8_t* indexes, int width, int height, uint8_t transparent) {
  if (!systemPointerAvailable()) return false;
  // In the colours the screen has now: a palette changed since gives a new picture.
  const DacColour* dac = dacRegisters();
  std::vector<uint32_t> argb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t k = 0; k < argb.size(); ++k) {
    const uint8_t i = indexes[k];
    if (i == transparent) continue;
    argb[k] = 0xFF000000u | static_cast<uint32_t>(widen(dac[i].red)) << 16 |
              static_cast<uint32_t>(widen(dac[i].green)) << 8 | widen(dac[i].blue);
  }
  if (width != pointer.width || height != pointer.height || argb != pointer.argb) {
    if (!backendSetPointerPicture(argb.data(), width, height)) {
      pointer.refused = true;
      pointer.shown = false;
      backendShowPointerPicture(false);
      return false;
    }
    pointer.argb = std::move(argb);
    pointer.width = width;
    pointer.height = height;
  }
  if (!pointer.shown) backendShowPointerPicture(true);
  pointer.shown = true;
  return true;
}

void hideSystemPointer() {
  if (!pointer.shown) return;
  pointer.shown = false;
  backendShowPointerPicture(false);
}
