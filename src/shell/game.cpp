// game.cpp -- start-up checks and set-up, the run of the program and its normal end.
#include "shell/game.h"

#include "events/ending.h"
#include "lang/translate.h"
#include "platform/files/dos.h"
#include "platform/files/dosfiles.h"
#include "platform/files/dosfind.h"
#include "platform/files/gamelock.h"
#include "platform/files/hostfailure.h"
#include "platform/files/textfile.h"
#include "platform/machine/failure.h"
#include "platform/machine/heap.h"
#include "platform/machine/machine.h"
#include "platform/settings/settings.h"
#include "platform/video/console.h"
#include "screen/cursor.h"
#include "screen/exitcodes.h"
#include "screen/fatal.h"
#include "screen/gamefiles.h"
#include "screen/spoken.h"
#include "screen/video.h"
#include "shell/autosave.h"
#include "shell/gamestate.h"
#include "shell/mainloop.h"
#include "shell/startheap.h"
#include "shell/title.h"

namespace {

void shutdownReport() {
  writeLine(fill(tr("Speicher: %1/%2 von %3/%4"),
                 {std::to_string(heapTotalFree()), std::to_string(heapLargestFree()),
                  std::to_string(startHeap().totalFree), std::to_string(startHeap().largestBlock)}));
  consoleLineEnd();
  writeLine(tr("tarvosk wurde normal beendet."));
}

// The normal end; also what a host request to quit (closing the window, a signal) leads to.
[[noreturn]] void endNormally() {
  // Whatever ended it, a game not won is kept before the screen goes; the exit code says
  // when it could not be, since the end leaves no time for a dialog.
  bool kept = autosaveGame();
  closeScreen();
  shutdownReport();
  endProgram(kept ? ExitNormal : ExitGameNotKept);
}

}  // namespace

void runGame() {
  consoleInit();
  // A program starts with these values anyway; a second run in one process starts clean too.
  resetGameState();
  setGameDir(currentDirectory() + "\\");
  // Two games in one directory would overwrite each other's files in TEMPORY.
  if (!lockGameDirectory()) {
    endWithLines({tr("In diesem Verzeichnis läuft schon ein anderes tarvosk.")}, ExitAlreadyRunning, lastHostFailure());
  }
  checkMemory();
  setQuitHandler([] { endNormally(); });
  // A page put away may never come back: the game as it stands is kept.
  setKeepHandler([] { autosaveGame(); });
  setUpSpeechKeys();
  startGraphics();
  loadPalette();
  copyMapsToWorkDir();
  setUpMouse();
  randomize();
  showTitleScreens();
  setGameWonHandler(forgetAutosave);
  startKeepingGame();
  mainLoop();
  endNormally();
}

void checkMemory() {
  noteStartHeap();
  const int32_t startFreeHeap = startHeap().totalFree;
  if (startFreeHeap >= MinimumFreeHeap) return;
  consoleClear();
  // The figure is in bytes although the text says kilobytes.
  endWithLines({fill(tr("Es stehen nur %1 KB Heap zur Verfügung, es werden aber mindestens") + "\a",
                     {std::to_string(startFreeHeap)}),
                tr("100000 KB an Heap-Speicher benötigt!"), "",
                tr("Entfernen Sie alle speicherresidenten Programme, oder benutzen Sie eine"),
                tr("Bootdiskette mit viel konventionellen Speicher. Es müßten 550 KB ausreichen!")},
               ExitTooLittleMemory,
               "the game's heap has " + std::to_string(startFreeHeap) + " bytes free, " +
                   std::to_string(MinimumFreeHeap) + " are needed");
}

namespace {

[[noreturn]] void temporyNotWritable(const std::string& cause) {
  endWithLines({tr("Im Verzeichnis TEMPORY darf nicht geschrieben werden.")}, ExitTemporyNotWritable, cause);
}

// The working copy is written beside its place and then put there in one step: a full disk or
// a kill half-way never leaves a half-written map.
void copyMap(const std::string& name) {
  TextFile source;
  if (!textOpenRead(source, "PIC\\" + name)) {
    // As good as not delivered: an old working copy must not stand in for it.
    reportProblem("the map PIC/" + name + " was skipped: " + lastHostFailure());
    if (fileAttributes("TEMPORY\\" + name) >= 0) removeFile("TEMPORY\\" + name);
    return;
  }
  // At least one line: an empty map yields a copy of one empty line.
  std::vector<std::string> lines = textReadLines(source);
  textClose(source);
  if (std::string cause = textReplace("TEMPORY\\" + name, lines); !cause.empty()) temporyNotWritable(cause);
}

}  // namespace

void copyMapsToWorkDir() {
  FindState search;
  std::string name;
  for (bool found = findFirst("PIC\\*.LAB", AttrArchive, search, name); found; found = findNext(search, name))
    copyMap(name);
}
