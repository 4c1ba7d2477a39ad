// panels.h -- the six side panels: portrait, value bars, hand slots and name.
#pragma once

#include <cstdint>

// The top-left corner of a character's panel on the screen: odd numbers left, even right.
struct PanelOrigin {
  int16_t x, y;
};
PanelOrigin panelOrigin(int number);
void drawCharacterPanel(int number);
void drawPortrait(int number);
void drawNameBox(int number);
void drawValueBars(int number);
void drawHandSlots(int number);
void drawHandItems(int number);
// Filled height of a value bar: 45 / (maximum / current), halves away from zero.
int valueBarHeight(uint8_t current, uint8_t maximum);
