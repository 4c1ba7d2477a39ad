// savedialogs.cpp -- the dialogs of "Speichern" and "Laden".
#include "shell/savedialogs.h"

#include "dialogs/failurenotice.h"
#include "dialogs/messagedialog.h"
#include "lang/translate.h"
#include "platform/files/dos.h"
#include "platform/files/hostfailure.h"
#include "platform/files/playerfiles.h"
#include "platform/machine/failure.h"
#include "screen/messagelog.h"
#include "shell/savelist.h"
#include "shell/saves.h"

namespace {

// The name last saved or loaded: what "Speichern" offers again.
std::string lastName;

// The saves "Laden" lists: the dialog stays inside the screen.
constexpr std::size_t SavesListed = 6;

// The save folder as the file selection shows it; empty while it does not exist.
std::string saveFolderDosPath() {
  std::string folder = saveFolderPath();
  std::string problem;
  if (folder.empty() || !makeFolder(folder, problem)) return {};
  return dosPathOf(folder);
}

// The dialog of kind 112 with the field filled and the list under its question; it stays open
// (opens again with what was typed) while the name is no name. Empty target when the player
// gave up, or confirmed nothing where there is nothing to load.
SaveTarget askForSave(const std::string& title, const std::string& offered, const std::string& list = {},
                      bool nothingToLoad = false) {
  std::string text = offered;
  for (;;) {
    DialogAnswer answer = askForText(title, tr("Name des Spielstands:"), list, DialogOkCancelInputSearch, text,
                                     MessageDialogBackgroundFile, saveFolderDosPath());
    if (!answer.confirmed || (nothingToLoad && answer.text.empty())) return {};
    SaveTarget target = saveTargetOf(answer.text);
    if (target.valid) return target;
    messageDialog(tr("Kein gültiger Name"), tr("Ein Name hat 1 bis 8 Buchstaben, Ziffern oder _-!#$%&'()@^`{}~,"),
                  tr("oder er ist ein ganzer Pfad wie C:\\SPIELE\\NAME.SAV."), DialogOk);
    text = answer.text;
  }
}

}  // namespace

void saveNotWritten(const std::string& shownName, const std::string& problem) {
  const FailureKind kind = lastHostFailureKind();
  reportProblem("the game could not be saved as " + shownName + ": " + problem);
  failureNotice(tr("Nicht gespeichert"), tr("Der Spielstand konnte nicht geschrieben werden:"), kind);
}

void saveGameDialog() {
  SaveTarget target = askForSave(tr("Ein Spiel speichern"), lastName);
  if (!target.valid) return;
  if (hostFileExists(target.hostPath) &&
      !messageDialog(tr("Spielstand ersetzen"), fill(tr("Den Spielstand %1 ersetzen?"), {target.shownName}), "",
                     DialogYesNo))
    return;
  std::string problem;
  if (!writeGame(target, problem)) {
    saveNotWritten(target.shownName, problem);
    return;
  }
  lastName = target.shownName;
  appendMessage(logLineWithName(tr("Spiel gespeichert: %1"), target.shownName));
}

bool loadGameOrSayWhy(const SaveTarget& target) {
  std::string cause;
  SaveProblem problem = loadGame(target, cause);
  if (problem == SaveProblem::None) return true;
  // The loader's own refusals say all in their sentence; what the host refused adds its kind.
  if (cause.empty()) {
    messageDialog(tr("Nicht geladen"), problemText(problem, target.shownName), tr("Das Spiel geht weiter, wie es war."),
                  DialogOk);
    return false;
  }
  const FailureKind kind = lastHostFailureKind();
  reportProblem("the save " + target.shownName + " was not loaded: " + cause);
  failureNotice(tr("Nicht geladen"), problemText(problem, target.shownName), kind,
                tr("Das Spiel geht weiter, wie es war."));
  return false;
}

void loadGameDialog() {
  std::string newest = newestSave();
  // The saves listed, newest first; where there is none the dialog says so.
  const std::string list = saveListText(SavesListed);
  SaveTarget target = askForSave(tr("Ein Spiel laden"), newest.empty() ? std::string() : shownNameOf(newest),
                                 list.empty() ? tr("Noch kein Spielstand") : list, list.empty());
  if (!target.valid) return;
  if (!loadGameOrSayWhy(target)) return;
  lastName = target.shownName;
}

void resetSaveDialogs() { lastName.clear(); }
