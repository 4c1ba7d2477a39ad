// inventory.h -- moving items between the mouse cursor, hands, backpacks and equipment.
#pragma once

#include <cstdint>

void setCursorItem(uint8_t item);
void handleHandClick(int number, int hand);
void scanBackpackClicks();
// The backpack cells and equipment slots of character n, for the pad's jumps while the view is open.
void noteInventoryPlaces(int number);
void scanEquipmentClicks();
void handleBackpackClick(int number, int row, int column);
void handleEquipmentClick(int number, int slot);
bool fitsEquipmentSlot(uint8_t item, int slot);
void updateProtection(int number);
void drawInventoryCell(int row, int column);
void drawInventoryItems(int number);
