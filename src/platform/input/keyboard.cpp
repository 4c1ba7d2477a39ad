// keyboard.cpp -- the game's key test and key read: each polls the host and the pad first.
#include "platform/input/keyboard.h"

#include "platform/backend.h"
#include "platform/core/keyboard.h"
#include "platform/core/keyinput.h"
#include "platform/core/machine.h"
#include "platform/input/gamepad.h"

namespace {

bool polling = false;  // inside the backend poll of a key test or read

void pollForKeys() {
  polling = true;
  backendPoll();
  padTick();
  polling = false;
  serviceQuitRequest();
  serviceKeepRequest();
}

}  // namespace

void keyboardReset() { polling = false; }

bool keyboardPollActive() { return polling; }

bool keyPressed() {
  pollForKeys();
  return keysWaiting() > 0;
}

uint8_t readKey() {
  while (keysWaiting() == 0) pollForKeys();
  return takeKeyByte();
}
