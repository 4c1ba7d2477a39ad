// filedialogdraw.cpp -- the faces of the file-selection dialog: frame, drive selector, both lists, path.
#include "dialogs/filedialog.h"
#include "dialogs/filedialogfaces.h"
#include "dialogs/windowframe.h"
#include "lang/translate.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/text.h"

namespace {

const std::string UpArrow(1, static_cast<char>(30));
const std::string DownArrow(1, static_cast<char>(31));

// A face placed relative to the window's top-left corner.
void face(const ScreenRect& relative, const std::string& label, bool pressed = false) {
  const FileDialog& fileDialog = fileDialogState();
  const ScreenRect& w = fileDialog.box.area;
  drawButtonFace(relative.shifted(w.x1, w.y1), label, pressed);
}

}  // namespace

void drawFileDialog() {
  const FileDialog& fileDialog = fileDialogState();
  const ScreenRect& w = fileDialog.box.area;
  CursorHidden hidden;
  drawWindowFrame(w);
  face(MinimiseFace, "-");
  drawButtonFace(windowCloseBox(w), "x", false);
  drawButtonFace(fileDialogTitleBar(w), tr("Eine Datei suchen"), false);
  face(DriveUpFace, UpArrow);
  face(DriveFace, fileDialog.currentDir.substr(0, 1) + ":");
  face(DriveDownFace, DownArrow);
  drawButtonFace(fileDialogDriveBar(w), "", true);
  face(FilesLabelFace, tr("Dateien"));
  face(FilesUpFace, UpArrow);
  drawFileRows();
  face(FilesDownFace, DownArrow);
  face(ListGapFace, "", true);
  face(DirectoriesLabelFace, tr("Verzeichnisse"));
  face(DirectoriesUpFace, UpArrow);
  drawDirectoryRows();
  face(DirectoriesDownFace, DownArrow);
  face(SelectionLabelFace, tr("Auswahl:"));
  face(OkFace, tr("OK"));
  drawSelectionField();
  drawPathLine();
}

void drawFileRows() {
  const FileDialog& fileDialog = fileDialogState();
  for (int i = 0; i < 5; ++i)
    face(FileRowFace.shifted(0, RowSpacing * i), fileDialog.files[static_cast<std::size_t>(fileDialog.fileTop + i)]);
  face(FileTrackFace, "", true);
  face(FileThumbFace.shifted(0, fileDialog.fileTop), "");
}

void drawDirectoryRows() {
  const FileDialog& fileDialog = fileDialogState();
  for (int i = 0; i < 5; ++i)
    face(DirectoryRowFace.shifted(0, RowSpacing * i),
         fileDialog.directories[static_cast<std::size_t>(fileDialog.directoryTop + i)]);
  face(DirectoryTrackFace, "", true);
  face(DirectoryThumbFace.shifted(0, fileDialog.directoryTop / 2), "");
}

void drawSelectionField() { face(SelectionFace, fileDialogState().selection); }

void drawPathLine() {
  const FileDialog& fileDialog = fileDialogState();
  const ScreenRect& w = fileDialog.box.area;
  face(PathFace, "", true);
  CursorHidden hidden;
  setColour(89);
  moveTo(at(w.x1 + 8), at(w.y1 + 166));
  // A long path is cut at the window's right edge.
  for (char c : fileDialog.currentDir) {
    if (textX() + 8 > w.x2) break;
    outText(std::string(1, c));
  }
}
