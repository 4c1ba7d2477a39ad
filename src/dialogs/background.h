// background.h -- the screen under a dialog window, kept in a file under TEMPORY while it is open.
#pragma once

#include <cstdint>
#include <string>

#include "screen/rect.h"

struct SavedBackground {
  uint16_t size;      // bytes of the saved block
  uint8_t* block;     // held only while keptInMemory
  bool keptInMemory;  // the file could not be created or written
};

// File names under gameDir() + "TEMPORY\".
extern const std::string MessageDialogBackgroundFile;  // "FENSTER.TMP"
extern const std::string DriveDialogBackgroundFile;    // "SFENSTER.TMP"
extern const std::string FileDialogBackgroundFile;     // "SEARCH.TMP"

// The screen under the window fits one heap block as it stands: a dialog that would not opens
// not at all, with a bell.
bool backgroundFitsHeap(const ScreenRect& window);
void saveWindowBackground(const ScreenRect& window, const std::string& fileName, SavedBackground& background);
void restoreWindowBackground(const ScreenRect& window, const std::string& fileName, SavedBackground& background);
