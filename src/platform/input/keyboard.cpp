// keyboard.cpp -- the game's key test and key read: each polls the host and the pad first.
#include "platform/input/keyboard.h"

#include "platform/core/focus.h"
#include "platform/core/hostpoll.h"
#include "platform/core/keyinput.h"

namespace {

// The focus takes its own keys out of the buffer before the game looks at it.
void pollForKeys() {
  pollHost(HostPollReader::Keyboard);
  takeFocusKeys();
}

}  // namespace

bool keyPressed() {
  pollForKeys();
  return keysWaiting() > 0;
}

uint8_t readKey() {
  while (keysWaiting() == 0) pollForKeys();
  return takeKeyByte();
}
