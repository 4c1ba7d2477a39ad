// filedialog.h -- choosing a file on any drive and directory with the mouse.
#pragma once

#include <array>
#include <string>

#include "dialogs/dialogwindow.h"

struct FileDialog {
  DialogWindow box;  // the window, its background and how its loop stands
  std::string currentDir;
  std::array<std::string, 65> directories;  // 1..64
  std::array<std::string, 54> files;        // 1..53
  int directoryTop;                         // 1..60
  int fileTop;                              // 1..49
  std::string selection;
};
// What the dialog shows, as its last step left it; kept between openings.
const FileDialog& fileDialogState();
// Empty lists, no directory and no selection, as before the first opening.
void resetFileDialog();

// The chosen file's DOS path, empty when the window was closed without a choice. It opens in
// startFolder (a DOS path), or in the game directory when that is empty, and leaves the current
// directory at the game directory again.
std::string chooseFile(const std::string& startFolder);
void readDirectoryListing();
void drawFileDialog();
void drawFileRows();
void drawDirectoryRows();
void drawSelectionField();
void drawPathLine();
void enterDirectory(const std::string& name);
void stepDrive(bool next);
