// catalogue.cpp -- pending.
#include "party/catalogue.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

std::string itemName(uint8_t item) { return {}; }
std::string itemPictureName(uint8_t item) { return {}; }
uint8_t itemFromPictureName(const std::string& pictureName) { return {}; }
uint8_t equipmentSlotOf(uint8_t item) { return {}; }
uint8_t protectionValue(uint8_t item) { return {}; }
