// headlessstate.h -- the state the headless backend and its harness share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/records.h"

struct ScheduledEvent {
  ScriptEvent event;
  uint32_t due;       // virtual milliseconds
  bool done = false;  // delivered
};

struct HeadlessState {
  HarnessSetup setup;                        // of the last harnessStart
  uint32_t clock = 0;                        // virtual milliseconds
  std::vector<ScheduledEvent> script;        // every scripted event with its due time
  std::size_t nextInput = 0;                 // first key or window event not yet delivered
  std::size_t nextMouse = 0;                 // first mouse event not yet applied
  uint32_t lastDue = 0;                      // due time of the last scripted event
  int mouseX = 0, mouseY = 0;                // the scripted pointer
  uint16_t mouseButtons = 0;                 // the scripted buttons
  std::vector<Tone> tones;                   // every tone since harnessStart
  bool toneOn = false;                       // the last tone is still sounding
  std::string console;                       // console text since harnessStart, code page 437
  std::vector<std::size_t> clears;           // offsets in console at which the text screen was cleared
  bool displayOpen = false;                  // the backend's display is open
  bool windowShown = false;                  // it was opened: a window would show the text screen now
  std::vector<std::string> shownTextScreen;  // the rows of the text screen when it was last shown
  std::vector<std::string> messageBoxes;     // the text of every box of a fatal message
  bool fullscreen = false;                   // the window as the game switched it
  int windowScale = 1;                       // and its enlargement
  HarnessPointer pointer;                    // the host pointer's picture
  std::vector<Utterance> utterances;         // everything the game said since harnessStart
  int speechStops = 0;                       // key presses that cut speech since harnessStart
  int speechChanges = 0;                     // speech switched or its rate changed since harnessStart
  std::vector<uint64_t> keyCpuTimes;         // the host thread's CPU time as each scripted key came in
};

// The host thread's CPU time in nanoseconds: what the benchmarks time a key's answer by.
uint64_t hostThreadCpuNs();

extern HeadlessState headless;

// How a run ends inside the harness: thrown by backendExit, caught by harnessRun.
struct HeadlessProgramEnd {
  int code;              // exit code
  bool scriptExhausted;  // the run waited past the end of the script
};
