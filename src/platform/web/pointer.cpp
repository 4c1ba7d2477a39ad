// pointer.cpp -- the cursor picture as the canvas's own pointer: a CSS cursor the page makes from
// the same pixels, once per picture and scale.
#include <emscripten.h>

#include <vector>

#include "platform/backend.h"
#include "platform/web/pointer.h"
#include "platform/web/webstate.h"

namespace {

// clang-format off
EM_JS(int, webSetPointer, (const uint32_t* rgba, int width, int height), {
  return tarvoskPage.setPointer(rgba, width, height);
});
EM_JS(void, webShowPointer, (int shown), { tarvoskPage.showPointer(shown !== 0); });
// clang-format on

struct WebPointer {
  bool wanted = false;  // the game shows its cursor on the canvas's pointer
  bool shown = false;   // as the page was last told
};
WebPointer pointer;

}  // namespace

void applyPointer() {
  if (pointer.wanted == pointer.shown) return;
  pointer.shown = pointer.wanted;
  webShowPointer(pointer.shown ? 1 : 0);
}

bool backendHasPointerPicture() { return true; }

bool backendSetPointerPicture(const uint32_t* argb, int width, int height) {
  // The canvas takes its pixels as RGBA bytes in memory order.
  std::vector<uint32_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t k = 0; k < rgba.size(); ++k) {
    const uint32_t v = argb[k];
    rgba[k] = (v & 0xFF00FF00u) | (v >> 16 & 0xFFu) | (v & 0xFFu) << 16;
  }
  return webSetPointer(rgba.data(), width, height) != 0;
}

// Told to the page at the next poll or present: a drawing hides and shows the cursor many times.
void backendShowPointerPicture(bool shown) { pointer.wanted = shown; }
