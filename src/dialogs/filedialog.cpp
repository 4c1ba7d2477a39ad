// filedialog.cpp -- choosing a file on any drive and in any directory with the mouse.
#include "dialogs/filedialog.h"

#include <algorithm>

#include "dialogs/dialogbox.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/filedialogfaces.h"
#include "dialogs/windowframe.h"
#include "lang/translate.h"
#include "platform/files/dos.h"
#include "platform/files/dosfind.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"
#include "screen/spoken.h"
#include "screen/text.h"

namespace {

FileDialog fileDialog{};

constexpr std::size_t MaxDirectories = 64;
constexpr std::size_t MaxFiles = 53;
constexpr ScreenRect FileDialogWindow = {180, 148, 460, 351};

// A face placed relative to the window's top-left corner, on the screen.
ScreenRect placed(const ScreenRect& relative) {
  return relative.shifted(fileDialog.box.area.x1, fileDialog.box.area.y1);
}

// A face placed relative to the window's top-left corner, tested as a button.
bool clicked(const ScreenRect& relative, const std::string& label) { return buttonClicked(placed(relative), label); }

// The whole dialog drawn afresh, for the dialog loop.
void showFileDialog() { drawFileDialog(fileDialog); }

void redraw(void (*piece)(const FileDialog&)) {
  CursorHidden hidden;
  piece(fileDialog);
}

// Holds a scroll thumb while the button is down; each pixel of mouse travel moves the list
// top by `step` rows. The thumb's face is given as it lies with the list at its top.
void dragThumb(int& listTop, int limit, int step, const ScreenRect& thumb, void (*drawRows)(const FileDialog&)) {
  auto drawThumb = [&](bool pressed) {
    drawButtonFace(placed(thumb.shifted(0, step == 1 ? listTop : listTop / 2)), "", pressed);
  };
  int lastY = mouseState().mouseY;
  drawThumb(true);
  do {
    pollMouse();
    if (mouseState().mouseY != lastY) {
      listTop = std::clamp(listTop + step * (mouseState().mouseY - lastY), 1, limit);
      redraw(drawRows);
      drawThumb(true);
      lastY = mouseState().mouseY;
    }
  } while (mouseState().mouseButtons != 0 && !keyPressed());
  drawThumb(false);
}

void askForDrive() {
  // The question opens over two backgrounds still on disk, so it keeps its own in another file.
  // It has no search of its own: the file dialog is open already.
  DialogAnswer answer = runDialogBox(tr("Laufwerk ändern"), tr("Geben Sie den Laufwerksbuchstaben ein:"), "",
                                     DialogOkCancelInput, "", DriveDialogBackgroundFile, {});
  if (answer.confirmed && !answer.text.empty()) {
    if (changeDirectory(std::string(1, answer.text[0]) + ":")) {
      fileDialog.currentDir = currentDirectory();
      readDirectoryListing();
    }
  }
  drawFileDialog(fileDialog);
}

void handleClicks() {
  FileDialog& f = fileDialog;
  const ScreenRect& w = f.box.area;

  const std::string up(1, static_cast<char>(30));
  const std::string down(1, static_cast<char>(31));
  if (clicked(DriveUpFace, up)) stepDrive(false);
  if (clicked(DriveFace, f.currentDir.substr(0, 1) + ":")) askForDrive();
  if (clicked(DriveDownFace, down)) stepDrive(true);
  clicked(FilesLabelFace, tr("Dateien"));
  clicked(DirectoriesLabelFace, tr("Verzeichnisse"));

  if (clicked(FilesUpFace, up)) {
    if (f.fileTop > 1) f.fileTop = std::max(f.fileTop - 5, 1);
    redraw(drawFileRows);
  }
  // Down by one row, up by five: the two buttons are not symmetrical.
  if (clicked(FilesDownFace, down)) {
    if (f.fileTop < 49) f.fileTop = f.fileTop + 1;
    redraw(drawFileRows);
  }
  if (mouseIn(placed(FileThumbFace.shifted(0, f.fileTop))) && mouseState().mouseButtons != 0)
    dragThumb(f.fileTop, 49, 1, FileThumbFace, drawFileRows);
  for (int i = 0; i < 5; ++i) {
    const std::string& name = f.files[static_cast<std::size_t>(f.fileTop + i)];
    if (clicked(FileRowFace.shifted(0, RowSpacing * i), name)) {
      f.selection = name;
      redraw(drawSelectionField);
      sayShown(fill(tr("Auswahl: %1."), {name}));
    }
  }

  if (clicked(DirectoriesUpFace, up)) {
    if (f.directoryTop > 1) f.directoryTop = std::max(f.directoryTop - 5, 1);
    redraw(drawDirectoryRows);
  }
  if (clicked(DirectoriesDownFace, down)) {
    if (f.directoryTop < 59) f.directoryTop = std::min(f.directoryTop + 5, 59);
    redraw(drawDirectoryRows);
  }
  if (mouseIn(placed(DirectoryThumbFace.shifted(0, f.directoryTop / 2))) && mouseState().mouseButtons != 0)
    dragThumb(f.directoryTop, 60, 2, DirectoryThumbFace, drawDirectoryRows);
  for (int i = 0; i < 5; ++i) {
    std::string name = f.directories[static_cast<std::size_t>(f.directoryTop + i)];
    if (clicked(DirectoryRowFace.shifted(0, RowSpacing * i), name)) enterDirectory(name);
  }

  clicked(SelectionLabelFace, tr("Auswahl:"));
  clicked(SelectionFace, f.selection);
  if (clicked(OkFace, tr("OK"))) f.box.outcome = DialogOutcome::Confirmed;
  if (buttonClicked(windowCloseBox(w), "x")) f.box.outcome = DialogOutcome::Cancelled;
}

// The classic dialog is driven by the mouse alone: every key is read and dropped without a
// sound. In the default game Escape closes it, as its close box does.
bool handleKey(uint8_t code) {
  if (code != KeyEscape || settings.classic) return false;
  fileDialog.box.outcome = DialogOutcome::Cancelled;
  return true;
}

std::vector<DialogControl> controls() {
  const FileDialog& f = fileDialog;
  const std::string up(1, static_cast<char>(30));
  const std::string down(1, static_cast<char>(31));
  std::vector<DialogControl> list = {{placed(DriveUpFace), up},
                                     {placed(DriveFace), f.currentDir.substr(0, 1) + ":"},
                                     {placed(DriveDownFace), down},
                                     {placed(FilesUpFace), up}};
  for (int i = 0; i < 5; ++i)
    list.push_back({placed(FileRowFace.shifted(0, RowSpacing * i)), f.files[static_cast<std::size_t>(f.fileTop + i)],
                    DialogControlKind::Entry});
  list.push_back({placed(FilesDownFace), down});
  list.push_back({placed(DirectoriesUpFace), up});
  for (int i = 0; i < 5; ++i)
    list.push_back({placed(DirectoryRowFace.shifted(0, RowSpacing * i)),
                    f.directories[static_cast<std::size_t>(f.directoryTop + i)], DialogControlKind::Entry});
  list.push_back({placed(DirectoriesDownFace), down});
  list.push_back({placed(SelectionFace), f.selection, DialogControlKind::Field});
  list.push_back({placed(OkFace), tr("OK")});
  list.push_back({windowCloseBox(f.box.area), "x"});
  return list;
}

// The folder, its entries and the field, as the window shows them (the lists scrolled or not).
template <std::size_t N>
std::string entries(const std::array<std::string, N>& names) {
  std::string list;
  for (const std::string& name : names)
    if (!name.empty()) list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? tr("keine") : list;
}

void sayFileDialog() {
  const FileDialog& f = fileDialog;
  sayNext(
      fill(tr("Dateiauswahl. Verzeichnis %1. Dateien: %2. Verzeichnisse: %3. Auswahl: %4."),
           {f.currentDir, entries(f.files), entries(f.directories), f.selection.empty() ? tr("keine") : f.selection}));
}

}  // namespace

const FileDialog& fileDialogState() { return fileDialog; }

void resetFileDialog() { fileDialog = {}; }

void readDirectoryListing() {
  FileDialog& f = fileDialog;
  std::fill(f.directories.begin(), f.directories.end(), std::string());
  std::fill(f.files.begin(), f.files.end(), std::string());
  FindState search;
  std::string name;
  std::size_t count = 0;
  for (bool found = findFirst("*.*", AttrDirectory, search, name); found && count < MaxDirectories;
       found = findNext(search, name)) {
    int attributes = fileAttributes(name);
    if (attributes < 0 || !(attributes & AttrDirectory) || name.empty()) continue;
    // "." becomes the row that leads to the drive's root.
    f.directories[++count] = name == "." ? std::string("\\") : name;
  }
  count = 0;
  for (bool found = findFirst("*.*", AttrArchive, search, name); found && count < MaxFiles;
       found = findNext(search, name))
    f.files[++count] = name;
  f.fileTop = 1;
  f.directoryTop = 1;
  f.selection = f.files[1];
  f.currentDir = currentDirectory();
}

void enterDirectory(const std::string& name) {
  if (name.empty()) return;
  changeDirectory(name);
  readDirectoryListing();
  drawFileDialog(fileDialog);
  sayFileDialog();
}

void stepDrive(bool next) {
  char drive = fileDialog.currentDir.empty() ? 'C' : fileDialog.currentDir[0];
  if ((drive == 'A' && !next) || (drive == 'Z' && next)) return;
  auto target = static_cast<char>(next ? drive + 1 : drive - 1);
  if (!changeDirectory(std::string(1, target) + ":")) {
    changeDirectory(std::string(1, drive) + ":");
    return;
  }
  readDirectoryListing();
  drawFileDialog(fileDialog);
  sayFileDialog();
}

std::string chooseFile(const std::string& startFolder) {
  FileDialog& f = fileDialog;
  std::string result;
  f.currentDir = gameDir();
  f.box = dialogWindowAt(FileDialogWindow, FileDialogBackgroundFile, tr("Eine Datei suchen"), fileDialogTitleBar);
  f.box.cursorShownInDrag = true;
  f.box.keysQuiet = true;
  {
    DialogWindowScope scope(f.box);
    if (!scope.opened()) return result;
    // A folder the caller named is entered like any other, and left again below.
    if (!startFolder.empty()) changeDirectory(startFolder);
    readDirectoryListing();
    drawFileDialog(fileDialog);

    runDialogLoop(f.box, {showFileDialog, handleClicks, handleKey, controls, sayFileDialog});
    if (f.box.outcome == DialogOutcome::Confirmed) result = f.currentDir + "\\" + f.selection;
  }
  // Back to the start directory, so that the game's own files are found again.
  if (gameDir().size() >= 3) {
    changeDirectory(gameDir().substr(0, 1) + ":");
    changeDirectory("\\");
    changeDirectory(gameDir().substr(2, gameDir().size() - 3));
  }
  // The click that closed the dialog is used up: the dialog it opened from must not see it.
  useUpClick();
  return result;
}
