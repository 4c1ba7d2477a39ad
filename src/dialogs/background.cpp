// background.cpp -- pending.
#include "dialogs/background.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

const std::string MessageDialogBackgroundFile = {};
const std::string DriveDialogBackgroundFile = {};
const std::string FileDialogBackgroundFile = {};
void saveWindowBackground(const WindowRect& window, const std::string& fileName, SavedBackground& background) {}
void restoreWindowBackground(const WindowRect& window, const std::string& fileName, SavedBackground& background) {}
void dragWindowOutline(WindowRect& window, const std::string& fileName, SavedBackground& background, bool fileDialogVariant) {}
