// maprewrite.cpp -- opening one square of the working copy through TEMPORY\LAB.TMP.
#include "events/maprewrite.h"

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "lang/translate.h"
#include "platform/files/dosfiles.h"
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

// The new map beside the working copy is thrown away; the working copy stays as it was.
[[noreturn]] void newMapFailed(const std::string& newMap) {
  std::string cause = lastHostFailure();
  removeFile(newMap);
  mapNotChanged(cause);
}

}  // namespace

void openMapSquare(uint8_t row, uint8_t column) {
  // Relative to the current directory, unlike the mini-map's read through gameDir().
  const std::string workCopy = "TEMPORY\\" + currentMapName() + ".LAB";
  const std::string newMap = "TEMPORY\\" + currentMapName() + ".$$$";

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

  // The changed map is written as a new file and only then put in the working copy's place, so
  // the working copy is always either the old map or the new one, never half of it.
  if (!textCreate(map, newMap)) mapNotChanged(lastHostFailure());
  map.holdWriteErrors = true;
  if (!textOpenRead(temp, TempCopy)) {
    std::string cause = lastHostFailure();
    textClose(map);
    removeFile(newMap);
    rewriteFailed(tr("Im Verzeichnis TEMPORY konnte die Datei LAB.TMP nicht gefunden werden."), cause);
  }
  const char rowCharacter = static_cast<char>(48 + row);
  const std::size_t position = static_cast<std::size_t>(column) + 2;
  // As many lines as LAB.TMP holds: a map of fewer than three lines does not grow.
  textCopyLines(temp, map, [&](int lineNumber, std::string& line) {
    // The two header lines are never changed.
    if (lineNumber >= 2 && !line.empty() && line[0] == rowCharacter && line.size() >= position)
      line[position - 1] = ' ';
  });
  textClose(map);
  textClose(temp);
  if (map.writeError != 0 || !replaceFile(newMap, workCopy)) newMapFailed(newMap);
  ++rewrites;

  drawMiniMap();
  drawView();
}

uint32_t mapRewriteCount() { return rewrites; }
