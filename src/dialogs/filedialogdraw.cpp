// filedialogdraw.cpp -- the faces of the file-selection dialog: frame, drive selector, both lists, path.
#include "dialogs/filedialog.h"
#include "dialogs/windowframe.h"
#include "lang/translate.h"
#include "platform/graphics.h"
#include "screen/cursor.h"
#include "screen/text.h"

namespace {

const std::string UpArrow(1, static_cast<char>(30));
const std::string DownArrow(1, static_cast<char>(31));

// A face relative to the window's top-left corner.
void face(int dx1, int dy1, int dx2, int dy2, const std::string& label, bool pressed = false) {
  const FileDialog& fileDialog = fileDialogState();
  const ScreenRect& w = fileDialog.window;
  drawButtonFace(at(w.x1 + dx1), at(w.y1 + dy1), at(w.x1 + dx2), at(w.y1 + dy2), label, pressed);
}

}  // namespace

void drawFileDialog() {
  const FileDialog& fileDialog = fileDialogState();
  const ScreenRect& w = fileDialog.window;
  hideCursor();
  drawWindowFrame(w);
  face(2, 2, 21, 21, "-");
  drawButtonFace(at(w.x2 - 21), at(w.y1 + 2), at(w.x2 - 2), at(w.y1 + 21), "x", false);
  drawButtonFace(at(w.x1 + 22), at(w.y1 + 2), at(w.x2 - 22), at(w.y1 + 21), tr("Eine Datei suchen"), false);
  face(2, 22, 21, 41, UpArrow);
  face(22, 22, 45, 41, fileDialog.currentDir.substr(0, 1) + ":");
  face(46, 22, 65, 41, DownArrow);
  drawButtonFace(at(w.x1 + 66), at(w.y1 + 22), at(w.x2 - 2), at(w.y1 + 41), "", true);
  face(2, 42, 126, 61, tr("Dateien"));
  face(2, 62, 21, 81, UpArrow);
  drawFileRows();
  face(2, 142, 21, 161, DownArrow);
  face(127, 42, 153, 161, "", true);
  face(154, 42, 278, 61, tr("Verzeichnisse"));
  face(259, 62, 278, 81, UpArrow);
  drawDirectoryRows();
  face(259, 142, 278, 161, DownArrow);
  face(2, 182, 72, 202, tr("Auswahl:"));
  face(178, 182, 278, 202, tr("OK"));
  drawSelectionField();
  drawPathLine();
  showCursor();
}

void drawFileRows() {
  const FileDialog& fileDialog = fileDialogState();
  for (int i = 0; i < 5; ++i)
    face(22, 62 + 20 * i, 126, 81 + 20 * i, fileDialog.files[static_cast<std::size_t>(fileDialog.fileTop + i)]);
  face(2, 82, 21, 141, "", true);
  face(2, 82 + fileDialog.fileTop, 21, 92 + fileDialog.fileTop, "");
}

void drawDirectoryRows() {
  const FileDialog& fileDialog = fileDialogState();
  for (int i = 0; i < 5; ++i)
    face(154, 62 + 20 * i, 258, 81 + 20 * i,
         fileDialog.directories[static_cast<std::size_t>(fileDialog.directoryTop + i)]);
  face(259, 82, 278, 141, "", true);
  int t = fileDialog.directoryTop / 2;
  face(259, 82 + t, 278, 111 + t, "");
}

void drawSelectionField() { face(73, 182, 177, 202, fileDialogState().selection); }

void drawPathLine() {
  const FileDialog& fileDialog = fileDialogState();
  const ScreenRect& w = fileDialog.window;
  face(2, 162, 278, 181, "", true);
  hideCursor();
  setColour(89);
  moveTo(at(w.x1 + 8), at(w.y1 + 166));
  // A long path is cut at the window's right edge.
  for (char c : fileDialog.currentDir) {
    if (textX() + 8 > w.x2) break;
    outText(std::string(1, c));
  }
  showCursor();
}
