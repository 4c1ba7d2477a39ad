// headlessbackend.cpp -- the backend for tests: virtual clock, scripted input, recorded tones.
#include <algorithm>

#include "platform/backend.h"
#include "platform/core/hostfailure.h"
#include "platform/core/hostpoll.h"
#include "platform/core/keyinput.h"
#include "platform/core/machine.h"
#include "platform/core/mouseinput.h"
#include "platform/headless/harness.h"
#include "platform/headless/headlessstate.h"
#include "platform/input/gamepad.h"
#include "platform/settings/settings.h"

namespace {

// Scripted events still to come: the player is asked only once all of them came.
bool scriptPending() {
  const auto& s = headless.script;
  for (std::size_t i = std::min(headless.nextInput, headless.nextMouse); i < s.size(); ++i)
    if (!s[i].done) return true;
  return false;
}

void askPlayer() {
  if (!headless.setup.player || scriptPending()) return;
  if (headless.clock <= headless.lastDue + headless.setup.playerPatience) return;
  const std::vector<ScriptEvent> next = headless.setup.player();
  if (!next.empty()) harnessAppendScript(next);
}

void checkIdle() {
  askPlayer();
  if (headless.clock > headless.lastDue + headless.setup.idleLimit) {
    if (headless.toneOn) backendSpeakerOff();
    throw HeadlessProgramEnd{-1, true};
  }
}

bool isMouseEvent(const ScriptEvent& e) {
  return e.kind == ScriptEvent::MouseMove || e.kind == ScriptEvent::MouseButtons || e.kind == ScriptEvent::MouseTap;
}

void deliverInput() {
  auto& s = headless.script;
  for (std::size_t i = headless.nextInput; i < s.size() && s[i].due <= headless.clock; ++i) {
    if (s[i].done || isMouseEvent(s[i].event)) continue;
    s[i].done = true;
    const ScriptEvent& e = s[i].event;
    if (e.kind == ScriptEvent::Key || e.kind == ScriptEvent::ExtendedKey)
      headless.keyCpuTimes.push_back(hostThreadCpuNs());
    if (e.kind == ScriptEvent::Key) keyboardPush(static_cast<uint8_t>(e.a));
    if (e.kind == ScriptEvent::ExtendedKey) keyboardPushExtended(static_cast<uint8_t>(e.a));
    if (e.kind == ScriptEvent::CloseWindow) requestQuit();
    if (e.kind == ScriptEvent::PadButtonEvent) padButtonChanged(e.c, static_cast<PadButton>(e.a), e.b != 0);
    if (e.kind == ScriptEvent::PadAxisEvent)
      padAxisChanged(e.c, static_cast<PadAxis>(e.a), static_cast<float>(e.b) / 1000.0f);
  }
  while (headless.nextInput < s.size() && (s[headless.nextInput].done || isMouseEvent(s[headless.nextInput].event)))
    ++headless.nextInput;
}

void applyOneMouseEvent() {
  auto& s = headless.script;
  while (headless.nextMouse < s.size() && !isMouseEvent(s[headless.nextMouse].event)) ++headless.nextMouse;
  if (headless.nextMouse >= s.size() || s[headless.nextMouse].due > headless.clock) return;
  ScheduledEvent& next = s[headless.nextMouse++];
  next.done = true;
  if (next.event.kind == ScriptEvent::MouseTap) {
    headless.mouseX = next.event.a;
    headless.mouseY = next.event.b;
    mouseSetState(headless.mouseX, headless.mouseY, static_cast<uint16_t>(headless.mouseButtons | next.event.c));
    mouseSetState(headless.mouseX, headless.mouseY, headless.mouseButtons);
    return;
  }
  if (next.event.kind == ScriptEvent::MouseMove) {
    headless.mouseX = next.event.a;
    headless.mouseY = next.event.b;
  } else {
    headless.mouseButtons = static_cast<uint16_t>(next.event.a);
  }
  mouseSetState(headless.mouseX, headless.mouseY, headless.mouseButtons);
}

}  // namespace

bool backendOpenDisplay() {
  headless.displayOpen = headless.setup.displayAvailable;
  headless.windowShown |= headless.displayOpen;
  if (!headless.displayOpen) noteHostFailure("no display could be opened: the test gives none");
  // As a window opens: the size asked for, at most the largest that fits.
  const int largest = std::max(1, headless.setup.largestWindowScale);
  headless.windowScale = settings.scale > 0 && settings.scale < largest ? settings.scale : largest;
  headless.fullscreen = settings.fullscreen;
  return headless.displayOpen;
}

// Asked right before the text screen stays on the display: the rows are kept as shown.
bool backendShowsTextScreen() {
  if (!headless.windowShown) return false;
  headless.shownTextScreen = harnessTextScreen();
  return true;
}

void backendShowMessageBox(const std::string& utf8) { headless.messageBoxes.push_back(utf8); }

bool backendHasTerminal() { return true; }

bool backendHasPointerPicture() { return headless.setup.pointerPicture || headless.setup.refusePointerPicture; }

bool backendSetPointerPicture(const uint32_t* argb, int width, int height) {
  if (headless.setup.refusePointerPicture) return false;
  HarnessPointer& p = headless.pointer;
  p.width = width;
  p.height = height;
  p.argb.assign(argb, argb + static_cast<std::ptrdiff_t>(width) * height);
  ++p.pictures;
  return true;
}

void backendShowPointerPicture(bool shown) { headless.pointer.shown = shown; }

void backendCloseDisplay() { headless.displayOpen = false; }

// The pad moved the pointer: the script's next mouse change starts from there.
void backendPointerMoved(int x, int y, bool) {
  headless.mouseX = x;
  headless.mouseY = y;
}

// Script events come at polls only; a read takes no virtual time.
void backendCheckQuit() {}

void backendPoll() {
  ++headless.clock;
  deliverInput();
  if (hostPollReader() == HostPollReader::Mouse) applyOneMouseEvent();
  checkIdle();
}

// Keys typed during a wait land in the buffer, as the keyboard interrupt puts them there.
void backendWait(uint32_t milliseconds) {
  headless.clock += milliseconds;
  deliverInput();
  checkIdle();
}

uint32_t backendClock() { return headless.clock; }

void backendSpeakerOn(uint16_t frequency) {
  if (headless.toneOn) backendSpeakerOff();
  headless.tones.push_back({frequency, headless.clock, 0, speakerVolume()});
  headless.toneOn = true;
}

void backendSoundChanged() {}

bool backendFullscreen() { return headless.fullscreen; }
void backendSetFullscreen(bool on) { headless.fullscreen = on; }
int backendWindowScale() { return headless.windowScale; }
int backendLargestWindowScale() { return headless.setup.largestWindowScale; }
void backendSetWindowScale(int factor) { headless.windowScale = factor; }

void backendSpeakerOff() {
  if (!headless.toneOn) return;
  headless.tones.back().duration = headless.clock - headless.tones.back().start;
  headless.toneOn = false;
}

// The console text is recorded in code page 437 through the core's observer.
void backendConsoleWrite(const std::string&) {}
void backendConsoleClear() { headless.clears.push_back(headless.console.size()); }

uint32_t backendTimeOfDaySeed() { return headless.setup.randomSeed; }

void backendPlayerFileWritten(const std::string&) {}
void backendRestoreSettings(const std::string&) {}
void backendKeepSettings(const std::string&) {}

std::string backendStartDirectory() { return headless.setup.gameDirectory; }

std::vector<ShownFolder> backendShownFolders() { return headless.setup.shownFolders; }

// A test's own process is not to be ended by the signals of its game.
void backendCatchQuitSignals() {}

void backendExit(int code) { throw HeadlessProgramEnd{code, false}; }
