// commandline.h -- the program's options: usage, version, and the settings a start is played with.
#pragma once

#include <cstdio>

// Settles the settings and the language. Returns the exit code when the program is to end
// here (--help, --version, a bad option), or -1 to play.
int startFromCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
