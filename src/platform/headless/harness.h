// harness.h -- the headless backend's test controls: scripted input, virtual clock,
// recorded tones, console text, framebuffer snapshots and the caught program end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/records.h"
#include "platform/input/gamepad.h"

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
  std::vector<Utterance> utterances;      // what the game said in this run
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
// Everything the game said since harnessStart, in order, and how often a key cut it.
const std::vector<Utterance>& harnessUtterances();
int harnessSpeechStops();
// The host thread's CPU time (ns) as each scripted key went into the key buffer since harnessStart,
// to set against an utterance's hostCpuNs.
const std::vector<uint64_t>& harnessKeyCpuTimes();
// The text screen's 25 rows right now, without trailing spaces (code page 437).
std::vector<std::string> harnessTextScreen();
// The framebuffer through the DAC as an 8-bit RGB PNG.
void harnessWritePng(const std::string& hostPath);
// What a window shows right now (the text screen once graphics closed), as an 8-bit RGB PNG.
void harnessWriteDisplayPng(const std::string& hostPath);
// What a window shows right now, as palette indexes (ScreenWidth * ScreenHeight of them).
const uint8_t* harnessDisplayPixels();
