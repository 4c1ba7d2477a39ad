// textscreen.h -- the end of the program that leaves the text screen to be read.
#pragma once

#include <string>

// Ends the program as endProgram does; where a window shows the text screen, it first stays
// there until the player presses a key, clicks or closes the window, and says `prompt` (the
// game's words asking for that key) after what is being said. It does not return.
[[noreturn]] void endProgramAfterKey(int code, const std::string& prompt = {});
