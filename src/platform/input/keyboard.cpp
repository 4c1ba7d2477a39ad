// keyboard.cpp -- the game's key test and key read: each polls the host and the pad first.
#include "platform/input/keyboard.h"

#include "platform/core/hostpoll.h"
#include "platform/core/keyinput.h"

bool keyPressed() {
  pollHost(HostPollReader::Keyboard);
  return keysWaiting() > 0;
}

uint8_t readKey() {
  while (keysWaiting() == 0) pollHost(HostPollReader::Keyboard);
  return takeKeyByte();
}
