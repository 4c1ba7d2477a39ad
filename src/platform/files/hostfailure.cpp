// hostfailure.cpp -- why the host refused something, in plain words, until it is asked for.
#include "platform/files/hostfailure.h"

#include <cstring>

#include "platform/core/hostfailure.h"

namespace {
std::string lastFailure;  // the host's account of the last refused operation
}  // namespace

void hostFailureReset() { lastFailure.clear(); }

void noteHostFailure(const std::string& text) { lastFailure = text; }

std::string hostReason(int error) { return std::strerror(error); }

const std::string& lastHostFailure() { return lastFailure; }
