// headlessstate.cpp -- the one record of the headless backend's state, read by the harness too.
#include "platform/headless/headlessstate.h"

HeadlessState headless;
