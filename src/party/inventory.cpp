// inventory.cpp -- pending.
#include "party/inventory.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void setCursorItem(uint8_t item) {}
void handleHandClick(int number, int hand) {}
void scanBackpackClicks() {}
void scanEquipmentClicks() {}
void handleBackpackClick(int number, int row, int column) {}
void handleEquipmentClick(int number, int slot) {}
bool fitsEquipmentSlot(uint8_t item, int slot) { return {}; }
void updateProtection(int number) {}
void drawInventoryCell(int row, int column) {}
void drawInventoryItems(int number) {}
