// ending.cpp -- the winning square: last lines, the report with the score, the end.
#include "events/ending.h"

#include <string>

#include "events/storyflags.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "screen/messagelog.h"
#include "screen/video.h"

[[noreturn]] void finishGame() {
  appendMessage(LogSeparator);
  appendMessage("Ihr habt die Freiheit gefunden."_cp);
  appendMessage("[Enter]");
  // Only the keyboard is read here; the cursor stays where it was.
  while (readKey() != 13) {
  }
  closeScreen();
  consoleWrite("Speicher: " + std::to_string(heapTotalFree()) + "/" + std::to_string(heapLargestFree()));
  consoleLineEnd();
  consoleLineEnd();
  consoleWrite("tarvosk wurde gelöst. Ihr findet die ewige Freiheit."_cp);
  consoleLineEnd();
  consoleWrite(storyFlags.spellScrollFound ? "Punkte: 100/100" : "Punkte: 80/100");
  consoleLineEnd();
  endProgram(0);
}
