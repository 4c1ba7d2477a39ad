// failure.cpp -- the line on standard error, the fatal end and the run-time errors.
#include "platform/machine/failure.h"

#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/core/console.h"
#include "platform/core/failure.h"

namespace {

struct FailureState {
  std::string reported;     // every line this run wrote to standard error
  bool messageBox = false;  // --message-box: fatal messages also in a box on the display
  std::string errorLine;    // the last run-time error as printed
};

FailureState failure;

}  // namespace

void writeErrorLine(const std::string& text) {
  failure.reported += text + "\n";
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

void failureReset() { failure = {}; }

void reportProblem(const std::string& text) { writeErrorLine("tarvosk: " + text); }

const std::string& reportedProblems() { return failure.reported; }

void setMessageBoxes(bool on) { failure.messageBox = on; }

void endWithFailure(int code, const std::string& cause) {
  std::string text = cause.empty() ? "the game cannot go on" : cause;
  reportProblem(text);
  showFailure(text);
  backendExit(code);
}

void showFailure(const std::string& cause) {
  if (!failure.messageBox) return;
  std::string screen = consoleScreenText();
  while (!screen.empty() && screen.back() == '\n') screen.pop_back();
  backendShowMessageBox(screen.empty() ? cause : screen + "\n\n" + cause);
}

void runtimeError(int code, const std::string& what, const std::string& path, int hostErrno) {
  std::string line = "Runtime error " + std::to_string(code);
  if (!path.empty()) line += " at " + path;
  line += ": " + what;
  if (hostErrno != 0) line += std::string(" (") + std::strerror(hostErrno) + ")";
  failure.errorLine = line;
  writeErrorLine(line);
  showFailure(line);
  backendExit(code);
}

const std::string& lastRuntimeErrorLine() { return failure.errorLine; }
void forgetRuntimeError() { failure.errorLine.clear(); }
