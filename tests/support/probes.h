// probes.h -- what the tests read back from a run: screen pixels, tones and bells.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/headless/harness.h"
#include "platform/video/graphics.h"

// The palette index at a screen position.
inline uint8_t pixel(int x, int y) { return screenPixels()[static_cast<std::size_t>(y * ScreenWidth + x)]; }

// How many tones of this pitch and length the run played.
inline int countTones(const RunResult& r, uint32_t frequency, uint32_t duration) {
  return static_cast<int>(std::count_if(r.tones.begin(), r.tones.end(), [&](const Tone& t) {
    return t.frequency == frequency && t.duration == duration;
  }));
}

// How many bell characters went to the text console.
inline int bells(const std::string& console) {
  return static_cast<int>(std::count(console.begin(), console.end(), '\a'));
}
inline int bells(const RunResult& r) { return bells(r.console); }
