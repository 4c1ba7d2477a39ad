// failure.cpp -- why the host refused something, the line on standard error and the fatal end.
#include "platform/failure.h"

#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/core.h"

namespace {

struct FailureState {
  std::string lastFailure;  // the host's account of the last refused operation
  std::string reported;     // every line this run wrote to standard error
  bool messageBox = false;  // --message-box: fatal messages also in a box on the display
};

FailureState failure;

}  // namespace

void writeErrorLine(const std::string& text) {
  failure.reported += text + "\n";
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

void failureReset() {
  failure.lastFailure.clear();
  failure.reported.clear();
  failure.messageBox = false;
}

void noteHostFailure(const std::string& text) { failure.lastFailure = text; }

std::string hostReason(int error) { return std::strerror(error); }

const std::string& lastHostFailure() { return failure.lastFailure; }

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
