// filedialogdraw.h -- what the file-selection dialog shows, and its faces drawn from it.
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

// The whole dialog, or one of its parts drawn afresh.
void drawFileDialog(const FileDialog& fileDialog);
void drawFileRows(const FileDialog& fileDialog);
void drawDirectoryRows(const FileDialog& fileDialog);
void drawSelectionField(const FileDialog& fileDialog);
void drawPathLine(const FileDialog& fileDialog);
