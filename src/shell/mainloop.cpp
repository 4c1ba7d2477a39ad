// mainloop.cpp -- the game's heart beat: keys, the panels, the door question and the command bar.
#include "shell/mainloop.h"

#include "dialogs/messagedialog.h"
#include "dialogs/settingsdialog.h"
#include "events/doors.h"
#include "events/search.h"
#include "events/squareevents.h"
#include "events/storyflags.h"
#include "labyrinth/movement.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "lang/translate.h"
#include "party/panelinput.h"
#include "party/panels.h"
#include "party/party.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/settings.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/text.h"
#include "shell/autosave.h"
#include "shell/gamestate.h"
#include "shell/savedialogs.h"
#include "shell/title.h"

namespace {

constexpr DialogKind DialogLoadOrSave = DialogOkCancelInputSearch;

struct ArrowKey {
  uint8_t scan;
  Move move;
};

constexpr ArrowKey ArrowKeys[] = {
    {ScanUp, Move::Forward}, {ScanDown, Move::Back}, {ScanLeft, Move::TurnLeft}, {ScanRight, Move::TurnRight}};

void handleExtendedKey(uint8_t scan) {
  for (const ArrowKey& a : ArrowKeys) {
    if (a.scan == scan) {
      handleArrowKey(a.move);
      return;
    }
  }
  ringBell();
}

void handleKey() {
  uint8_t code = readKey();
  if (code == ExtendedPrefix) {
    handleExtendedKey(readKey());
  } else if (code == 'S' || code == 's') {
    autosaveGame();
    restartGame();
  } else {
    ringBell();
  }
}

// A new language shows at once on everything under the settings window that has words.
void redrawInNewLanguage() {
  drawCommandBar();
  if (storyFlags().doorQuestionShown) {
    hideDoorQuestion();
    showDoorQuestion();
  }
  for (int n = 1; n <= 6; ++n) drawCharacterPanel(n);
}

// The classic game only notes in the log that its settings changed.
void changeSettings() {
  if (settings.classic) {
    appendMessage(tr("Einstelungen verändert"));
    return;
  }
  if (settingsDialog(redrawInNewLanguage)) appendMessage(tr("Einstelungen verändert"));
}

// True when the player asked to end the game.
bool testCommandBar() {
  if (buttonClicked(482, 352, 538, 368, tr("Suchen"))) searchSquare();
  // "Resten" is the dialog's title as the game has always shown it.
  if (buttonClicked(482, 370, 538, 386, tr("Rasten")))
    messageDialog(tr("Resten"), tr("Ihr benötigt keine Rast, denn Ihr seid frisch."), "", DialogOk);
  if (buttonClicked(0, 350, 119, 367, tr("Info"))) {
    appendMessage(tr("info-window"));
    messageDialog(tr("Infos"), infoText1(), infoText2(), DialogOk);
  }
  // The classic game has no loading or saving: the log reports it all the same, the dialog
  // says it does not work.
  if (buttonClicked(0, 367, 119, 384, tr("Laden"))) {
    if (!settings.classic) {
      loadGameDialog();
    } else {
      appendMessage(tr("Spiel geladen"));
      messageDialog(tr("Ein Spiel geladen"), tr("geht nicht.."), "", DialogLoadOrSave);
    }
  }
  if (buttonClicked(0, 384, 119, 401, tr("Speichern"))) {
    if (!settings.classic) {
      saveGameDialog();
    } else {
      appendMessage(tr("Spiel gespeichert"));
      messageDialog(tr("Ein Spiel speichern"), tr("geht nicht.."), "", DialogLoadOrSave);
    }
  }
  if (buttonClicked(0, 401, 119, 418, tr("Einstellungen"))) changeSettings();
  if (buttonClicked(0, 462, 119, 479, tr("Ende"))) {
    appendMessage(tr("game exitet."));
    if (messageDialog(tr("end tarvosk"), tr("really exit tarvosk?"), "", DialogYesNo)) return true;
  }
  return false;
}

}  // namespace

void mainLoop() {
  bool endAsked = false;
  do {
    pollMouse();
    if (keyPressed()) handleKey();
    handlePartyPanel();
    handleDoorButtons();
    endAsked = testCommandBar();
    autosaveAfterMapChange();
    // The right button alone, as the last poll of this pass found it, ends the game at once.
  } while (!endAsked && mouseState.mouseButtons != 2);
}

void handleArrowKey(Move move) {
  moveParty(move);
  runSquareEvents();
}

void restartGame() {
  initParty();
  resetStory();
  redrawLabyrinth();
}
