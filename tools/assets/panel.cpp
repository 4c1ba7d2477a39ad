// panel.cpp -- char.TIS: the bronze frame of a character panel with its empty slots and name box.
#include "panel.h"

#include <utility>

#include "palette.h"
#include "shading.h"

namespace {

// A worn bronze plate: Earth shades with grain and a few scratches.
void bronzePlate(Canvas& c, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      double level = 4.2 + (grain(x, y, 7) - 128) / 200.0 + (grain(x / 3, y / 2, 8) - 128) / 260.0;
      setPixel(c, x, y, rampPixel(colour::Earth, colour::RampLength, level, x, y));
    }
}

// A raised edge: light along the top and left, shadow along the bottom and right.
void bevel(Canvas& c, int x1, int y1, int x2, int y2, bool raised) {
  uint8_t light = colour::shade(colour::Earth, 8), dark = colour::shade(colour::Earth, 1);
  if (!raised) std::swap(light, dark);
  drawLine(c, x1, y1, x2, y1, light);
  drawLine(c, x1, y1, x1, y2, light);
  drawLine(c, x1, y2, x2, y2, dark);
  drawLine(c, x2, y1, x2, y2, dark);
}

}  // namespace

Canvas drawPanelBackground() {
  Canvas c = makeCanvas(101, 111, colour::Black);
  bronzePlate(c, 0, 0, 100, 110);
  drawRect(c, 0, 0, 100, 110, colour::shade(colour::Earth, 0));
  bevel(c, 1, 1, 99, 109, true);

  // The portrait's recess; the portrait covers it, but a missing one leaves a dark hole.
  fillRect(c, 1, 1, 77, 88, colour::Dark);
  drawLine(c, 78, 1, 78, 89, colour::shade(colour::Earth, 8));
  drawLine(c, 1, 89, 78, 89, colour::shade(colour::Earth, 8));

  // The sunken trough of the three bars, with a dark rib between each pair.
  fillRect(c, 80, 2, 98, 49, colour::shade(colour::Dark, 2));
  bevel(c, 79, 1, 99, 50, false);
  fillRect(c, 81, 3, 85, 48, colour::HealthBack);
  fillRect(c, 87, 3, 91, 48, colour::StaminaBack);
  fillRect(c, 93, 3, 97, 48, colour::MagicBack);

  // The empty hand slots and the name box, as the game itself draws them.
  drawBox(c, 80, 51, 98, 69, colour::Frame, colour::ButtonFace);
  drawBox(c, 80, 71, 98, 89, colour::Frame, colour::ButtonFace);
  drawBox(c, 2, 91, 98, 108, colour::Frame, colour::ButtonFace);
  return c;
}
