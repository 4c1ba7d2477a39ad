// movement.h -- stepping and turning with the arrow keys.
#pragma once

#include <cstdint>

constexpr uint8_t ScanUp = 72;
constexpr uint8_t ScanLeft = 75;
constexpr uint8_t ScanRight = 77;
constexpr uint8_t ScanDown = 80;

// Steps or turns, or beeps at a wall, then redraws the labyrinth; the caller runs the square events.
void moveParty(uint8_t scanCode);
