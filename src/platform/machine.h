// machine.h -- heap, keyboard, mouse driver, speaker, clock, random numbers, console, program end.
#pragma once

#include <cstdint>
#include <string>

// Heap: one fixed arena, first fit, neighbours merged. A block that cannot be taken stops
// the program with the heap overflow run-time error.
uint8_t* heapTake(uint32_t size);
void heapGive(uint8_t* block, uint32_t size);
int32_t heapTotalFree();
int32_t heapLargestFree();

// Keyboard: a buffer of 15 keys; an extended key is 0 followed by its scan code.
bool keyPressed();
uint8_t readKey();  // waits for a key

// Mouse driver: functions 0 reset, 1 show, 2 hide the driver's pointer, 3 position and buttons.
struct MouseRegisters {
  uint16_t ax, bx, cx, dx;
};
MouseRegisters mouseDriver(uint16_t function);

// PC speaker.
void speakerOn(uint16_t frequency);
void speakerOff();

// Busy waiting: shows the newest frame first, then lets the given time pass.
void waitMilliseconds(uint16_t milliseconds);
uint32_t clockMilliseconds();

// Pseudo-random generator.
void randomize();                  // seed from the time of day
uint32_t randomNumber(uint32_t n);  // uniform in 0..n-1; 0 for n = 0

// Text console: the text screen outside graphics mode. Texts are code page 437.
// Writing the bell character (7) sounds the PC's beep, also in graphics mode.
void consoleInit();
void consoleClear();
void consoleWrite(const std::string& text);
void consoleLineEnd();

// The host asked the program to end (window closed, SIGINT, SIGTERM, SIGHUP): at the next poll,
// key test or wait the platform runs this handler once; without one it ends with code 0.
void setQuitHandler(void (*handler)());

// Program end and run-time errors. Neither returns.
[[noreturn]] void endProgram(int code);
// Ends the program as endProgram does; where a window shows the text screen, it first stays
// there until the player presses a key, clicks or closes the window.
[[noreturn]] void endProgramAfterKey(int code);
// The end after a fatal message of the game's own, which is on the text screen already: the
// cause goes to standard error as one line (and, with --message-box, into a box together with
// the message), then the program ends with the code.
[[noreturn]] void endWithFailure(int code, const std::string& cause);
// The host's account of the last file, display or lock operation it refused: what was tried,
// the host path and the system's reason, in plain words.
const std::string& lastHostFailure();
// A line to standard error for a problem the game gets over (a map skipped at start-up).
void reportProblem(const std::string& text);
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
