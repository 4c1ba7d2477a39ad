// messagedialog.cpp -- the modal notice, question and text-input box, its search in the file dialog.
#include "dialogs/messagedialog.h"

#include "dialogs/dialogbox.h"
#include "dialogs/filedialog.h"

// Both functions end in runDialogBox, which also receives chooseFile and searchFolder for its file
// search; messageDialog goes through askForText and keeps only whether the answer was confirmed.
DialogAnswer askForText(const std::string& title, const std::string& text1, const std::string& text2, DialogKind kind,
                        const std::string& startText, const std::string& backgroundFile,
                        const std::string& searchFolder) {
  return runDialogBox(title, text1, text2, kind, startText, backgroundFile, {chooseFile, searchFolder});
}

bool messageDialog(const std::string& title, const std::string& text1, const std::string& text2, DialogKind kind,
                   const std::string& backgroundFile) {
  // The start text is empty, and searchFolder falls back to its empty default.
  return askForText(title, text1, text2, kind, {}, backgroundFile).confirmed;
}
