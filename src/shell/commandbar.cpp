// commandbar.cpp -- the command buttons below the view: one table, drawn and tested.
#include "shell/commandbar.h"

#include "screen/places.h"

#include <string>

#include "dialogs/messagedialog.h"
#include "dialogs/settingsdialog.h"
#include "events/search.h"
#include "lang/translate.h"
#include "platform/settings/settings.h"
#include "screen/messagelog.h"
#include "screen/rect.h"
#include "screen/text.h"
#include "shell/credits.h"
#include "shell/savedialogs.h"
#include "shell/screenredraw.h"

namespace {

bool search() {
  searchSquare();
  return false;
}

bool rest() {
  // "Resten" is the dialog's title as the game has always shown it.
  messageDialog(tr("Resten"), tr("Ihr benötigt keine Rast, denn Ihr seid frisch."), "", DialogOk);
  return false;
}

bool info() {
  appendMessage(tr("info-window"));
  // The default game tells where the keys are explained.
  const std::string more = settings.classic ? "" : "\r" + tr("F1 zeigt alle Tasten.");
  messageDialog(tr("Infos"), infoText1(), infoText2() + more, DialogOk);
  return false;
}

// The classic game has no loading or saving: the log reports it all the same, the dialog
// says it does not work.
bool loadOrSave(void (*openDialog)(), const std::string& logged, const std::string& title) {
  if (!settings.classic) {
    openDialog();
  } else {
    appendMessage(logged);
    messageDialog(title, tr("geht nicht.."), "", DialogOkCancelInputSearch);
  }
  return false;
}

bool load() { return loadOrSave(loadGameDialog, tr("Spiel geladen"), tr("Ein Spiel geladen")); }

bool save() { return loadOrSave(saveGameDialog, tr("Spiel gespeichert"), tr("Ein Spiel speichern")); }

// A new language shows at once on everything under the settings window that has words.
void redrawInNewLanguage() {
  drawCommandBar();
  redrawDoorQuestionAndPanels();
}

// The classic game only notes in the log that its settings changed.
bool changeSettings() {
  if (settings.classic || settingsDialog(redrawInNewLanguage)) appendMessage(tr("Einstelungen verändert"));
  return false;
}

bool end() {
  appendMessage(tr("game exitet."));
  return askToEndGame();
}

struct CommandButton {
  ScreenRect face;
  std::string label;  // the German text, translated where it is shown
  bool (*action)();   // true when the game is to end
};

// In the order the main loop tests them: a click's dialog can leave the mouse on a later one.
const CommandButton CommandBar[] = {
    {{482, 352, 538, 368}, trKey("Suchen"), search}, {{482, 370, 538, 386}, trKey("Rasten"), rest},
    {{0, 350, 119, 367}, trKey("Info"), info},       {{0, 367, 119, 384}, trKey("Laden"), load},
    {{0, 384, 119, 401}, trKey("Speichern"), save},  {{0, 401, 119, 418}, trKey("Einstellungen"), changeSettings},
    {{0, 462, 119, 479}, trKey("Ende"), end},
};

}  // namespace

bool askToEndGame() { return messageDialog(tr("end tarvosk"), tr("really exit tarvosk?"), "", DialogYesNo); }

void drawCommandBar() {
  for (const CommandButton& button : CommandBar) drawButtonFace(button.face, trText(button.label), false);
}

bool testCommandBar() {
  bool ending = false;
  for (const CommandButton& button : CommandBar) {
    // The pad's Back presses the button that ends the game, with its question.
    if (button.action == end) noteEndButton(button.face, trText(button.label));
    if (buttonClicked(button.face, trText(button.label)) && button.action()) ending = true;
  }
  return ending;
}
