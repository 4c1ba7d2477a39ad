// filedialog.cpp -- pending.
#include "dialogs/filedialog.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

FileDialog fileDialog{};
std::string chooseFile() { return {}; }
void readDirectoryListing() {}
void drawFileDialog() {}
void drawFileRows() {}
void drawDirectoryRows() {}
void drawSelectionField() {}
void drawPathLine() {}
void enterDirectory(const std::string& name) {}
void stepDrive(bool next) {}
