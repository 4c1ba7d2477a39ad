// doors.cpp -- the door question under the view, its three buttons and the figures behind the iron gate.
#include "events/doors.h"

#include "events/maprewrite.h"
#include "events/openedsquares.h"
#include "events/storyflags.h"
#include "events/storytexts.h"
#include "lang/translate.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/spoken.h"
#include "screen/text.h"
#include "screen/video.h"

namespace {

struct DoorButton {
  ScreenRect face;
  std::string label;  // the German text, translated where it is shown
  void (*action)();
};

const DoorButton DoorButtons[] = {
    {{141, 369, 219, 386}, trKey("Knacken"), pickLock},
    {{221, 369, 299, 386}, trKey("Gewalt"), forceDoor},
    {{301, 369, 379, 386}, trKey("Schlüssel"), useKey},
};

}  // namespace

void showDoorQuestion() {
  setStoryFlag(&StoryFlags::doorQuestionShown, 1);
  {
    CursorHidden hidden;
    setColour(96);
    drawText(141, 352, tr("Was tun? Tür öffnen."));
  }
  std::string names;
  for (const DoorButton& button : DoorButtons) {
    drawButtonFace(button.face, trText(button.label), false);
    names += (names.empty() ? "" : ", ") + trText(button.label);
  }
  // Heard after the gate's story, as it is read after it.
  sayNext(tr("Was tun? Tür öffnen.") + " " + fill(tr("Knöpfe: %1."), {names}));
}

void hideDoorQuestion() {
  setStoryFlag(&StoryFlags::doorQuestionShown, 0);
  CursorHidden hidden;
  setFill(40);
  drawBar(141, 352, 379, 386);
}

void handleDoorButtons() {
  if (!storyFlags().doorQuestionShown) return;
  // All three are tested in the same pass, even when an earlier action took the question away.
  for (const DoorButton& button : DoorButtons)
    if (buttonClicked(button.face, trText(button.label))) button.action();
}

void pickLock() {
  if (storyFlags().ironGateClosed) {
    setStoryFlag(&StoryFlags::doorQuestionShown, 0);
    // The misspelt "dir" and the trailing space (which plays the chime) belong to the game.
    appendMessage(tr("Ihr schafft es dir Tür zu knacken. "));
    removeIronGate();
    playGateEncounter();
  } else {
    appendMessage(tr("Ihr besitzt nicht genügend Fingerfertigkeit."));
  }
}

void removeIronGate() {
  hideDoorQuestion();
  setStoryFlag(&StoryFlags::ironGateClosed, 0);
  openMapSquare(IronGateSquare.row, IronGateSquare.column);
}

void forceDoor() { appendMessage(tr("Ihr besitzt nicht genügend Kraft.")); }

void useKey() {
  // Only the flags count: where the key item lies now does not matter.
  if (!storyFlags().ironGateClosed && storyFlags().latticeGateClosed && storyFlags().keyFound) {
    appendMessage(LogSeparator);
    appendMessage(tr("Ihr seid aus dem Vurmhal entkommen."));
    openMapSquare(LatticeGateSquare.row, LatticeGateSquare.column);
  } else {
    appendMessage(tr("Ihr besitzt keinen pasenden Schlüssel."));
  }
}

void playGateEncounter() {
  tellLines(gateEncounterText());
  playTone(666, 400);
  playTone(333, 800);
}
