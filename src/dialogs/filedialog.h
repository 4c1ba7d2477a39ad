// filedialog.h -- choosing a file on any drive and directory with the mouse.
#pragma once

#include <string>

#include "dialogs/filedialogdraw.h"

// What the dialog shows, as its last step left it; kept between openings.
const FileDialog& fileDialogState();
// Empty lists, no directory and no selection, as before the first opening.
void resetFileDialog();

// The chosen file's DOS path, empty when the window was closed without a choice. It opens in
// startFolder (a DOS path), or in the game directory when that is empty, and leaves the current
// directory at the game directory again.
std::string chooseFile(const std::string& startFolder);
void readDirectoryListing();
void enterDirectory(const std::string& name);
void stepDrive(bool next);
