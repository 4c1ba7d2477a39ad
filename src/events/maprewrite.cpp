// maprewrite.cpp -- opening one square of the working copy through TEMPORY\LAB.TMP.
#include "events/maprewrite.h"

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "lang/translate.h"
#include "platform/files/hostfailure.h"
#include "platform/files/textfile.h"
#include "screen/cursor.h"
#include "screen/exitcodes.h"
#include "screen/fatal.h"

namespace {

const std::string TempCopy = "TEMPORY\\LAB.TMP";

uint32_t rewrites = 0;

[[noreturn]] void rewriteFailed(const std::string& message, const std::string& cause) {
  // The party's screen had the cursor on it; it goes back to the heap before the end.
  hideCursor();
  endWithLines({message}, ExitMapNotChanged, cause);
}

[[noreturn]] void mapNotChanged(const std::string& cause) {
  rewriteFailed(fill(tr("Die Datei %1.LAB konnte nicht geändert werden."), {currentMapName()}), cause);
}

}  // namespace

void openMapSquare(uint8_t row, uint8_t column) {
  // Relative to the current directory, unlike the mini-map's read through gameDir().
  const std::string workCopy = "TEMPORY\\" + currentMapName() + ".LAB";

  TextFile map;
  if (!textOpenRead(map, workCopy)) mapNotChanged(lastHostFailure());
  TextFile temp;
  if (!textCreate(temp, TempCopy))
    rewriteFailed(tr("Im Verzeichnis TEMPORY konnte die Datei LAB.TMP nicht angelegt werden."), lastHostFailure());
  temp.holdWriteErrors = true;
  textCopyLines(map, temp);
  textClose(temp);
  textClose(map);
  if (temp.writeError != 0)
    rewriteFailed(tr("Im Verzeichnis TEMPORY konnte die Datei LAB.TMP nicht angelegt werden."), lastHostFailure());

  if (!textOpenRead(temp, TempCopy))
    rewriteFailed(tr("Im Verzeichnis TEMPORY konnte die Datei LAB.TMP nicht gefunden werden."), lastHostFailure());
  // As many lines as LAB.TMP holds: a map of fewer than three lines does not grow.
  std::vector<std::string> lines = textReadLines(temp);
  textClose(temp);
  const char rowCharacter = static_cast<char>(48 + row);
  const std::size_t position = static_cast<std::size_t>(column) + 2;
  // The two header lines are never changed.
  for (std::size_t n = 2; n < lines.size(); ++n)
    if (!lines[n].empty() && lines[n][0] == rowCharacter && lines[n].size() >= position) lines[n][position - 1] = ' ';
  // The changed map takes the working copy's place in one step, so the working copy is always
  // either the old map or the new one, never half of it.
  if (std::string cause = textReplace(workCopy, lines); !cause.empty()) mapNotChanged(cause);
  ++rewrites;

  drawMiniMap();
  drawView();
}

uint32_t mapRewriteCount() { return rewrites; }
