// play_script.cpp -- the scripted player and the run of the whole program in a game directory.
#include "play_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "shell/game.h"
#include "support/game_dir.h"
#include "support/probes.h"

namespace {

// Keys go into the keyboard buffer and wait there, so their order is all that counts.
constexpr uint32_t KeyGap = 150;
// A click is only seen by whoever polls the mouse at that moment, so it waits until the
// longest stretch of texts, tones and pauses before it (the gate encounter) is surely over.
constexpr uint32_t ClickSettle = 5000;
constexpr uint32_t ButtonHold = 60;
// How long a game left waiting runs on before the run is cut off.
constexpr uint32_t CutOff = 3000;
// A pad's button is let go this long after its press: a tap, well before a held arrow repeats.
constexpr uint32_t PadHold = 40;
// At full deflection the pointer crosses the screen's width in a second.
constexpr double PixelsPerMillisecond = 0.64;

void padTap(std::vector<ScriptEvent>& events, PadButton button, uint32_t after) {
  events.push_back(padButton(button, true, after));
  events.push_back(padButton(button, false, PadHold));
}

// The left stick pushed all the way along one axis for as long as that distance takes.
void padSlide(std::vector<ScriptEvent>& events, PadAxis axis, int pixels) {
  if (pixels <= 0) return;
  events.push_back(padAxis(axis, 1.0f, 20));
  events.push_back(padAxis(axis, 0.0f, static_cast<uint32_t>(std::lround(pixels / PixelsPerMillisecond))));
}

// The key given count times, or Start on a pad, which answers for every key the story waits for.
void keyOrStart(std::vector<ScriptEvent>& events, bool pad, uint8_t code, int count) {
  for (int k = 0; k < count; ++k) {
    if (pad)
      padTap(events, PadButton::Start, KeyGap);
    else
      events.push_back(key(code, KeyGap));
  }
}

}  // namespace

PlayScript& PlayScript::walk(const std::string& moves) {
  for (char move : moves) {
    uint8_t scan = 0;
    switch (move) {
      case 'F':
        scan = ScanUp;
        break;
      case 'B':
        scan = ScanDown;
        break;
      case 'L':
        scan = ScanLeft;
        break;
      case 'R':
        scan = ScanRight;
        break;
      default:
        throw std::invalid_argument(std::string("no such move: ") + move);
    }
    if (pad)
      padTap(events,
             scan == ScanUp     ? PadButton::Up
             : scan == ScanDown ? PadButton::Down
             : scan == ScanLeft ? PadButton::Left
                                : PadButton::Right,
             KeyGap);
    else
      events.push_back(extendedKey(scan, KeyGap));
  }
  return *this;
}

PlayScript& PlayScript::pauses(int count) {
  keyOrStart(events, pad, ' ', count);
  return *this;
}

PlayScript& PlayScript::enter(int count) {
  keyOrStart(events, pad, KeyEnter, count);
  return *this;
}

PlayScript& PlayScript::restart() {
  events.push_back(key('S', KeyGap));
  // "Ja" to the question before the new party.
  events.push_back(key(13, KeyGap));
  return *this;
}

PlayScript& PlayScript::click(int x, int y) {
  if (pad) {
    // Up and to the left into the corner first, then right and down to the place.
    events.push_back(padAxis(PadAxis::LeftX, -1.0f, ClickSettle));
    events.push_back(padAxis(PadAxis::LeftY, -1.0f, 0));
    events.push_back(padAxis(PadAxis::LeftX, 0.0f, 1200));
    events.push_back(padAxis(PadAxis::LeftY, 0.0f, 0));
    padSlide(events, PadAxis::LeftX, x);
    padSlide(events, PadAxis::LeftY, y);
    events.push_back(padButton(PadButton::South, true, ButtonHold));
    events.push_back(padButton(PadButton::South, false, ButtonHold));
    return *this;
  }
  events.push_back(moveMouse(x, y, ClickSettle));
  events.push_back(buttons(1, ButtonHold));
  events.push_back(buttons(0, ButtonHold));
  return *this;
}

PlayScript& PlayScript::then(const PlayScript& more) {
  events.insert(events.end(), more.events.begin(), more.events.end());
  return *this;
}

PlayScript& PlayScript::portrait(int n) {
  int c = (n - 1) % 2, r = (n - 1) / 2;
  return click(c == 0 ? 39 : 578, 64 + 110 * r);
}

PlayScript& PlayScript::hand(int n, int which) {
  int c = (n - 1) % 2, r = (n - 1) / 2;
  return click(c == 0 ? 89 : 628, 110 * r + 60 + 20 * which);
}

PlayScript& PlayScript::backpack(int n, int row, int column) {
  int c = (n - 1) % 2, r = (n - 1) / 2;
  return click(219 * c + 92 + 20 * column, 110 * r + 11 + 20 * row);
}

PlayOutcome play(const PlayScript& script) {
  TempGameDir dir("play", true);
  HarnessSetup setup = dir.setup(script.events);
  setup.idleLimit = CutOff;
  harnessStart(setup);
  PlayOutcome outcome;
  outcome.run = runInGameDir(dir, [] { runGame(); });
  outcome.log = messageLog();
  outcome.workCopy = dir.read("TEMPORY/001.LAB");
  outcome.cursorItem = cursorItem();
  return outcome;
}

PlayOutcome playResumed(const PlayScript& before, const PlayScript& after, std::string& save) {
  PlayOutcome outcome;
  {
    TempGameDir first("play", true);
    HarnessSetup setup = first.setup(before.events);
    // The right button once everything before it has been shown and sounded, and "Ja" to its question.
    setup.script.push_back(moveMouse(320, 200, ClickSettle));
    setup.script.push_back(buttons(2, ButtonHold));
    setup.script.push_back(buttons(0, ButtonHold));
    setup.script.push_back(key(13, ClickSettle));
    setup.idleLimit = CutOff;
    harnessStart(setup);
    RunResult r = runInGameDir(first, [] { runGame(); });
    EXPECT_TRUE(r.ended && r.exitCode == 0) << r.console;
    save = first.read("data/tarvosk/saves/AUTOSAVE.SAV");
  }
  TempGameDir second("play", true);
  second.write("data/tarvosk/saves/AUTOSAVE.SAV", save);
  PlayScript resumed;
  resumed.enter(3).then(after);
  HarnessSetup setup = second.setup(resumed.events);
  setup.idleLimit = CutOff;
  harnessStart(setup);
  settings.continueGame = true;
  outcome.run = runInGameDir(second, [] { runGame(); });
  settings.continueGame = false;
  outcome.log = messageLog();
  outcome.workCopy = second.read("TEMPORY/001.LAB");
  outcome.cursorItem = cursorItem();
  outcome.autosaveLeft = std::filesystem::exists(second.path / "data/tarvosk/saves/AUTOSAVE.SAV");
  return outcome;
}

char mapSquare(const std::string& workCopy, int row, int column) {
  std::string start = std::string("\r\n") + static_cast<char>(48 + row);
  std::size_t at = workCopy.find(start);
  std::size_t square = at + 3 + static_cast<std::size_t>(column);
  if (at == std::string::npos || square >= workCopy.size()) return '\0';
  return workCopy[square];
}

std::string snapshotFile(const std::string& name) { return testOutputPath(name); }

std::vector<std::string> logTail(const PlayOutcome& o, std::size_t n) {
  return std::vector<std::string>(o.log.end() - static_cast<std::ptrdiff_t>(n), o.log.end());
}

void expectWaiting(const PlayOutcome& o) {
  EXPECT_FALSE(o.run.ended) << o.run.console << o.run.errorText;
  EXPECT_TRUE(o.run.scriptExhausted);
  EXPECT_EQ(countTones(o.run, 440, 80), 0) << "the route never runs into a wall";
}
