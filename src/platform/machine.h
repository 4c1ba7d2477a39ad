// machine.h -- speaker, clock, random numbers, quit requests, program end and run-time errors;
// with the headers of the rest of the machine the game sees (heap, keyboard, mouse, console,
// failures), so that one include brings the whole machine.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/failure.h"
#include "platform/heap.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

// PC speaker.
void speakerOn(uint16_t frequency);
void speakerOff();
// After a change of the speaker's settings (model, volume, mute) while playing.
void speakerSettingsChanged();

// Busy waiting: shows the newest frame first, then lets the given time pass.
void waitMilliseconds(uint16_t milliseconds);
uint32_t clockMilliseconds();

// Pseudo-random generator.
void randomize();                   // seed from the time of day
uint32_t randomNumber(uint32_t n);  // uniform in 0..n-1; 0 for n = 0

// The host asked the program to end (window closed, SIGINT, SIGTERM, SIGHUP): at the next poll,
// key test or wait the platform runs this handler once; without one it ends with code 0.
void setQuitHandler(void (*handler)());
// From here on those signals are such a request, whenever they come; a program calls this first
// thing, so that not even its start can be cut short by one.
void catchQuitSignals();

// Program end and run-time errors. Neither returns.
[[noreturn]] void endProgram(int code);
// Ends the program as endProgram does; where a window shows the text screen, it first stays
// there until the player presses a key, clicks or closes the window.
[[noreturn]] void endProgramAfterKey(int code);
// A failure the game does not test for: a run-time error line naming the file and the
// system's reason, and a non-zero exit code.
[[noreturn]] void runtimeError(int code, const std::string& what, const std::string& path, int hostErrno);
constexpr int ErrorDiskRead = 100;
constexpr int ErrorDiskWrite = 101;
constexpr int ErrorFileNotOpen = 103;
constexpr int ErrorNotOpenForInput = 104;   // a text file made for writing was read
constexpr int ErrorNotOpenForOutput = 105;  // a text file opened for reading was written
constexpr int ErrorHeapOverflow = 203;
constexpr int ErrorInvalidPointer = 204;  // a heap block given back twice or with a wrong size
