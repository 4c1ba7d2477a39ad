// doors.cpp -- the door question under the view, its three buttons and the figures behind the iron gate.
#include "events/doors.h"

#include "events/maprewrite.h"
#include "events/storyflags.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/text.h"
#include "screen/video.h"

namespace {

struct DoorButton {
  int16_t x1, y1, x2, y2;
  void (*action)();
};

const std::string KnackenLabel = "Knacken";
const std::string GewaltLabel = "Gewalt";

std::string keyLabel() { return "Schlüssel"_cp; }

}  // namespace

void showDoorQuestion() {
  storyFlags.doorQuestionShown = 1;
  hideCursor();
  setColour(96);
  drawText(141, 352, "Was tun? Tür öffnen."_cp);
  showCursor();
  drawButtonFace(141, 369, 219, 386, KnackenLabel, false);
  drawButtonFace(221, 369, 299, 386, GewaltLabel, false);
  drawButtonFace(301, 369, 379, 386, keyLabel(), false);
}

void hideDoorQuestion() {
  storyFlags.doorQuestionShown = 0;
  hideCursor();
  setFill(40);
  drawBar(141, 352, 379, 386);
  showCursor();
}

void handleDoorButtons() {
  if (!storyFlags.doorQuestionShown) return;
  // All three are tested in the same pass, even when an earlier action took the question away.
  if (buttonClicked(141, 369, 219, 386, KnackenLabel)) pickLock();
  if (buttonClicked(221, 369, 299, 386, GewaltLabel)) forceDoor();
  if (buttonClicked(301, 369, 379, 386, keyLabel())) useKey();
}

void pickLock() {
  if (storyFlags.ironGateClosed) {
    storyFlags.doorQuestionShown = 0;
    // The misspelt "dir" and the trailing space (which plays the chime) belong to the game.
    appendMessage("Ihr schafft es dir Tür zu knacken. "_cp);
    removeIronGate();
    playGateEncounter();
  } else {
    appendMessage("Ihr besitzt nicht genügend Fingerfertigkeit."_cp);
  }
}

void removeIronGate() {
  hideDoorQuestion();
  storyFlags.ironGateClosed = 0;
  openMapSquare(9, 8);
}

void forceDoor() { appendMessage("Ihr besitzt nicht genügend Kraft."_cp); }

void useKey() {
  // Only the flags count: where the key item lies now does not matter.
  if (!storyFlags.ironGateClosed && storyFlags.latticeGateClosed && storyFlags.keyFound) {
    appendMessage(LogSeparator);
    appendMessage("Ihr seid aus dem Vurmhal entkommen."_cp);
    openMapSquare(9, 24);
  } else {
    appendMessage("Ihr besitzt keinen pasenden Schlüssel."_cp);
  }
}

void playGateEncounter() {
  appendMessage("Als ihr das Tor öffnet, bemerkt ihr nicht, wie sich"_cp);
  appendMessage("4 Gestalten anschleichen. Eine davon tritt hervor"_cp);
  appendMessage("und scheint euch ausgiebig zu mustern. Dann ver-"_cp);
  appendMessage("ändert sich sein Gesicht schlagartig und er schaut"_cp);
  appendMessage("böse drein - so was habt ihr noch nicht gesehn."_cp);
  waitForKeyPrompt();
  appendMessage("\"Goloph\" spricht er, ein euch völlig unbekanntes"_cp);
  appendMessage("Wort. Daraufhin rücken die 3 anderen Gestalten"_cp);
  appendMessage("vor und die vierte verschwindet in der Dunkelheit."_cp);
  waitForKeyPrompt();
  playTone(666, 400);
  playTone(333, 800);
}
