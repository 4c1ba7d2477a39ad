// catalogue.h -- the 110 items: names, picture names, equipment slots and protection.
#pragma once

#include <cstdint>
#include <string>

constexpr uint8_t ItemCount = 110;
constexpr uint8_t ItemLamp = 110;
constexpr uint8_t ItemSmallKey = 43;
constexpr uint8_t ItemFireballSpell = 76;

std::string itemName(uint8_t item);
std::string itemPictureName(uint8_t item);  // three digits, "000" for none
uint8_t itemFromPictureName(const std::string& pictureName);
uint8_t equipmentSlotOf(uint8_t item);  // 1 head, 2 upper body, 3 legs, 4 feet, 0 none
uint8_t protectionValue(uint8_t item);
