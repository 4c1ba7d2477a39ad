// harness.h -- the headless backend's test controls: scripted input, virtual clock,
// recorded tones, console text, framebuffer snapshots and the caught program end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gamepad.h"

// One scripted input, due `after` virtual milliseconds after the previous one was due.
// Keys go into the keyboard buffer when due; mouse changes are handed out one per mouse
// poll, so the game sees every position and button state of the script.
struct ScriptEvent {
  enum Kind { Key, ExtendedKey, MouseMove, MouseButtons, MouseTap, CloseWindow, PadButtonEvent, PadAxisEvent };
  uint32_t after;
  Kind kind;
  int a = 0;  // key code, scan code, x, button bits, the pad's button or axis
  int b = 0;  // y, a pad button down (1) or up (0), a pad axis in thousandths
  int c = 0;  // the tapped button bits, the pad's number
};

// Shorthands for readable scripts.
ScriptEvent key(uint8_t code, uint32_t after = 20);
ScriptEvent extendedKey(uint8_t scan, uint32_t after = 20);
ScriptEvent moveMouse(int x, int y, uint32_t after = 20);
ScriptEvent buttons(int bits, uint32_t after = 20);
// The player closes the window (as SIGINT and SIGTERM do).
ScriptEvent closeWindow(uint32_t after = 20);
// Move there, press the left (or given) button, release.
std::vector<ScriptEvent> click(int x, int y, int bits = 1, uint32_t after = 20);
// Move there, then press and release the button within one mouse poll, as a touchpad's tap does.
ScriptEvent tap(int x, int y, int bits = 1, uint32_t after = 20);
// A game controller: a button down or up, a stick's axis to a value from -1 to 1.
ScriptEvent padButton(PadButton button, bool down, uint32_t after = 20, int pad = 0);
ScriptEvent padAxis(PadAxis axis, float value, uint32_t after = 20, int pad = 0);
// A button pressed and let go again `hold` milliseconds later.
std::vector<ScriptEvent> padPress(PadButton button, uint32_t after = 20, uint32_t hold = 40);

struct Tone {
  uint32_t frequency;
  uint32_t start;     // virtual milliseconds
  uint32_t duration;  // virtual milliseconds
  int volume = 100;   // the speaker's volume in % as it sounded (speakerVolume)
};

// A host file that fails for the test: files whose host name (the last part of the path) is
// `name` cannot be created (atCreate) or fail every write past their first afterBytes bytes.
struct FileFault {
  std::string name;
  int error;  // the system's error number, e.g. ENOSPC, EIO, EACCES
  bool atCreate = false;
  std::size_t afterBytes = 0;
};

struct HarnessSetup {
  std::string gameDirectory;     // host directory the program starts in
  uint32_t heapSize = 560000;    // bytes of the simulated heap
  uint32_t randomSeed = 12345;   // what randomize() seeds with
  bool displayAvailable = true;  // false: opening graphics fails
  std::vector<ScriptEvent> script;
  uint32_t idleLimit = 60000;     // virtual ms past the last event before the run fails
  bool messageBoxOption = false;  // as started with --message-box
  std::vector<FileFault> faults;
  // The DOS name of the game directory is kept from the last run in it instead of being worked
  // out afresh (its parents listed): for fuzzers, which start every input in one directory.
  bool keepDirectoryNames = false;
  int largestWindowScale = 3;  // the largest window a screen would fit; 0 a host that sizes the picture
  // The host's pointer takes a picture (a window's would); without it the game draws its cursor.
  // With refusePointerPicture it says it can but refuses every picture.
  bool pointerPicture = false;
  bool refusePointerPicture = false;
};

// What the host's pointer carries, as the backend was told.
struct HarnessPointer {
  bool shown = false;
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  int pictures = 0;  // pictures handed over since harnessStart
};

struct RunResult {
  bool ended = false;  // the program ended through endProgram or a run-time error
  int exitCode = -1;
  bool scriptExhausted = false;            // the game kept waiting after the script ran out
  std::string console;                     // what this run wrote to the text console (code page 437)
  std::vector<std::size_t> consoleClears;  // offsets in console at which the text screen was cleared
  std::vector<Tone> tones;                 // the tones of this run
  uint32_t clock = 0;
  std::string errorText;  // the run-time error line, when the run ended with one
  // The text screen's 25 rows, without trailing spaces, when this run left it on the display
  // to be read until a key; empty when it did not.
  std::vector<std::string> shownTextScreen;
  std::string problems;                   // the lines this run wrote to standard error
  std::vector<std::string> messageBoxes;  // the boxes of fatal messages shown in this run
};

// Resets the whole platform to its start-up state with this setup.
void harnessStart(const HarnessSetup& setup);
// Runs body (runGame, or any routine) until it returns or the program ends.
RunResult harnessRun(const std::function<void()>& body);
// Adds events to the script while a run is paused between harnessRun calls.
void harnessAppendScript(const std::vector<ScriptEvent>& events);

// The state of the platform right now.
const std::vector<Tone>& harnessTones();
const std::string& harnessConsole();
uint32_t harnessClock();
bool harnessGraphicsOpen();
// The window as the game set it: fullscreen, and its whole enlargement.
bool harnessFullscreen();
int harnessWindowScale();
const HarnessPointer& harnessPointer();
// The text screen's 25 rows right now, without trailing spaces (code page 437).
std::vector<std::string> harnessTextScreen();
// The framebuffer through the DAC as an 8-bit RGB PNG.
void harnessWritePng(const std::string& hostPath);
// What a window shows right now (the text screen once graphics closed), as an 8-bit RGB PNG.
void harnessWriteDisplayPng(const std::string& hostPath);
