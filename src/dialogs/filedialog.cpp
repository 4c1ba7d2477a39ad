// filedialog.cpp -- choosing a file on any drive and in any directory with the mouse.
#include "dialogs/filedialog.h"

#include <algorithm>

#include "dialogs/dragoutline.h"
#include "dialogs/messagedialog.h"
#include "lang/translate.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/heap.h"
#include "platform/keyboard.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"
#include "screen/text.h"

namespace {

FileDialog fileDialog{};
// The DOS path of the folder the next opening starts in; the game directory when empty.
std::string fileDialogStart{};

constexpr std::size_t MaxDirectories = 64;
constexpr std::size_t MaxFiles = 53;
constexpr ScreenRect FileDialogWindow = {180, 148, 460, 351};

// The open dialog's loop; the file dialog never opens inside itself.
DialogOutcome outcome = DialogOutcome::Open;

bool mouseInside(int x1, int y1, int x2, int y2) { return mouseIn(rectOf(x1, y1, x2, y2)); }

// A face relative to the window's top-left corner, tested as a button.
bool clicked(int dx1, int dy1, int dx2, int dy2, const std::string& label) {
  const ScreenRect& w = fileDialog.window;
  return buttonClicked(at(w.x1 + dx1), at(w.y1 + dy1), at(w.x1 + dx2), at(w.y1 + dy2), label);
}

void redraw(void (*piece)()) {
  CursorHidden hidden;
  piece();
}

void dragFileDialog() {
  FileDialog& f = fileDialog;
  drawButtonFace(at(f.window.x1 + 22), at(f.window.y1 + 2), at(f.window.x2 - 22), at(f.window.y1 + 21),
                 tr("Eine Datei suchen"), true);
  dragWindowOutline(f.window, FileDialogBackgroundFile, f.background, true);
  hideCursor();
  saveWindowBackground(f.window, FileDialogBackgroundFile, f.background);
  showCursor();
  drawFileDialog();
}

// Holds a scroll thumb while the button is down; each pixel of mouse travel moves the list
// top by `step` rows.
void dragThumb(int& listTop, int limit, int step, int dx1, int dx2, int thumbTop, int thumbBottom, void (*drawRows)()) {
  auto thumbOffset = [&] { return step == 1 ? listTop : listTop / 2; };
  auto drawThumb = [&](bool pressed) {
    const ScreenRect& w = fileDialog.window;
    drawButtonFace(at(w.x1 + dx1), at(w.y1 + thumbTop + thumbOffset()), at(w.x1 + dx2),
                   at(w.y1 + thumbBottom + thumbOffset()), "", pressed);
  };
  int lastY = mouseState.mouseY;
  drawThumb(true);
  do {
    pollMouse();
    if (mouseState.mouseY != lastY) {
      listTop = std::clamp(listTop + step * (mouseState.mouseY - lastY), 1, limit);
      redraw(drawRows);
      drawThumb(true);
      lastY = mouseState.mouseY;
    }
  } while (mouseState.mouseButtons != 0 && !keyPressed());
  drawThumb(false);
}

void askForDrive() {
  // The question opens over two backgrounds still on disk, so it keeps its own in another file.
  DialogAnswer answer = askForText(tr("Laufwerk ändern"), tr("Geben Sie den Laufwerksbuchstaben ein:"), "",
                                   DialogOkCancelInput, "", DriveDialogBackgroundFile);
  if (answer.confirmed && !answer.text.empty()) {
    if (changeDirectory(std::string(1, answer.text[0]) + ":")) {
      fileDialog.currentDir = currentDirectory();
      readDirectoryListing();
    }
  }
  drawFileDialog();
}

void runPass() {
  FileDialog& f = fileDialog;
  pollMouse();
  if (keyPressed()) readKey();  // the dialog is driven by the mouse alone
  const ScreenRect& w = f.window;
  if (mouseInside(w.x1 + 22, w.y1 + 2, w.x2 - 22, w.y1 + 21) && mouseState.mouseButtons != 0) dragFileDialog();

  const std::string up(1, static_cast<char>(30));
  const std::string down(1, static_cast<char>(31));
  if (clicked(2, 22, 21, 41, up)) stepDrive(false);
  if (clicked(22, 22, 45, 41, f.currentDir.substr(0, 1) + ":")) askForDrive();
  if (clicked(46, 22, 65, 41, down)) stepDrive(true);
  clicked(2, 42, 126, 61, tr("Dateien"));
  clicked(154, 42, 278, 61, tr("Verzeichnisse"));

  if (clicked(2, 62, 21, 81, up)) {
    if (f.fileTop > 1) f.fileTop = std::max(f.fileTop - 5, 1);
    redraw(drawFileRows);
  }
  // Down by one row, up by five: the two buttons are not symmetrical.
  if (clicked(2, 142, 21, 161, down)) {
    if (f.fileTop < 49) f.fileTop = f.fileTop + 1;
    redraw(drawFileRows);
  }
  if (mouseInside(w.x1 + 2, w.y1 + 82 + f.fileTop, w.x1 + 21, w.y1 + 92 + f.fileTop) && mouseState.mouseButtons != 0)
    dragThumb(f.fileTop, 49, 1, 2, 21, 82, 92, drawFileRows);
  for (int i = 0; i < 5; ++i) {
    const std::string& name = f.files[static_cast<std::size_t>(f.fileTop + i)];
    if (clicked(22, 62 + 20 * i, 126, 81 + 20 * i, name)) {
      f.selection = name;
      redraw(drawSelectionField);
    }
  }

  if (clicked(259, 62, 278, 81, up)) {
    if (f.directoryTop > 1) f.directoryTop = std::max(f.directoryTop - 5, 1);
    redraw(drawDirectoryRows);
  }
  if (clicked(259, 142, 278, 161, down)) {
    if (f.directoryTop < 59) f.directoryTop = std::min(f.directoryTop + 5, 59);
    redraw(drawDirectoryRows);
  }
  int t = f.directoryTop / 2;
  if (mouseInside(w.x1 + 259, w.y1 + 82 + t, w.x1 + 278, w.y1 + 111 + t) && mouseState.mouseButtons != 0)
    dragThumb(f.directoryTop, 60, 2, 259, 278, 82, 111, drawDirectoryRows);
  for (int i = 0; i < 5; ++i) {
    std::string name = f.directories[static_cast<std::size_t>(f.directoryTop + i)];
    if (clicked(154, 62 + 20 * i, 258, 81 + 20 * i, name)) enterDirectory(name);
  }

  clicked(2, 182, 72, 202, tr("Auswahl:"));
  clicked(73, 182, 177, 202, f.selection);
  if (clicked(178, 182, 278, 202, tr("OK"))) outcome = DialogOutcome::Confirmed;
  if (buttonClicked(at(w.x2 - 21), at(w.y1 + 2), at(w.x2 - 2), at(w.y1 + 21), "x")) outcome = DialogOutcome::Cancelled;
}

}  // namespace

const FileDialog& fileDialogState() { return fileDialog; }

void resetFileDialog() {
  fileDialog = {};
  fileDialogStart.clear();
}

void setFileDialogStart(const std::string& dosPath) { fileDialogStart = dosPath; }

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
  drawFileDialog();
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
  drawFileDialog();
}

std::string chooseFile() {
  FileDialog& f = fileDialog;
  std::string result;
  f.currentDir = gameDir();
  f.window = FileDialogWindow;
  if (!backgroundFitsHeap(f.window)) {
    ringBell();
    return result;
  }
  hideCursor();
  saveWindowBackground(f.window, FileDialogBackgroundFile, f.background);
  showCursor();
  // A folder the caller named is entered like any other, and left again below.
  if (!fileDialogStart.empty()) changeDirectory(fileDialogStart);
  readDirectoryListing();
  drawFileDialog();

  outcome = DialogOutcome::Open;
  do {
    runPass();
  } while (outcome == DialogOutcome::Open);

  if (outcome == DialogOutcome::Confirmed) result = f.currentDir + "\\" + f.selection;
  hideCursor();
  restoreWindowBackground(f.window, FileDialogBackgroundFile, f.background);
  showCursor();
  // Back to the start directory, so that the game's own files are found again.
  if (gameDir().size() >= 3) {
    changeDirectory(gameDir().substr(0, 1) + ":");
    changeDirectory("\\");
    changeDirectory(gameDir().substr(2, gameDir().size() - 3));
  }
  // The click that closed the dialog is used up: the dialog it opened from must not see it.
  mouseState.mouseButtons = 0;
  return result;
}
