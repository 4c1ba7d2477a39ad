// timeofday.cpp -- the host's local time of day as the random seed, for the backends that run on a real clock.
#include <chrono>
#include <ctime>

#include "platform/core/hostcalls.h"
#include "platform/core/timeofday.h"
uint32_t hostTimeOfDaySeed() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const std::tm local = hostLocalTime(seconds);
  auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  return static_cast<uint32_t>((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 100 + hundredths);
}
