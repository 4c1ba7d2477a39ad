// autosave.cpp -- the automatic save: at every end that is not a win, before a restart, after a square opened.
#include "shell/autosave.h"

#include "dialogs/failurenotice.h"
#include "dialogs/messagedialog.h"
#include "events/maprewrite.h"
#include "lang/translate.h"
#include "platform/files/hostfailure.h"
#include "platform/files/playerfiles.h"
#include "platform/machine/failure.h"
#include "platform/settings/settings.h"
#include "shell/saves.h"

namespace {

bool keeping = false;
bool won = false;
uint32_t rewritesSeen = 0;
// A failed automatic save was told in a dialog; the next one is told only after a save succeeded.
bool failureTold = false;
std::string lastFailure;
FailureKind lastFailureKind = FailureKind::None;

}  // namespace

void startKeepingGame() {
  keeping = true;
  rewritesSeen = mapRewriteCount();
}

bool autosaveGame() {
  if (settings.classic || !keeping || won) return true;
  if (writeGame(saveTargetOf(AutosaveName), lastFailure)) {
    failureTold = false;
    return true;
  }
  lastFailureKind = lastHostFailureKind();
  reportProblem("the game could not be kept in " + AutosaveName + ".SAV: " + lastFailure);
  return false;
}

void autosaveAfterMapChange() {
  if (mapRewriteCount() == rewritesSeen) return;
  rewritesSeen = mapRewriteCount();
  // Once is enough: a full disk would otherwise stop the party at every gate it opens.
  if (autosaveGame() || failureTold) return;
  failureTold = true;
  failureNotice(tr("Nicht gespeichert"), tr("Das Spiel konnte nicht automatisch gespeichert werden:"), lastFailureKind);
}

bool keepGameBeforeRestart() {
  if (autosaveGame()) return true;
  // The player asked for the restart: told every time why it did not come.
  failureTold = true;
  failureNotice(tr("Kein neues Spiel"), tr("Das Spiel konnte nicht gesichert werden:"), lastFailureKind);
  return false;
}

void forgetAutosave() {
  // Set ahead of the removal, so later calls of autosaveGame write nothing even when the file
  // could not be removed.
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
  const FailureKind kind = cause.empty() ? FailureKind::None : lastHostFailureKind();
  // A refused save touched nothing: the new game comes in its place.
  newGame();
  if (!cause.empty()) reportProblem("the save " + newest + " was not loaded: " + cause);
  failureNotice(tr("Weiterspielen"), problemText(problem, target.shownName), kind, tr("Ein neues Spiel beginnt."));
}

void resetAutosave() {
  keeping = false;
  won = false;
  failureTold = false;
  lastFailure.clear();
  lastFailureKind = FailureKind::None;
  rewritesSeen = mapRewriteCount();
}
