// clock.cpp -- the window backend's clock, its waits and the random seed from the time of day.
#include <chrono>
#include <thread>

#include "platform/backend.h"
#include "platform/core/timeofday.h"
#include "platform/sdl/present.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point startTime = Clock::now();

}  // namespace

uint32_t backendClock() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - startTime).count());
}

void backendWait(uint32_t milliseconds) {
  presentFrame(true);
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  // Sleep most of it, then spin the last stretch: a sleep may overshoot by a scheduler tick.
  constexpr auto spin = std::chrono::microseconds(1500);
  for (;;) {
    auto left = end - Clock::now();
    if (left <= Clock::duration::zero()) break;
    if (left > spin) std::this_thread::sleep_for(left - spin);
  }
}

uint32_t backendTimeOfDaySeed() { return hostTimeOfDaySeed(); }
