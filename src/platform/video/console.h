// console.h -- the text console: the text screen outside graphics mode.
#pragma once

#include <cstdint>
#include <string>

// Text console: the text screen outside graphics mode. Texts are code page 437.
// Writing the bell character (7) sounds the PC's beep, also in graphics mode.
void consoleInit();
void consoleClear();
void consoleWrite(const std::string& text);
void consoleLineEnd();
