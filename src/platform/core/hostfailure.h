// hostfailure.h -- how the platform notes why the host refused something, and its reset.
#pragma once

#include <string>

#include "platform/files/failurekind.h"

// Failures the host reports: the file code, the display and the lock note why they were
// refused (plain words, the host path, the system's reason); lastHostFailure hands it on.
void noteHostFailure(const std::string& text);
// The system's words for an error number, for an account of a refusal: the refusal's kind
// becomes the number's kind.
std::string hostReason(int error);
// The kind of a refusal the system gave no number for (a folder in a file's place, a file too
// large to read).
void noteFailureKind(FailureKind kind);
void hostFailureReset();
