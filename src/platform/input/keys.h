// keys.h -- the keys the game reacts to, named once, as its keyboard buffer holds them.
#pragma once

#include <cstdint>

// A key with a character of its own reads as that character; Ctrl with a letter reads as the
// letter's place in the alphabet, 1 to 26.
constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyTab = 9;
constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyEscape = 27;

// An extended key (the arrows, the function keys, the block above the arrows) reads as
// ExtendedPrefix, then its scan code; both are one entry of the buffer.
constexpr uint8_t ExtendedPrefix = 0;
constexpr uint8_t ScanBackTab = 15;  // Shift+Tab
constexpr uint8_t ScanF1 = 59;       // F2 to F10 follow it: 60 to 68
constexpr uint8_t ScanF10 = 68;
constexpr uint8_t ScanF5 = ScanF1 + 4;
constexpr uint8_t ScanF9 = ScanF1 + 8;
constexpr uint8_t ScanHome = 71;
constexpr uint8_t ScanUp = 72;
constexpr uint8_t ScanPageUp = 73;
constexpr uint8_t ScanLeft = 75;
constexpr uint8_t ScanRight = 77;
constexpr uint8_t ScanEnd = 79;
constexpr uint8_t ScanDown = 80;
constexpr uint8_t ScanPageDown = 81;
constexpr uint8_t ScanInsert = 82;
constexpr uint8_t ScanDelete = 83;
