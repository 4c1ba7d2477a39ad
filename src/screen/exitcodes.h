// exitcodes.h -- the program's exit codes: one for each fatal message of the game's own.
// Run-time errors end with their own number (100 and up, see platform/machine/machine.h).
#pragma once

constexpr int ExitNormal = 0;
constexpr int ExitUnknownOption = 2;
constexpr int ExitTooLittleMemory = 10;
constexpr int ExitNoGraphics = 11;
constexpr int ExitNoPalette = 12;
constexpr int ExitTemporyNotWritable = 13;
constexpr int ExitPictureMissing = 14;
constexpr int ExitMapMissing = 15;
constexpr int ExitMapNotChanged = 16;
constexpr int ExitAlreadyRunning = 17;
// A normal end at which the automatic save could not be written: the game in progress is lost.
constexpr int ExitGameNotKept = 18;
