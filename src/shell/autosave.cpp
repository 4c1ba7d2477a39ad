// autosave.cpp -- the automatic save: at every end that is not a win, before a restart, after a square opened.
#include "shell/autosave.h"

#include "dialogs/messagedialog.h"
#include "events/maprewrite.h"
#include "lang/translate.h"
#include "platform/files/playerfiles.h"
#include "platform/machine/failure.h"
#include "platform/settings/settings.h"
#include "shell/savedialogs.h"
#include "shell/saves.h"

namespace {

bool keeping = false;
bool won = false;
uint32_t rewritesSeen = 0;

}  // namespace

void startKeepingGame() {
  keeping = true;
  rewritesSeen = mapRewriteCount();
}

void autosaveGame() {
  if (settings.classic || !keeping || won) return;
  std::string problem;
  if (!writeGame(saveTargetOf(AutosaveName), problem))
    reportProblem("the game could not be kept in " + AutosaveName + ".SAV: " + problem);
}

void autosaveAfterMapChange() {
  if (mapRewriteCount() == rewritesSeen) return;
  rewritesSeen = mapRewriteCount();
  autosaveGame();
}

void forgetAutosave() {
  won = true;
  if (settings.classic) return;
  SaveTarget target = saveTargetOf(AutosaveName);
  std::string problem;
  if (target.valid && !removeHostFile(target.hostPath, problem)) reportProblem(problem);
}

void continueLastGame(void (*newGame)()) {
  std::string newest = newestSave();
  if (newest.empty()) {
    newGame();
    messageDialog(tr("Weiterspielen"), tr("Es gibt noch keinen Spielstand."), tr("Ein neues Spiel beginnt."), DialogOk);
    return;
  }
  SaveTarget target = saveTargetOf(shownNameOf(newest));
  target.hostPath = newest;
  target.valid = true;
  std::string cause;
  SaveProblem problem = loadGame(target, cause);
  if (problem == SaveProblem::None) return;
  // A refused save touched nothing: the new game comes in its place.
  newGame();
  if (!cause.empty()) reportProblem("the save " + newest + " was not loaded: " + cause);
  messageDialog(tr("Weiterspielen"), problemText(problem, target.shownName), tr("Ein neues Spiel beginnt."), DialogOk);
}

void resetAutosave() {
  keeping = false;
  won = false;
  rewritesSeen = mapRewriteCount();
}
