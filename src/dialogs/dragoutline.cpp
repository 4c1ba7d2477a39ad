// dragoutline.cpp -- moving a dialog window by its title bar with a white rubber-band outline.
#include "dialogs/dragoutline.h"

#include <array>

#include "platform/input/keyboard.h"
#include "platform/machine/heap.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"

namespace {

constexpr uint8_t OutlineColour = 15;

struct Strip {
  ScreenRect area;
  uint32_t size;
  uint8_t* block;
};

// The screen under the outline's four strips, each in a block of its own.
struct Outline {
  std::array<Strip, 4> strips;
  int count = 0;
};

// Left, right, top and bottom strip of the window's outline, clipped to the screen; the side
// strips that would lie wholly off the screen are left out.
void saveAndDrawStrips(Outline& outline, const ScreenRect& window) {
  const int top = window.y1;
  const int left = window.x1 < 0 ? 0 : window.x1;
  const int right = window.x2 > 639 ? 639 : window.x2;
  const int bottom = window.y2 > 479 ? 479 : window.y2;
  outline.count = 0;
  auto add = [&](const ScreenRect& area) {
    Strip& s = outline.strips[static_cast<std::size_t>(outline.count++)];
    s = {area, imageSize(area.x1, area.y1, area.x2, area.y2), nullptr};
    s.block = heapTake(s.size);
    if (s.block != nullptr) saveImage(area.x1, area.y1, area.x2, area.y2, s.block);
  };
  if (window.x1 >= 0) add(rectOf(left, top, left + 1, bottom));
  if (window.x2 <= 639) add(rectOf(right - 1, top, right, bottom));
  add(rectOf(left + 2, top, right - 2, top + 1));
  if (window.y2 <= 479) add(rectOf(left + 2, bottom - 1, right - 2, bottom));
  setFill(OutlineColour);
  for (int i = 0; i < outline.count; ++i) {
    const ScreenRect& a = outline.strips[static_cast<std::size_t>(i)].area;
    drawBar(a.x1, a.y1, a.x2, a.y2);
  }
}

void restoreStrips(Outline& outline) {
  for (int i = 0; i < outline.count; ++i) {
    Strip& s = outline.strips[static_cast<std::size_t>(i)];
    if (s.block == nullptr) continue;
    putImage(s.area.x1, s.area.y1, s.block, s.size);
    heapGive(s.block, s.size);
    s.block = nullptr;
  }
  outline.count = 0;
}

}  // namespace

void dragWindowOutline(ScreenRect& window, const std::string& fileName, SavedBackground& background,
                       bool fileDialogVariant) {
  ScreenRect moved = window;
  pollMouse();
  int mx = mouseState().mouseX;
  int my = mouseState().mouseY;
  Outline outline;
  saveAndDrawStrips(outline, moved);

  do {
    pollMouse();
    // Keys typed during a drag are lost.
    if (keyPressed()) readKey();
    if ((mouseState().mouseX != mx || mouseState().mouseY != my) && mouseState().mouseButtons != 0) {
      moved = moved.shifted(mouseState().mouseX - mx, mouseState().mouseY - my);
      mx = mouseState().mouseX;
      my = mouseState().mouseY;
      // The outline keeps its height and stops at the top; the other sides have no limit.
      if (moved.y1 < 0) moved = moved.shifted(0, -moved.y1);
      if (fileDialogVariant) {
        // The file dialog's outline shows the cursor between taking the old strips off and
        // drawing the new ones.
        {
          CursorHidden hidden;
          restoreStrips(outline);
        }
        CursorHidden hidden;
        saveAndDrawStrips(outline, moved);
      } else {
        CursorHidden hidden;
        restoreStrips(outline);
        saveAndDrawStrips(outline, moved);
      }
    }
  } while (mouseState().mouseButtons != 0);

  {
    CursorHidden hidden;
    restoreStrips(outline);
    restoreWindowBackground(window, fileName, background);
  }
  window = moved;
}
