// machine.cpp -- speaker, clock, random numbers, the host's request to end and the program's end.
#include "platform/machine/machine.h"

#include <atomic>

#include "platform/backend.h"
#include "platform/core/machine.h"

namespace {

struct MachineState {
  uint32_t randomState = 0;  // linear congruential generator
};

struct QuitState {
  std::atomic<bool> requested{false};  // set by the backend, also from a signal handler
  void (*handler)() = nullptr;         // the game's own orderly end
  bool running = false;                // the handler is on its way; it must not start again
};

struct KeepState {
  bool requested = false;       // the host is about to put the program away
  void (*handler)() = nullptr;  // the game's way of keeping itself
};

MachineState machine;
QuitState quit;
KeepState keep;

}  // namespace

void machineReset() {
  machine = {};
  quit.requested.store(false);
  quit.handler = nullptr;
  quit.running = false;
  keep = {};
}

void speakerOn(uint16_t frequency) { backendSpeakerOn(frequency); }
void speakerOff() { backendSpeakerOff(); }
void speakerSettingsChanged() { backendSoundChanged(); }

void waitMilliseconds(uint16_t milliseconds) {
  serviceQuitRequest();
  // In slices: a quit request during a long tone must end the game well within 100 ms.
  constexpr uint32_t Slice = 40;
  uint32_t left = milliseconds;
  do {
    uint32_t now = left < Slice ? left : Slice;
    backendWait(now);
    left -= now;
    serviceQuitRequest();
  } while (left > 0);
}

uint32_t clockMilliseconds() { return backendClock(); }

void randomize() { machine.randomState = backendTimeOfDaySeed(); }

uint32_t randomNumber(uint32_t n) {
  machine.randomState = machine.randomState * 1664525u + 1013904223u;
  // The high bits of the generator are the random ones; scaling keeps the draw uniform.
  return static_cast<uint32_t>((static_cast<uint64_t>(machine.randomState) * n) >> 32);
}

void endProgram(int code) { backendExit(code); }

void catchQuitSignals() { backendCatchQuitSignals(); }

void requestQuit() { quit.requested.store(true); }

bool quitRequested() { return quit.requested.load(); }

void setQuitHandler(void (*handler)()) { quit.handler = handler; }

void requestKeep() { keep.requested = true; }

void setKeepHandler(void (*handler)()) { keep.handler = handler; }

void serviceKeepRequest() {
  if (!keep.requested) return;
  keep.requested = false;
  if (keep.handler) keep.handler();
}

void serviceQuitRequest() {
  if (quit.running || !quit.requested.exchange(false)) return;
  quit.running = true;
  // The request may come in the middle of a tone.
  speakerOff();
  if (quit.handler) quit.handler();
  endProgram(0);
}
