// core.h -- what the platform core's own files share with each other and with the backends.
// Nothing outside src/platform includes this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The heap of the real program: a figure like the free conventional memory of a DOS
// machine with its drivers loaded, comfortably above the game's 100000-byte minimum.
constexpr uint32_t DefaultHeapSize = 560000;

// Resets of the single subsystems, called by platformReset.
void graphicsReset();
void dosReset();
// From now on a reset keeps the DOS form of the current directory for the next run in the same
// directory (false forgets them): for a caller that starts many runs in one unchanging place.
void keepStartDirectoryNames(bool keep);
void heapReset(uint32_t size);
void inputReset();
void mouseReset();
void machineReset();
void failureReset();
void consoleReset();
void gamepadReset();
void pointerReset();

// True while the mouse driver's position call polls the backend; the headless backend
// hands out one scripted mouse change per such poll.
bool mousePollActive();
// The pointer as the game sees it, and a pointer moved by the game controller (the backend is
// told, so the host's pointer goes along); the controller's own button bits, held beside the
// host mouse's.
void mousePosition(int* x, int* y);
void mouseMoveTo(int x, int y, bool resting);
void mouseSetPadButtons(uint16_t buttons);
// True while a key test or key read polls the backend. Like the mouse poll, it is the game
// reading the player, so the window backend may sleep in it until the player acts.
bool keyboardPollActive();

// Runs the quit handler when the host asked the program to end; called at every poll,
// key test and wait.
void serviceQuitRequest();

// Optional observer of the console text in code page 437, as the game wrote it
// (the headless backend records it this way).
void setConsoleObserver(void (*observer)(const std::string& cp437Text));
// The line of the last run-time error, for the headless harness.
const std::string& lastRuntimeErrorLine();
void forgetRuntimeError();

// The text screen: 80x25 cells of code page 437 holding what the console wrote, as a text
// mode shows it. Bell characters sound and are not written; CR, LF and backspace move the
// cursor; a full line wraps and the last line scrolls.
constexpr int TextColumns = 80;
constexpr int TextRows = 25;
void textScreenReset();
void textScreenWrite(const std::string& cp437Text);
void textScreenLineEnd();
void textScreenClear();
std::string textScreenRow(int row);  // TextColumns characters

// Failures the host reports: the file code, the display and the lock note why they were
// refused (plain words, the host path, the system's reason); lastHostFailure hands it on.
void noteHostFailure(const std::string& text);
std::string hostReason(int error);
// One line to standard error, also kept for the headless harness.
void writeErrorLine(const std::string& text);
const std::string& reportedProblems();
// The fatal message with its cause in a box, when the program was started with --message-box.
void showFailure(const std::string& cause);
void setMessageBoxes(bool on);
// What the text screen shows since it was last cleared (UTF-8, bells left out).
std::string consoleScreenText();

// Fault injection for tests: asked before a host file is created (creating, offset 0) and
// before every write (offset of the write, *count bytes). Returns 0 to let it through, or the
// error number to fail with; for a write it may lower *count to let part of it through first.
using HostFileFault = int (*)(const std::string& hostPath, bool creating, uint64_t offset, std::size_t* count);
void setHostFileFault(HostFileFault fault);
