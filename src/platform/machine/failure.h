// failure.h -- the end after a fatal message, and the run-time errors.
#pragma once

#include <cstdint>
#include <string>

// The end after a fatal message of the game's own, which is on the text screen already: the
// cause goes to standard error as one line (and, with --message-box, into a box together with
// the message), then the program ends with the code.
[[noreturn]] void endWithFailure(int code, const std::string& cause);
// A line to standard error for a problem the game gets over (a map skipped at start-up).
void reportProblem(const std::string& text);

// A failure the game does not test for: a run-time error line naming the file and the
// system's reason, and a non-zero exit code. It does not return.
[[noreturn]] void runtimeError(int code, const std::string& what, const std::string& path, int hostErrno);
constexpr int ErrorDiskRead = 100;
constexpr int ErrorDiskWrite = 101;
constexpr int ErrorFileNotOpen = 103;
constexpr int ErrorNotOpenForInput = 104;   // a text file made for writing was read
constexpr int ErrorNotOpenForOutput = 105;  // a text file opened for reading was written
constexpr int ErrorHeapOverflow = 203;
constexpr int ErrorInvalidPointer = 204;  // a heap block given back twice or with a wrong size
