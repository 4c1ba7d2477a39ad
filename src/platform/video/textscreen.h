// textscreen.h -- the end of the program that leaves the text screen to be read.
#pragma once

// Ends the program as endProgram does; where a window shows the text screen, it first stays
// there until the player presses a key, clicks or closes the window. It does not return.
[[noreturn]] void endProgramAfterKey(int code);
