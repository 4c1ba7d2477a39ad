// keyinput.cpp -- the 15-key type-ahead buffer the backends and the pad fill and the key reads empty.
#include "platform/core/keyinput.h"

#include "platform/backend.h"
#include "platform/machine/machine.h"
#include "platform/speech/speech.h"

namespace {

constexpr int BufferKeys = 15;
constexpr uint16_t FullBeepFrequency = 880;
constexpr uint32_t FullBeepMilliseconds = 100;

struct KeyEntry {
  uint8_t code;   // character, or the scan code of an extended key
  bool extended;  // reads as 0, then code
};

struct KeyBufferState {
  KeyEntry keys[BufferKeys];  // ring buffer
  int head = 0;               // oldest entry
  int count = 0;              // entries waiting
  bool zeroRead = false;      // the 0 of the oldest (extended) entry has been read
};

KeyBufferState kb;

void push(KeyEntry entry) {
  if (speechKeyPressed(entry.extended, entry.code)) return;
  if (kb.count == BufferKeys) {
    speakerOn(FullBeepFrequency);
    backendWait(FullBeepMilliseconds);
    speakerOff();
    return;
  }
  kb.keys[(kb.head + kb.count) % BufferKeys] = entry;
  ++kb.count;
}

}  // namespace

void keyboardPush(uint8_t code) { push({code, false}); }
void keyboardPushExtended(uint8_t scan) { push({scan, true}); }

void keyboardClear() {
  kb.head = 0;
  kb.count = 0;
  kb.zeroRead = false;
}

void keyInputReset() { keyboardClear(); }

int keysWaiting() { return kb.count; }

bool peekKey(uint8_t* code, bool* extended) {
  if (kb.count == 0 || kb.zeroRead) return false;
  *code = kb.keys[kb.head].code;
  *extended = kb.keys[kb.head].extended;
  return true;
}

void dropKey() {
  if (kb.count == 0) return;
  kb.zeroRead = false;
  kb.head = (kb.head + 1) % BufferKeys;
  --kb.count;
}

uint8_t takeKeyByte() {
  KeyEntry& entry = kb.keys[kb.head];
  if (entry.extended && !kb.zeroRead) {
    kb.zeroRead = true;
    return 0;
  }
  uint8_t code = entry.code;
  kb.zeroRead = false;
  kb.head = (kb.head + 1) % BufferKeys;
  --kb.count;
  return code;
}
