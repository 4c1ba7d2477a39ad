// savedialogs.cpp -- the dialogs of "Speichern" and "Laden".
#include "shell/savedialogs.h"

#include "dialogs/messagedialog.h"
#include "lang/translate.h"
#include "platform/files/cp437.h"
#include "platform/files/dos.h"
#include "platform/files/playerfiles.h"
#include "screen/messagelog.h"
#include "shell/savelist.h"
#include "shell/saves.h"

namespace {

// The name last saved or loaded: what "Speichern" offers again.
std::string lastName;

constexpr std::size_t CauseWidth = 60;
// The saves "Laden" lists: the dialog stays inside the screen.
constexpr std::size_t SavesListed = 6;

// The host's words, broken at spaces (or anywhere in a long path) into lines the dialog shows.
std::string wrapped(const std::string& text) {
  std::string out, line;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    std::string word = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (word.size() > CauseWidth) {
      if (!line.empty()) out += line + "\r";
      line.clear();
      out += word.substr(0, CauseWidth) + "\r";
      word.erase(0, CauseWidth);
    }
    if (!line.empty() && line.size() + 1 + word.size() > CauseWidth) {
      out += line + "\r";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out + line;
}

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

void showSaveFailure(const std::string& title, const std::string& text, const std::string& cause) {
  messageDialog(title, text, cause.empty() ? std::string() : wrapped(cp437::fromUtf8(cause)), DialogOk);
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
    showSaveFailure(tr("Nicht gespeichert"), tr("Der Spielstand konnte nicht geschrieben werden:"), problem);
    return;
  }
  lastName = target.shownName;
  appendMessage(logLineWithName(tr("Spiel gespeichert: %1"), target.shownName));
}

bool loadGameOrSayWhy(const SaveTarget& target) {
  std::string cause;
  SaveProblem problem = loadGame(target, cause);
  if (problem == SaveProblem::None) return true;
  if (cause.empty())
    messageDialog(tr("Nicht geladen"), problemText(problem, target.shownName), tr("Das Spiel geht weiter, wie es war."),
                  DialogOk);
  else
    showSaveFailure(tr("Nicht geladen"), problemText(problem, target.shownName), cause);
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
