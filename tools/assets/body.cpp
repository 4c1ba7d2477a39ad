// body.cpp -- invman.TIS: the stone figure of the character sheet, where the slot lines meet it.
#include "body.h"

#include <cmath>

#include "palette.h"
#include "shading.h"

namespace {

// A carved stone limb or body part: an ellipse lit like a sphere, grain in the stone.
void stonePart(Canvas& c, int cx, int cy, int rx, int ry) {
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      double nx = double(x - cx) / (rx + 0.5), ny = double(y - cy) / (ry + 0.5);
      if (nx * nx + ny * ny > 1) continue;
      double level = 0.8 + 7.8 * sphereLight(x - cx, y - cy, rx + 0.5, ry + 0.5) + (grain(x, y, 3) - 128) / 300.0;
      setPixel(c, x, y, rampPixel(colour::Stone, colour::RampLength, level, x, y));
    }
}

// A dark rim round the figure lifts it off the sheet.
void outline(Canvas& c, uint8_t background) {
  Canvas copy = c;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      if (pixelAt(copy, x, y) != background) continue;
      bool nearFigure = false;
      for (int d = 0; d < 4; ++d) {
        int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
        if (nx >= 0 && ny >= 0 && nx < c.width && ny < c.height && pixelAt(copy, nx, ny) != background)
          nearFigure = true;
      }
      if (nearFigure) setPixel(c, x, y, colour::shade(colour::Stone, 0));
    }
}

}  // namespace

Canvas drawBodyFigure() {
  const uint8_t background = colour::LogBack;
  Canvas c = makeCanvas(33, 93, background);
  // The plinth the figure stands on.
  fillRect(c, 5, 90, 28, 92, colour::shade(colour::Stone, 3));
  drawLine(c, 5, 90, 28, 90, colour::shade(colour::Stone, 6));
  // Legs first, the body over them; row 59 is the thighs, row 84 the feet.
  stonePart(c, 12, 58, 4, 13);  // thighs
  stonePart(c, 20, 58, 4, 13);
  stonePart(c, 12, 75, 3, 9);  // shins
  stonePart(c, 20, 75, 3, 9);
  stonePart(c, 11, 86, 4, 2);  // feet
  stonePart(c, 21, 86, 5, 2);
  stonePart(c, 16, 47, 8, 5);  // hips
  stonePart(c, 5, 33, 3, 9);   // upper arms
  stonePart(c, 27, 33, 3, 9);
  stonePart(c, 4, 47, 2, 8);  // forearms
  stonePart(c, 28, 47, 2, 8);
  stonePart(c, 16, 32, 10, 13);  // chest, round row 34
  stonePart(c, 16, 18, 3, 3);    // neck
  stonePart(c, 16, 9, 6, 7);     // head, round row 9
  outline(c, background);
  return c;
}
