// console.h -- the console's observer and its screen's text, for the rest of the platform.
#pragma once

#include <string>

// Optional observer of the console text in code page 437, as the game wrote it
// (the headless backend records it this way).
void setConsoleObserver(void (*observer)(const std::string& cp437Text));
// What the text screen shows since it was last cleared (UTF-8, bells left out).
std::string consoleScreenText();
void consoleReset();
