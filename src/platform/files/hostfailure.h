// hostfailure.h -- the host's account of what it refused.
#pragma once

#include <string>

// The host's account of the last file, display or lock operation it refused: what was tried,
// the host path and the system's reason, in plain words.
const std::string& lastHostFailure();
