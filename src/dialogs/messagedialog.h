// messagedialog.h -- the modal notice, question and text-input box, its search in the file dialog.
#pragma once

#include <string>

#include "dialogs/background.h"
#include "dialogs/dialogbox.h"

// True when confirmed. A carriage return in a text starts a line. The screen under the window
// is kept in backgroundFile under TEMPORY while it is open.
bool messageDialog(const std::string& title, const std::string& text1, const std::string& text2, DialogKind kind,
                   const std::string& backgroundFile = MessageDialogBackgroundFile);
// A dialog whose field starts with as much of startText as fits. Its "Suche", when the kind has
// one, opens the file selection in searchFolder (a DOS path; the game directory when empty).
DialogAnswer askForText(const std::string& title, const std::string& text1, const std::string& text2, DialogKind kind,
                        const std::string& startText, const std::string& backgroundFile = MessageDialogBackgroundFile,
                        const std::string& searchFolder = {});
