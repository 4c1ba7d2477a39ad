// probe.h -- what test programs of the window backend may watch; the game never sets it.
#pragma once

#include <cstdint>

// Test programs may watch input and presents to measure the time between them; the game never
// sets these.
struct SdlProbe {
  void (*inputRead)() = nullptr;  // a key, text, pointer or button event was taken from the host
  void (*presented)() = nullptr;  // a changed frame has just been presented
  // The audio thread rendered `count` samples from sample `first` of the device's clock, in a
  // callback that began at `callbackNanoseconds` of the steady clock.
  void (*audioRendered)(const float* samples, int count, uint64_t first, uint64_t callbackNanoseconds) = nullptr;
};
extern SdlProbe sdlProbe;
