// failure.h -- the standard error lines and the fatal ends as the rest of the platform uses them.
#pragma once

#include <string>

// One line to standard error, also kept for the headless harness.
void writeErrorLine(const std::string& text);
const std::string& reportedProblems();
// The fatal message with its cause in a box, when the program was started with --message-box.
void showFailure(const std::string& cause);
void setMessageBoxes(bool on);
// The line of the last run-time error, for the headless harness.
const std::string& lastRuntimeErrorLine();
void forgetRuntimeError();
void failureReset();
