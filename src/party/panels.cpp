// panels.cpp -- the six side panels: portrait, value bars, hand slots and name.
#include "party/panels.h"

#include <cmath>
#include <string>

#include "party/catalogue.h"
#include "party/party.h"
#include "platform/graphics.h"
#include "screen/cursor.h"
#include "screen/pictures.h"
#include "screen/text.h"

int16_t panelX{};
int16_t panelY{};

namespace {

struct ValueBar {
  int16_t x1, x2;  // columns relative to the panel
  uint8_t background;
  uint8_t filled;
};

void drawValueBar(const ValueBar& bar, const ValuePair& value) {
  setFill(bar.background);
  drawBar(panelX + bar.x1, panelY + 3, panelX + bar.x2, panelY + 48);
  if (value.current == 0 || value.maximum == 0) return;
  int h = valueBarHeight(value.current, value.maximum);
  setFill(bar.filled);
  drawBar(panelX + bar.x1, static_cast<int16_t>(panelY + 48 - h), panelX + bar.x2, panelY + 48);
}

}  // namespace

void setPanelOrigin(int number) {
  panelX = (number % 2 == 1) ? 0 : 539;
  panelY = static_cast<int16_t>(20 + 110 * ((number - 1) / 2));
}

void drawCharacterPanel(int number) {
  setPanelOrigin(number);
  drawTisPicture(panelX, panelY, panelX + 100, panelY + 110, "char");
  drawPortrait(number);
  setColour(80);
  drawText(panelX + 6, panelY + 92, party[number].name);
  drawValueBars(number);
  drawHandItems(number);
}

void drawPortrait(int number) {
  setPanelOrigin(number);
  const Character& c = party[number];
  std::string name = std::string("P") + (c.sex == SexMale ? "M" : "W") + itemPictureName(c.portrait);
  drawTisPicture(panelX + 1, panelY + 1, panelX + 77, panelY + 88, name);
}

void drawNameBox(int number) {
  setPanelOrigin(number);
  CursorHidden hidden;
  setColour(96);
  setFill(56);
  drawBar3d(panelX + 2, panelY + 91, panelX + 98, panelY + 108);
  setColour(80);
  drawText(panelX + 6, panelY + 92, party[number].name);
}

void drawValueBars(int number) {
  setPanelOrigin(number);
  const Character& c = party[number];
  drawValueBar({81, 85, 34, 82}, c.health);
  drawValueBar({87, 91, 37, 85}, c.stamina);
  drawValueBar({93, 97, 41, 105}, c.magic);
}

void drawHandSlots(int number) {
  setPanelOrigin(number);
  {
    CursorHidden hidden;
    setColour(96);
    setFill(56);
    drawBar3d(panelX + 80, panelY + 51, panelX + 98, panelY + 69);
    drawBar3d(panelX + 80, panelY + 71, panelX + 98, panelY + 89);
  }
  drawHandItems(number);
}

void drawHandItems(int number) {
  setPanelOrigin(number);
  const Character& c = party[number];
  if (c.hands[0] != 0) drawPofPicture(panelX + 82, panelY + 53, itemPictureName(c.hands[0]), PictureNormal);
  if (c.hands[1] != 0) drawPofPicture(panelX + 82, panelY + 73, itemPictureName(c.hands[1]), PictureNormal);
}

int valueBarHeight(uint8_t current, uint8_t maximum) {
  if (current == 0 || maximum == 0) return 0;
  double h = 45.0 / (static_cast<double>(maximum) / static_cast<double>(current));
  return static_cast<int>(std::round(h));  // halves away from zero
}
