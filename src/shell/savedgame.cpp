// savedgame.cpp -- a whole game as a save holds it, taken from the running game and put back into it.
//
// The one place that reads and writes the state of every subsystem for a save.
#include "shell/savedgame.h"

#include "party/panelinput.h"
#include "platform/files/dosfiles.h"
#include "platform/files/hostfailure.h"
#include "platform/files/textfile.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"
#include "screen/messagelog.h"

bool readMapLines(const std::string& dosPath, std::vector<std::string>& lines) {
  lines.clear();
  TextFile file;
  if (!textOpenRead(file, dosPath)) return false;
  // As the rewrite copies it: at least one line, an empty file being one empty line.
  do {
    lines.push_back(textReadLine(file));
  } while (!textEof(file));
  textClose(file);
  return true;
}

bool captureGame(SavedGame& game, std::string& problem) {
  game.mapName = currentMapName();
  if (!readMapLines(temporyPath(currentMapName() + ".LAB"), game.map)) {
    problem = lastHostFailure();
    return false;
  }
  game.position = labPosition();
  game.members = partyMembers();
  game.cursorItem = cursorItem();
  game.flags = storyFlags();
  game.log = messageLog();
  game.allCharactersView = allCharactersViewOpen();
  return true;
}

namespace {

// Beside the working copy first, then in its place in one step, as the rewrite does.
bool writeWorkingCopy(const SavedGame& game, std::string& problem) {
  const std::string workCopy = temporyPath(game.mapName + ".LAB");
  const std::string fresh = temporyPath(game.mapName + ".$$$");
  TextFile copy;
  if (!textCreate(copy, fresh)) {
    problem = lastHostFailure();
    return false;
  }
  copy.holdWriteErrors = true;
  for (const std::string& line : game.map) {
    textWriteLine(copy, line);
    if (copy.writeError != 0) break;
  }
  textClose(copy);
  if (copy.writeError != 0 || !replaceFile(fresh, workCopy)) {
    problem = lastHostFailure();
    removeFile(fresh);
    return false;
  }
  return true;
}

}  // namespace

bool restoreGame(const SavedGame& game, std::string& problem) {
  if (!writeWorkingCopy(game, problem)) return false;
  // The map's name is the one map's: a file naming another is refused before it comes here.
  setLabPosition(game.position);
  restoreParty(game.members);
  setCursorPicture(game.cursorItem);
  setStoryFlags(game.flags);
  setMessageLog(game.log);
  if (game.allCharactersView) requestAllCharactersView();
  return true;
}
