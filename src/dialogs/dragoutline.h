// dragoutline.h -- moving a dialog window by its title bar with a white rubber-band outline.
#pragma once

#include <string>

#include "dialogs/background.h"

// fileDialogVariant: the cursor is shown while the old outline is gone, as the file dialog does.
void dragWindowOutline(ScreenRect& window, const std::string& fileName, SavedBackground& background,
                       bool fileDialogVariant);
