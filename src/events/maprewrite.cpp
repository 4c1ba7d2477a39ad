// maprewrite.cpp -- opening one square of the working copy through TEMPORY\LAB.TMP.
#include "events/maprewrite.h"

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "screen/video.h"

namespace {

const std::string TempCopy = "TEMPORY\\LAB.TMP";

[[noreturn]] void rewriteFailed(const std::string& message) {
  closeScreen();
  consoleWrite(message);
  consoleLineEnd();
  endProgram(0);
}

[[noreturn]] void mapNotChanged() {
  rewriteFailed("Die Datei "_cp + currentMapName + ".LAB konnte nicht geändert werden."_cp);
}

}  // namespace

void openMapSquare(uint8_t row, uint8_t column) {
  // Relative to the current directory, unlike the mini-map's read through gameDir.
  const std::string workCopy = "TEMPORY\\" + currentMapName + ".LAB";

  TextFile map;
  if (!textOpenRead(map, workCopy)) mapNotChanged();
  TextFile temp;
  if (!textCreate(temp, TempCopy))
    rewriteFailed("Im Verzeichnis TEMPORY konnte die Datei LAB.TMP nicht angelegt werden."_cp);
  do {
    textWriteLine(temp, textReadLine(map));
  } while (!textEof(map));
  textClose(temp);
  textClose(map);

  // The old map is safe in LAB.TMP before the working copy is emptied.
  if (!textCreate(map, workCopy)) mapNotChanged();
  if (!textOpenRead(temp, TempCopy))
    rewriteFailed("Im Verzeichnis TEMPORY konnte die Datei LAB.TMP nicht gefunden werden."_cp);
  for (int header = 0; header < 2; ++header) textWriteLine(map, textReadLine(temp));
  const char rowCharacter = static_cast<char>(48 + row);
  const std::size_t position = static_cast<std::size_t>(column) + 2;
  do {
    std::string line = textReadLine(temp);
    if (!line.empty() && line[0] == rowCharacter && line.size() >= position) line[position - 1] = ' ';
    textWriteLine(map, line);
  } while (!textEof(temp));
  textClose(map);
  textClose(temp);

  drawMiniMap();
  drawView();
}
