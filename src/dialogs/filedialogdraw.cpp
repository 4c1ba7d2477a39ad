// filedialogdraw.cpp -- the faces of the file-selection dialog: frame, drive selector, both lists, path.
#include "dialogs/filedialogdraw.h"

#include "dialogs/filedialogfaces.h"
#include "dialogs/windowframe.h"
#include "lang/translate.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/text.h"

namespace {

// Paints the file dialog from a FileDialog it only reads, so the state must be up to date before a
// call. drawFileDialog lays down the frame, then the faces over it, using the same four part
// functions that can each redraw one piece alone. Every position is derived from box.area, so the
// picture follows the window.
const std::string UpArrow(1, static_cast<char>(30));
const std::string DownArrow(1, static_cast<char>(31));

// A face placed relative to the window's top-left corner.
void face(const FileDialog& fileDialog, const ScreenRect& relative, const std::string& label, bool pressed = false) {
  const ScreenRect& w = fileDialog.box.area;
  drawButtonFace(relative.shifted(w.x1, w.y1), label, pressed);
}

}  // namespace

void drawFileDialog(const FileDialog& fileDialog) {
  const ScreenRect& w = fileDialog.box.area;
  CursorHidden hidden;
  drawWindowFrame(w);
  face(fileDialog, MinimiseFace, "-");
  // The close box, title bar and drive bar are already in screen coordinates, so they bypass
  // face(), which would add the window's corner again.
  drawButtonFace(windowCloseBox(w), "x", false);
  drawButtonFace(fileDialogTitleBar(w), tr("Eine Datei suchen"), false);
  face(fileDialog, DriveUpFace, UpArrow);
  // An empty currentDir gives just ":", since substr(0, 1) of an empty string is valid.
  face(fileDialog, DriveFace, fileDialog.currentDir.substr(0, 1) + ":");
  face(fileDialog, DriveDownFace, DownArrow);
  drawButtonFace(fileDialogDriveBar(w), "", true);
  face(fileDialog, FilesLabelFace, tr("Dateien"));
  face(fileDialog, FilesUpFace, UpArrow);
  drawFileRows(fileDialog);
  face(fileDialog, FilesDownFace, DownArrow);
  face(fileDialog, ListGapFace, "", true);
  face(fileDialog, DirectoriesLabelFace, tr("Verzeichnisse"));
  face(fileDialog, DirectoriesUpFace, UpArrow);
  drawDirectoryRows(fileDialog);
  face(fileDialog, DirectoriesDownFace, DownArrow);
  face(fileDialog, SelectionLabelFace, tr("Auswahl:"));
  face(fileDialog, OkFace, tr("OK"));
  drawSelectionField(fileDialog);
  drawPathLine(fileDialog);
}

void drawFileRows(const FileDialog& fileDialog) {
  // Five rows from fileTop: at its highest, 49, they show entries 49 to 53, the last in the array.
  for (int i = 0; i < 5; ++i)
    face(fileDialog, FileRowFace.shifted(0, RowSpacing * i),
         fileDialog.files[static_cast<std::size_t>(fileDialog.fileTop + i)]);
  face(fileDialog, FileTrackFace, "", true);
  // Drawn after the track, which would cover it. At fileTop 49 it spans 131 to 141, ending level
  // with the track.
  face(fileDialog, FileThumbFace.shifted(0, fileDialog.fileTop), "");
}

void drawDirectoryRows(const FileDialog& fileDialog) {
  for (int i = 0; i < 5; ++i)
    face(fileDialog, DirectoryRowFace.shifted(0, RowSpacing * i),
         fileDialog.directories[static_cast<std::size_t>(fileDialog.directoryTop + i)]);
  face(fileDialog, DirectoryTrackFace, "", true);
  // Halved because the top row reaches 60: 60 / 2 moves the thumb to 112 to 141, the track's end.
  face(fileDialog, DirectoryThumbFace.shifted(0, fileDialog.directoryTop / 2), "");
}

void drawSelectionField(const FileDialog& fileDialog) { face(fileDialog, SelectionFace, fileDialog.selection); }

void drawPathLine(const FileDialog& fileDialog) {
  const ScreenRect& w = fileDialog.box.area;
  face(fileDialog, PathFace, "", true);
  CursorHidden hidden;
  setColour(89);
  moveTo(at(w.x1 + 8), at(w.y1 + 166));
  // A long path is cut at the window's right edge.
  for (char c : fileDialog.currentDir) {
    if (textX() + 8 > w.x2) break;
    outText(std::string(1, c));
  }
}
