// ending.cpp -- the winning square: last lines, the report with the score, the end.
#include "events/ending.h"

#include <string>

#include "events/storyflags.h"
#include "lang/translate.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/machine/heap.h"
#include "platform/machine/machine.h"
#include "platform/video/console.h"
#include "platform/video/textscreen.h"
#include "screen/messagelog.h"
#include "screen/places.h"
#include "screen/spoken.h"
#include "screen/video.h"

namespace {

void (*gameWonHandler)() = nullptr;

}  // namespace

void setGameWonHandler(void (*handler)()) { gameWonHandler = handler; }

[[noreturn]] void finishGame() {
  if (gameWonHandler != nullptr) gameWonHandler();
  appendMessage(LogSeparator);
  appendMessage(tr("Ihr habt die Freiheit gefunden."));
  appendMessage(tr("[Enter]"));
  // Enter ends the game here, whatever Tab focused before.
  forgetPlaces();
  // Only the keyboard is read here; the cursor stays where it was.
  while (readKey() != KeyEnter) {
  }
  closeScreen();
  consoleWrite(fill(tr("Speicher: %1/%2"), {std::to_string(heapTotalFree()), std::to_string(heapLargestFree())}));
  consoleLineEnd();
  consoleLineEnd();
  const std::string solved = tr("tarvosk wurde gelöst. Ihr findet die ewige Freiheit.");
  const std::string score = storyFlags().spellScrollFound ? tr("Punkte: 100/100") : tr("Punkte: 80/100");
  consoleWrite(solved);
  consoleLineEnd();
  consoleWrite(score);
  consoleLineEnd();
  sayNext(solved);
  sayNext(score);
  // Started from the desktop, the window is the only place where the player reads this; one who
  // only hears it learns that the window waits.
  endProgramAfterKey(0, tr("weiter mit einer Taste"));
}
