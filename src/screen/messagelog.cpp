// messagelog.cpp -- pending.
#include "screen/messagelog.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

std::array<std::string, 6> messageLog{};
const std::string LogSeparator = {};
void appendMessage(const std::string& text) {}
std::string newestMessage() { return {}; }
void clearMessageLog() {}
void waitForKeyPrompt() {}
