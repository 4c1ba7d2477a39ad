// machine.h -- speaker, clock, random numbers, quit requests and the program's end.
#pragma once

#include <cstdint>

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
// The host may put the program away without asking (a page hidden, a tab closed): the platform
// runs this handler at the next key test or mouse poll after the host said so.
void setKeepHandler(void (*handler)());
// From here on those signals are such a request, whenever they come; a program calls this first
// thing, so that not even its start can be cut short by one.
void catchQuitSignals();

// The program's end; it does not return.
[[noreturn]] void endProgram(int code);
