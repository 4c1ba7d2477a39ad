// hostfailure.h -- how the platform notes why the host refused something, and its reset.
#pragma once

#include <string>

// Failures the host reports: the file code, the display and the lock note why they were
// refused (plain words, the host path, the system's reason); lastHostFailure hands it on.
void noteHostFailure(const std::string& text);
std::string hostReason(int error);
void hostFailureReset();
