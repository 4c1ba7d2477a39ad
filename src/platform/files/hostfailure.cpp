// hostfailure.cpp -- why the host refused something, in plain words and as a kind, until it is asked for.
#include "platform/files/hostfailure.h"

#include <cstring>

#include "platform/core/hostfailure.h"

namespace {
std::string lastFailure;  // the host's account of the last refused operation
FailureKind lastKind = FailureKind::None;
}  // namespace

void hostFailureReset() {
  lastFailure.clear();
  lastKind = FailureKind::None;
}

void noteHostFailure(const std::string& text) { lastFailure = text; }

void noteFailureKind(FailureKind kind) { lastKind = kind; }

std::string hostReason(int error) {
  lastKind = failureKindOf(error);
  return std::strerror(error);
}

const std::string& lastHostFailure() { return lastFailure; }

FailureKind lastHostFailureKind() { return lastKind; }
