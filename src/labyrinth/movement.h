// movement.h -- stepping and turning with the arrow keys.
#pragma once

#include <cstdint>

constexpr uint8_t ScanUp = 72;
constexpr uint8_t ScanLeft = 75;
constexpr uint8_t ScanRight = 77;
constexpr uint8_t ScanDown = 80;

void moveParty(uint8_t scanCode);
