// failure.h -- the end after a fatal message, and the host's account of what it refused.
#pragma once

#include <cstdint>
#include <string>

// The end after a fatal message of the game's own, which is on the text screen already: the
// cause goes to standard error as one line (and, with --message-box, into a box together with
// the message), then the program ends with the code.
[[noreturn]] void endWithFailure(int code, const std::string& cause);
// The host's account of the last file, display or lock operation it refused: what was tried,
// the host path and the system's reason, in plain words.
const std::string& lastHostFailure();
// A line to standard error for a problem the game gets over (a map skipped at start-up).
void reportProblem(const std::string& text);
