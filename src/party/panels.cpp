// panels.cpp -- pending.
#include "party/panels.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

int16_t panelX{};
int16_t panelY{};
void setPanelOrigin(int number) {}
void drawCharacterPanel(int number) {}
void drawPortrait(int number) {}
void drawNameBox(int number) {}
void drawValueBars(int number) {}
void drawHandSlots(int number) {}
void drawHandItems(int number) {}
int valueBarHeight(uint8_t current, uint8_t maximum) { return {}; }
