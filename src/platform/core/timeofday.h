// timeofday.h -- the host's time of day, for a backend whose seed comes from a real clock.
#pragma once

#include <cstdint>

// The host's local time of day in hundredths of seconds: what a backend on a real clock returns
// from backendTimeOfDaySeed.
uint32_t hostTimeOfDaySeed();
