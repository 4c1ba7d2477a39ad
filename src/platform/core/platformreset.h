// platformreset.h -- the reset of the whole platform core, for the headless harness and the probes.
#pragma once

#include <cstdint>

// Restores every core state to its start-up value (the headless harness between runs).
void platformReset(uint32_t heapSize);
