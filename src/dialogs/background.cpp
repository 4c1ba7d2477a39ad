// background.cpp -- the screen under a dialog window, kept in a file in TEMPORY while the window is open.
#include "dialogs/background.h"

#include <algorithm>

#include "platform/files/blockfile.h"
#include "platform/files/dosfiles.h"
#include "platform/files/hostfile.h"
#include "platform/machine/failure.h"
#include "platform/machine/heap.h"
#include "platform/machine/machine.h"
#include "platform/video/graphics.h"
#include "screen/gamefiles.h"

const std::string MessageDialogBackgroundFile = "FENSTER.TMP";
const std::string DriveDialogBackgroundFile = "SFENSTER.TMP";
const std::string FileDialogBackgroundFile = "SEARCH.TMP";

bool backgroundFitsHeap(const ScreenRect& window) {
  uint32_t size = imageSize(window.x1, window.y1, window.x2, window.y2);
  return size != 0 && size <= 65300 && size <= static_cast<uint32_t>(std::max(heapLargestFree(), int32_t{0}));
}

void saveWindowBackground(const ScreenRect& window, const std::string& fileName, SavedBackground& background) {
  // Only the visible part is saved; the window itself keeps its corners.
  int16_t x1 = window.x1 < 0 ? int16_t{0} : window.x1;
  int16_t y1 = window.y1;
  int16_t x2 = window.x2 > 639 ? int16_t{639} : window.x2;
  int16_t y2 = window.y2 > 479 ? int16_t{479} : window.y2;
  background.keptInMemory = false;
  background.size = static_cast<uint16_t>(imageSize(x1, y1, x2, y2));
  background.block = heapTake(background.size);
  saveImage(x1, y1, x2, y2, background.block);

  BlockFile file;
  if (!blockCreate(file, temporyPath(fileName))) {
    // A write-protected or missing TEMPORY costs memory, not the dialog.
    background.keptInMemory = true;
    return;
  }
  file.holdWriteErrors = true;
  blockWrite(file, background.block, background.size);
  blockClose(file);
  if (file.writeError != 0) {
    // A full disk is no worse than a missing TEMPORY: no half file stays, the block stays here.
    removeFile(temporyPath(fileName));
    background.keptInMemory = true;
    return;
  }
  heapGive(background.block, background.size);
  background.block = nullptr;
}

void restoreWindowBackground(const ScreenRect& window, const std::string& fileName, SavedBackground& background) {
  int16_t x1 = window.x1 < 0 ? int16_t{0} : window.x1;
  if (!background.keptInMemory) {
    BlockFile file;
    // The opening is not tested: reading a file that did not open stops the program.
    blockOpen(file, temporyPath(fileName));
    background.block = heapTake(background.size);
    if (blockRead(file, background.block, background.size) != background.size)
      runtimeError(ErrorDiskRead, "disk read error", fileDosPath(file), 0);
    blockClose(file);
  }
  putImage(x1, window.y1, background.block, background.size);
  heapGive(background.block, background.size);
  background.block = nullptr;
}
