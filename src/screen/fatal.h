// fatal.h -- the text-mode lines the game writes, and its ending when it cannot go on.
#pragma once

#include <string>
#include <vector>

// One line on the text console.
void writeLine(const std::string& text);

// Closes the graphics mode if it is open, writes the lines and ends with the exit code; the
// cause goes to standard error. The caller takes the cause before anything else can fail.
[[noreturn]] void endWithLines(const std::vector<std::string>& lines, int code, const std::string& cause);
