// filedialog.h -- choosing a file on any drive and directory with the mouse.
#pragma once

#include <string>

#include "dialogs/filedialogdraw.h"

// What the dialog shows, as its last step left it; kept between openings.
const FileDialog& fileDialogState();
// Empty lists, no directory, no selection and no start folder, as before the first opening.
void resetFileDialog();
// The DOS path of the folder the next opening starts in; the game directory when empty.
void setFileDialogStart(const std::string& dosPath);

std::string chooseFile();
void readDirectoryListing();
void enterDirectory(const std::string& name);
void stepDrive(bool next);
