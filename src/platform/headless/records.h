// records.h -- the records of a headless run: the script and setup a test hands in, the tones
// and the host pointer it records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"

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

struct Tone {
  uint32_t frequency;
  uint32_t start;     // virtual milliseconds
  uint32_t duration;  // virtual milliseconds
  int volume = 100;   // the speaker's volume in % as it sounded (speakerVolume)
};

// What the game said, as the speech service would have been handed it.
struct Utterance {
  uint32_t time;           // virtual milliseconds
  std::string text;        // the words, UTF-8
  std::string language;    // "de" or "en"
  bool interrupt;          // it cut what was being said; false: queued after it
  bool voiced;             // speech was on: the service would have said it (else only a page's live region)
  bool cut = false;        // a key press stopped the speech after it (while it might still have been said)
  uint64_t hostCpuNs = 0;  // the host thread's CPU time when it was handed over (for the benchmarks)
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
  std::string gameDirectory;              // host directory the program starts in
  std::vector<ShownFolder> shownFolders;  // folders it shows without holding them (a Windows run's)
  uint32_t heapSize = 560000;             // bytes of the simulated heap
  uint32_t randomSeed = 12345;            // what randomize() seeds with
  bool displayAvailable = true;           // false: opening graphics fails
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
  // A player who answers what the game did: asked for the next events once the script has run
  // dry and the game has been left alone for playerPatience; no events leave the script dry.
  std::function<std::vector<ScriptEvent>()> player;
  uint32_t playerPatience = 1500;
  bool screenReader = false;  // the desktop reports a running screen reader
};

// What the host's pointer carries, as the backend was told.
struct HarnessPointer {
  bool shown = false;
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  int pictures = 0;  // pictures handed over since harnessStart
};
