// hostfailure.h -- the host's account of what it refused, and the kind of that refusal.
#pragma once

#include <string>

#include "platform/files/failurekind.h"

// The host's account of the last file, display or lock operation it refused: what was tried,
// the host path and the system's reason, in plain words. It is for standard error: a player
// reads the kind, in words of the game's own.
const std::string& lastHostFailure();
// The kind of the last refusal of a file operation, whether its account was noted above or handed
// back to the caller (the player's files, a whole write); None before the first.
FailureKind lastHostFailureKind();
