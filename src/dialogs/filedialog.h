// filedialog.h -- choosing a file on any drive and directory with the mouse.
#pragma once

#include <array>
#include <string>

#include "dialogs/background.h"

struct FileDialog {
  ScreenRect window;
  std::string currentDir;
  std::array<std::string, 65> directories;  // 1..64
  std::array<std::string, 54> files;        // 1..53
  int directoryTop;                         // 1..60
  int fileTop;                              // 1..49
  std::string selection;
  SavedBackground background;
};
// What the dialog shows, as its last step left it; kept between openings.
const FileDialog& fileDialogState();
// Empty lists, no directory, no selection and no start folder, as before the first opening.
void resetFileDialog();
// The DOS path of the folder the next opening starts in; the game directory when empty.
void setFileDialogStart(const std::string& dosPath);

std::string chooseFile();
void readDirectoryListing();
void drawFileDialog();
void drawFileRows();
void drawDirectoryRows();
void drawSelectionField();
void drawPathLine();
void enterDirectory(const std::string& name);
void stepDrive(bool next);
