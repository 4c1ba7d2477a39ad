// headless_backend.cpp -- pending.
#include "platform/backend.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// Answers the backend calls without doing any work: results are value-initialised, so opening the
// display yields false and the clock reads 0, while backendExit loops forever and never returns.
bool backendOpenDisplay() { return {}; }
void backendCloseDisplay() {}
void backendPoll() {}
void backendWait(uint32_t milliseconds) {}
uint32_t backendClock() { return {}; }
void backendSpeakerOn(uint16_t frequency) {}
void backendSpeakerOff() {}
void backendConsoleWrite(const std::string& utf8) {}
void backendConsoleClear() {}
uint32_t backendTimeOfDaySeed() { return {}; }
std::string backendStartDirectory() { return {}; }
[[noreturn]] void backendExit(int code) { for (;;) {} }
