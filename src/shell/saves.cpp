// saves.cpp -- keeping a game in the save folder and bringing it back: names, files, the redraw.
#include "shell/saves.h"

#include <algorithm>

#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "lang/translate.h"
#include "platform/files/dos.h"
#include "platform/files/hostfailure.h"
#include "platform/files/playerfiles.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"
#include "screen/messagelog.h"
#include "shell/screenredraw.h"

namespace {

// Turns a name typed by the player into a file on the host, and carries the running game to and
// from that file. saveTargetOf settles the target first; writeGame and loadGame work only on its
// result and refuse one that is not valid. Writing goes from captureGame through formatSave to the
// file. Loading goes from the file through parseSave to restoreGame, and draws only after the
// restore has succeeded. shownNameOf is the way back from a host path to what the dialogs and the
// log show.
const std::string Extension = ".SAV";

// Dot, slash and space are not in the set, so a plain name can neither carry a second extension
// nor lead out of the save folder.
bool dosNameCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string("_-!#$%&'()@^`{}~").find(c) != std::string::npos;
}

// Changes a to z only; an umlaut's bytes pass through as they are and dosNameCharacter then
// refuses them.
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The plain name of a save folder file NAME.SAV; empty when its name is no plain name.
std::string plainNameOf(const std::string& fileName) {
  std::string name = upper(fileName);
  // The length test comes first: it keeps size() - 4 from wrapping below zero and turns away a
  // file called just ".SAV".
  if (name.size() <= Extension.size() || name.compare(name.size() - 4, 4, Extension) != 0) return {};
  name.resize(name.size() - 4);
  // A name with small letters gets no plain name, because saveTargetOf would build the capital
  // form from it and so point to a different file.
  if (name.size() > 8 || name != fileName.substr(0, name.size())) return {};
  for (char c : name)
    if (!dosNameCharacter(c)) return {};
  return name;
}

}  // namespace

SaveTarget saveTargetOf(const std::string& typed) {
  SaveTarget target;
  // Neither character is allowed in a plain name, so one of them is enough to tell a path.
  // inSaveFolder stays false on this branch, even for a file that lies in the save folder.
  if (typed.find('\\') != std::string::npos || typed.find(':') != std::string::npos) {
    target.hostPath = hostPathOf(typed);
    if (target.hostPath.empty()) return target;
    target.valid = true;
    // A save of the save folder picked as a path goes by its plain name.
    target.shownName = shownNameOf(target.hostPath);
    return target;
  }
  std::string name = upper(typed);
  // The ending goes before the length is checked: "game1.sav" becomes "GAME1", 5 characters. A
  // bare ".SAV" keeps its dot and fails the character check below.
  if (name.size() > Extension.size() && name.compare(name.size() - 4, 4, Extension) == 0) name.resize(name.size() - 4);
  if (name.empty() || name.size() > 8) return target;
  for (char c : name)
    if (!dosNameCharacter(c)) return target;
  std::string folder = saveFolderPath();
  if (folder.empty()) return target;
  target.valid = true;
  target.inSaveFolder = true;
  target.hostPath = folder + "/" + name + Extension;
  target.shownName = name;
  return target;
}

std::string shownNameOf(const std::string& hostPath) {
  std::string folder = saveFolderPath();
  std::size_t slash = hostPath.rfind('/');
  // Compares the folder part as text, so a file in a subfolder does not match and is shown by its
  // DOS path.
  if (!folder.empty() && slash != std::string::npos && hostPath.substr(0, slash) == folder) {
    std::string plain = plainNameOf(hostPath.substr(slash + 1));
    if (!plain.empty()) return plain;
  }
  return dosPathOf(hostPath);
}

std::string newestSave() {
  std::string folder = saveFolderPath();
  return folder.empty() ? std::string() : newestFileIn(folder, Extension);
}

bool writeGame(const SaveTarget& target, std::string& problem) {
  if (!target.valid) {
    problem = whySaveFolderUnknown();
    return false;
  }
  SavedGame game{};
  // Captured before the host is touched, so a failure here leaves an earlier save as it was.
  if (!captureGame(game, problem)) return false;
  // Only a plain name has its folder made; a typed path does not.
  if (target.inSaveFolder && !makeFolder(saveFolderPath(), problem)) return false;
  return writeWholeFile(target.hostPath, formatSave(game), problem);
}

namespace {

// Call it only after restoreGame: the door question is drawn from the story flags as they stand
// now.
void drawLoadedGame(const std::string& shownName) {
  // The panels first, then the labyrinth, as a new party is drawn: the view's edge lies on the panels' column.
  redrawDoorQuestionAndPanels();
  redrawLabyrinth();
  redrawCursor();
  appendMessage(logLineWithName(tr("Spiel geladen: %1"), shownName));
}

}  // namespace

SaveProblem loadGame(const SaveTarget& target, std::string& cause) {
  // Several refusals below set no cause, and the caller must not see one left from an earlier
  // call.
  cause.clear();
  if (!target.valid) return SaveProblem::NoFile;
  std::string text;
  switch (readWholeFile(target.hostPath, SaveSizeLimit, text, cause)) {
    case ReadOutcome::Read:
      break;
    case ReadOutcome::Missing:
      return SaveProblem::NoFile;
    case ReadOutcome::NotAFile:
      return SaveProblem::NotAFile;
    case ReadOutcome::TooLarge:
      // A file above SaveSizeLimit is refused by its size alone, without being parsed.
      return SaveProblem::NotASave;
    case ReadOutcome::Failed:
      return SaveProblem::Unreadable;
  }
  std::vector<std::string> delivered;
  // parseSave compares the saved labyrinth with this map, so it has to be read first.
  if (!readMapLines(picPath(currentMapName() + ".LAB"), delivered)) {
    cause = lastHostFailure();
    return SaveProblem::NotRestored;
  }
  // Parsed into a separate game, so a refused file changes nothing in the running one.
  SavedGame game{};
  if (SaveProblem problem = parseSave(text, delivered, game); problem != SaveProblem::None) return problem;
  if (!restoreGame(game, cause)) return SaveProblem::NotRestored;
  drawLoadedGame(target.shownName);
  return SaveProblem::None;
}

std::string logLineWithName(const std::string& pattern, const std::string& shownName) {
  constexpr std::size_t LogWidth = 51;
  std::string line = fill(pattern, {shownName});
  if (line.size() <= LogWidth) return line;
  // The 2 makes room for the dots. With "Spiel geladen: %1" and a name of 40 characters the line
  // has 55, so 6 are cut and 2 added, which gives 51.
  const std::size_t over = line.size() - LogWidth + 2;
  // substr throws when it starts past the end; the min leaves just ".." when the pattern alone
  // fills the line.
  return fill(pattern, {".." + shownName.substr(std::min(over, shownName.size()))});
}

std::string problemText(SaveProblem problem, const std::string& name) {
  switch (problem) {
    case SaveProblem::None:
      break;
    case SaveProblem::NoFile:
      return fill(tr("Es gibt keinen Spielstand %1."), {name});
    case SaveProblem::NotAFile:
      return fill(tr("%1 ist keine Datei."), {name});
    case SaveProblem::Unreadable:
      return fill(tr("%1 kann nicht gelesen werden."), {name});
    case SaveProblem::NotASave:
      return fill(tr("%1 ist kein Spielstand."), {name});
    case SaveProblem::Damaged:
      return fill(tr("Der Spielstand %1 ist beschädigt."), {name});
    case SaveProblem::NewerFormat:
      return fill(tr("%1 stammt von einer neueren Version."), {name});
    case SaveProblem::OutsideMap:
      return tr("Die Gruppe stünde in einer Wand.");
    case SaveProblem::UnknownItem:
      return tr("Ein Gegenstand ist unbekannt oder falsch getragen.");
    case SaveProblem::NameTooLong:
      return tr("Ein Name ist zu lang.");
    case SaveProblem::MapDiffers:
      return tr("Das Labyrinth passt nicht zu diesem Spiel.");
    case SaveProblem::ValueOutOfRange:
      return tr("Ein Wert verstößt gegen die Regeln.");
    case SaveProblem::NotRestored:
      return tr("Das Labyrinth konnte nicht geschrieben werden.");
  }
  return {};
}
