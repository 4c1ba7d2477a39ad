// quicksave.cpp -- F5 and F9: the game kept in QUICK.SAV and brought back from it in one key.
#include "shell/quicksave.h"

#include <optional>
#include <string>

#include "dialogs/messagedialog.h"
#include "lang/translate.h"
#include "platform/files/playerfiles.h"
#include "screen/messagelog.h"
#include "shell/savedgame.h"
#include "shell/savedialogs.h"
#include "shell/saveformat.h"
#include "shell/saves.h"

namespace {

const std::string QuickName = "QUICK";

// The game as QUICK.SAV last held it in this run, without its log: a line written since (the
// save's own) is no change of the game.
std::optional<std::string> quickGame;

std::optional<std::string> gameNow() {
  SavedGame game{};
  std::string problem;
  if (!captureGame(game, problem)) return std::nullopt;
  game.log = {};
  return formatSave(game);
}

}  // namespace

void quickSave() {
  std::string problem;
  if (!writeGame(saveTargetOf(QuickName), problem)) {
    saveNotWritten(QuickName, problem);
    return;
  }
  quickGame = gameNow();
  appendMessage(fill(tr("Spiel gespeichert in %1"), {QuickName + ".SAV"}));
}

void quickLoad() {
  const SaveTarget target = saveTargetOf(QuickName);
  // A game that is not what the quick save holds would be lost by the load: the player decides.
  const std::optional<std::string> now = gameNow();
  if ((!quickGame || !now || *now != *quickGame) && target.valid && hostFileExists(target.hostPath) &&
      !messageDialog(tr("Schnell laden"), tr("Seit QUICK.SAV hat sich das Spiel verändert."), tr("Trotzdem laden?"),
                     DialogYesNo))
    return;
  if (!loadGameOrSayWhy(target)) return;
  quickGame = gameNow();
}

void resetQuickSave() { quickGame.reset(); }
