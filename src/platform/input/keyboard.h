// keyboard.h -- the keyboard buffer as the game reads it.
#pragma once

#include <cstdint>

// Keyboard: a buffer of 15 keys; an extended key is 0 followed by its scan code.
bool keyPressed();
uint8_t readKey();  // waits for a key
