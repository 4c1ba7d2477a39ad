// panels.cpp -- the six side panels: portrait, value bars, hand slots and name.
#include "party/panels.h"

#include <cmath>
#include <string>

#include "party/catalogue.h"
#include "party/party.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/pictures.h"
#include "screen/rect.h"
#include "screen/text.h"

namespace {

// Paints the side panels from the party's current values and keeps no state of its own. The
// routines that take a character number get their corner from panelOrigin, so one part of a panel
// can be redrawn alone. drawCharacterPanel lays the background picture first and the portrait,
// name, bars and hand items over it. drawNameBox and drawHandSlots repaint their boxes before the
// new content, which wipes the old.
struct ValueBar {
  int16_t x1, x2;  // columns relative to the panel
  uint8_t background;
  uint8_t filled;
};

void drawValueBar(PanelOrigin panel, const ValueBar& bar, const ValuePair& value) {
  setFill(bar.background);
  drawBar(panel.x + bar.x1, panel.y + 3, panel.x + bar.x2, panel.y + 48);
  // An empty value shows the background alone; going on would still draw a bar from panel.y + 48
  // to panel.y + 48.
  if (value.current == 0 || value.maximum == 0) return;
  int h = valueBarHeight(value.current, value.maximum);
  setFill(bar.filled);
  // Grows upwards from the fixed bottom edge: 84 of 100 gives height 38, so the top is at panel.y
  // + 10.
  drawBar(panel.x + bar.x1, static_cast<int16_t>(panel.y + 48 - h), panel.x + bar.x2, panel.y + 48);
}

// A sunken box of the panel, its corners relative to the panel's origin.
void drawPanelBox(PanelOrigin panel, int dx1, int dy1, int dx2, int dy2) {
  setColour(96);
  setFill(56);
  drawBar3d(at(panel.x + dx1), at(panel.y + dy1), at(panel.x + dx2), at(panel.y + dy2));
}

}  // namespace

PanelOrigin panelOrigin(int number) {
  // Integer division pairs the numbers into rows: 4 gives x 539 and y 20 + 110 * 1 = 130.
  return {static_cast<int16_t>((number % 2 == 1) ? 0 : 539), static_cast<int16_t>(20 + 110 * ((number - 1) / 2))};
}

void drawCharacterPanel(int number) {
  const PanelOrigin panel = panelOrigin(number);
  drawTisPicture(rectOf(panel.x, panel.y, panel.x + 100, panel.y + 110), "char");
  drawPortrait(number);
  setColour(80);
  drawText(panel.x + 6, panel.y + 92, character(number).name);
  drawValueBars(number);
  drawHandItems(number);
}

void drawPortrait(int number) {
  const PanelOrigin panel = panelOrigin(number);
  const Character& c = character(number);
  std::string name = std::string("P") + (c.sex == SexMale ? "M" : "W") + itemPictureName(c.portrait);
  drawTisPicture(rectOf(panel.x + 1, panel.y + 1, panel.x + 77, panel.y + 88), name);
}

void drawNameBox(int number) {
  const PanelOrigin panel = panelOrigin(number);
  CursorHidden hidden;
  drawPanelBox(panel, 2, 91, 98, 108);
  setColour(80);
  drawText(panel.x + 6, panel.y + 92, character(number).name);
}

void drawValueBars(int number) {
  const PanelOrigin panel = panelOrigin(number);
  const Character& c = character(number);
  drawValueBar(panel, {81, 85, 34, 82}, c.health);
  drawValueBar(panel, {87, 91, 37, 85}, c.stamina);
  drawValueBar(panel, {93, 97, 41, 105}, c.magic);
}

void drawHandSlots(int number) {
  const PanelOrigin panel = panelOrigin(number);
  {
    CursorHidden hidden;
    drawPanelBox(panel, 80, 51, 98, 69);
    drawPanelBox(panel, 80, 71, 98, 89);
  }
  drawHandItems(number);
}

void drawHandItems(int number) {
  const PanelOrigin panel = panelOrigin(number);
  const Character& c = character(number);
  // An empty hand draws nothing, so an item that was put away vanishes only if its box is
  // repainted first, as drawHandSlots does.
  if (c.hands[0] != 0) drawPofPicture(panel.x + 82, panel.y + 53, itemPictureName(c.hands[0]), PictureNormal);
  if (c.hands[1] != 0) drawPofPicture(panel.x + 82, panel.y + 73, itemPictureName(c.hands[1]), PictureNormal);
}

int valueBarHeight(uint8_t current, uint8_t maximum) {
  // Keeps both divisions below from dividing by zero.
  if (current == 0 || maximum == 0) return 0;
  double h = 45.0 / (static_cast<double>(maximum) / static_cast<double>(current));
  return static_cast<int>(std::round(h));  // halves away from zero
}
