// machine.cpp -- speaker, clock, random numbers, program end and run-time errors.
#include "platform/machine.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/core.h"

namespace {

struct MachineState {
  uint32_t randomState = 0;  // linear congruential generator
  std::string errorLine;     // the last run-time error as printed
};

MachineState machine;

}  // namespace

void machineReset() { machine = {}; }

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

void runtimeError(int code, const std::string& what, const std::string& path, int hostErrno) {
  std::string line = "Runtime error " + std::to_string(code);
  if (!path.empty()) line += " at " + path;
  line += ": " + what;
  if (hostErrno != 0) line += std::string(" (") + std::strerror(hostErrno) + ")";
  machine.errorLine = line;
  writeErrorLine(line);
  showFailure(line);
  backendExit(code);
}

const std::string& lastRuntimeErrorLine() { return machine.errorLine; }
void forgetRuntimeError() { machine.errorLine.clear(); }
