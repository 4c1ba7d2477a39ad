// filedialogfaces.h -- where the file dialog's faces lie, for its drawing and its clicks alike.
#pragma once

#include "screen/rect.h"

// Relative to the window's top-left corner. A list's rows lie 20 pixels apart; its thumb lies
// lower by the list's top row (the files) or half of it (the directories).
constexpr ScreenRect MinimiseFace{2, 2, 21, 21};
constexpr ScreenRect DriveUpFace{2, 22, 21, 41};
constexpr ScreenRect DriveFace{22, 22, 45, 41};
constexpr ScreenRect DriveDownFace{46, 22, 65, 41};
constexpr ScreenRect FilesLabelFace{2, 42, 126, 61};
constexpr ScreenRect FilesUpFace{2, 62, 21, 81};
constexpr ScreenRect FileRowFace{22, 62, 126, 81};
constexpr ScreenRect FileTrackFace{2, 82, 21, 141};
constexpr ScreenRect FileThumbFace{2, 82, 21, 92};
constexpr ScreenRect FilesDownFace{2, 142, 21, 161};
constexpr ScreenRect ListGapFace{127, 42, 153, 161};
constexpr ScreenRect DirectoriesLabelFace{154, 42, 278, 61};
constexpr ScreenRect DirectoryRowFace{154, 62, 258, 81};
constexpr ScreenRect DirectoriesUpFace{259, 62, 278, 81};
constexpr ScreenRect DirectoryTrackFace{259, 82, 278, 141};
constexpr ScreenRect DirectoryThumbFace{259, 82, 278, 111};
constexpr ScreenRect DirectoriesDownFace{259, 142, 278, 161};
constexpr ScreenRect PathFace{2, 162, 278, 181};
constexpr ScreenRect SelectionLabelFace{2, 182, 72, 202};
constexpr ScreenRect SelectionFace{73, 182, 177, 202};
constexpr ScreenRect OkFace{178, 182, 278, 202};
constexpr int RowSpacing = 20;

// The faces that hold to the window's right edge, on the screen.
constexpr ScreenRect fileDialogTitleBar(const ScreenRect& w) {
  return rectOf(w.x1 + 22, w.y1 + 2, w.x2 - 22, w.y1 + 21);
}
constexpr ScreenRect fileDialogDriveBar(const ScreenRect& w) {
  return rectOf(w.x1 + 66, w.y1 + 22, w.x2 - 2, w.y1 + 41);
}
