// messagelog.h -- the six-line message log at the bottom of the screen and its sounds.
#pragma once

#include <array>
#include <string>

// Line 1 (index 0) is the oldest, line 6 (index 5) the newest.
using LogLines = std::array<std::string, 6>;
// The lines as the log shows them.
const LogLines& messageLog();
// Puts back lines kept from a log; drawn with the next message.
void setMessageLog(const LogLines& lines);

// The message of the single character 255: an empty line with its own blip.
extern const std::string LogSeparator;

void appendMessage(const std::string& text);
std::string newestMessage();
void clearMessageLog();
void waitForKeyPrompt();
