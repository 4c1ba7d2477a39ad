// keyinput.h -- the 15-key type-ahead buffer as the backends, the pad and the key reads use it.
#pragma once

#include <cstdint>

void keyboardPush(uint8_t code);          // drops the key and beeps when the buffer is full
void keyboardPushExtended(uint8_t scan);  // 0 then the scan code, as one buffer entry
void keyboardClear();
// Entries waiting; the next byte of the oldest one (0 first for an extended key), taken out of
// the buffer once it is read whole. Only while keysWaiting().
int keysWaiting();
uint8_t takeKeyByte();
// The oldest entry, while none of it has been read yet, and its removal: the keyboard's focus
// takes its own keys out before the game reads the buffer.
bool peekKey(uint8_t* code, bool* extended);
void dropKey();
void keyInputReset();
