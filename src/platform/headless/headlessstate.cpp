// headlessstate.cpp -- the one record of the headless backend's state, read by the harness too, and the
// host's CPU clock that times what happens inside a run.
#include "platform/headless/headlessstate.h"

#include <time.h>

HeadlessState headless;

uint64_t hostThreadCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
}
