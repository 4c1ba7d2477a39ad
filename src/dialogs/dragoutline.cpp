// dragoutline.cpp -- moving a dialog window by its title bar with a white rubber-band outline.
#include "dialogs/dragoutline.h"

#include <array>

#include "platform/graphics.h"
#include "platform/heap.h"
#include "platform/keyboard.h"
#include "screen/cursor.h"

namespace {

constexpr uint8_t OutlineColour = 15;

struct Strip {
  int16_t x1, y1, x2, y2;
  uint32_t size;
  uint8_t* block;
};

// The screen under the outline's four strips, each in a block of its own.
struct Outline {
  std::array<Strip, 4> strips;
  int count = 0;
};

// Left, right, top and bottom strip of the outline L, T, R, B, clipped to the screen; the
// side strips that would lie wholly off the screen are left out.
void saveAndDrawStrips(Outline& outline, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  auto cL = static_cast<int16_t>(left < 0 ? 0 : left);
  auto cR = static_cast<int16_t>(right > 639 ? 639 : right);
  auto cB = static_cast<int16_t>(bottom > 479 ? 479 : bottom);
  outline.count = 0;
  auto add = [&](int x1, int y1, int x2, int y2) {
    Strip& s = outline.strips[static_cast<std::size_t>(outline.count++)];
    s = {static_cast<int16_t>(x1),
         static_cast<int16_t>(y1),
         static_cast<int16_t>(x2),
         static_cast<int16_t>(y2),
         0,
         nullptr};
    s.size = imageSize(s.x1, s.y1, s.x2, s.y2);
    s.block = heapTake(s.size);
    if (s.block != nullptr) saveImage(s.x1, s.y1, s.x2, s.y2, s.block);
  };
  if (left >= 0) add(cL, top, cL + 1, cB);
  if (right <= 639) add(cR - 1, top, cR, cB);
  add(cL + 2, top, cR - 2, top + 1);
  if (bottom <= 479) add(cL + 2, cB - 1, cR - 2, cB);
  setFill(OutlineColour);
  for (int i = 0; i < outline.count; ++i) {
    const Strip& s = outline.strips[static_cast<std::size_t>(i)];
    drawBar(s.x1, s.y1, s.x2, s.y2);
  }
}

void restoreStrips(Outline& outline) {
  for (int i = 0; i < outline.count; ++i) {
    Strip& s = outline.strips[static_cast<std::size_t>(i)];
    if (s.block == nullptr) continue;
    putImage(s.x1, s.y1, s.block, s.size);
    heapGive(s.block, s.size);
    s.block = nullptr;
  }
  outline.count = 0;
}

}  // namespace

void dragWindowOutline(ScreenRect& window, const std::string& fileName, SavedBackground& background,
                       bool fileDialogVariant) {
  int16_t left = window.x1;
  int16_t top = window.y1;
  int16_t right = window.x2;
  int16_t bottom = window.y2;
  pollMouse();
  int mx = mouseState.mouseX;
  int my = mouseState.mouseY;
  Outline outline;
  saveAndDrawStrips(outline, left, top, right, bottom);

  do {
    pollMouse();
    // Keys typed during a drag are lost.
    if (keyPressed()) readKey();
    if ((mouseState.mouseX != mx || mouseState.mouseY != my) && mouseState.mouseButtons != 0) {
      hideCursor();
      restoreStrips(outline);
      if (fileDialogVariant) showCursor();
      int dx = mouseState.mouseX - mx;
      int dy = mouseState.mouseY - my;
      left = static_cast<int16_t>(left + dx);
      right = static_cast<int16_t>(right + dx);
      top = static_cast<int16_t>(top + dy);
      bottom = static_cast<int16_t>(bottom + dy);
      mx = mouseState.mouseX;
      my = mouseState.mouseY;
      // The outline keeps its height and stops at the top; the other sides have no limit.
      if (top < 0) {
        bottom = static_cast<int16_t>(bottom - top);
        top = 0;
      }
      if (fileDialogVariant) hideCursor();
      saveAndDrawStrips(outline, left, top, right, bottom);
      showCursor();
    }
  } while (mouseState.mouseButtons != 0);

  hideCursor();
  restoreStrips(outline);
  restoreWindowBackground(window, fileName, background);
  showCursor();
  window = {left, top, right, bottom};
}
