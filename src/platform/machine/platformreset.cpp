// platformreset.cpp -- the reset of the whole core: every subsystem back to its start-up state.
#include "platform/core/platformreset.h"

#include "platform/core/console.h"
#include "platform/core/dos.h"
#include "platform/core/doslisting.h"
#include "platform/core/failure.h"
#include "platform/core/focus.h"
#include "platform/core/gamelock.h"
#include "platform/core/gamepad.h"
#include "platform/core/graphics.h"
#include "platform/core/heap.h"
#include "platform/core/hostfailure.h"
#include "platform/core/hostpoll.h"
#include "platform/core/keyinput.h"
#include "platform/core/machine.h"
#include "platform/core/mouseinput.h"
#include "platform/core/pointer.h"
#include "platform/core/shownfolders.h"
#include "platform/core/speech.h"
#include "platform/core/textscreen.h"
#include "platform/files/filecache.h"

// Runs the resets one after another on the calling thread; whatever a caller sets up in these
// subsystems has to come after this call.
void platformReset(uint32_t heapSize) {
  graphicsReset();
  dosReset();
  dosListingReset();
  shownFoldersReset();
  gameLockReset();
  // Every block taken earlier is void from here. The size is rounded down to a multiple of 8: 1003
  // gives an arena of 1000 bytes.
  heapReset(heapSize);
  keyInputReset();
  hostPollReset();
  mouseInputReset();
  gamepadReset();
  focusReset();
  textScreenReset();
  hostFailureReset();
  // Switches message boxes off too, so setMessageBoxes belongs after the reset.
  failureReset();
  consoleReset();
  // Forgets a refused picture, so the host may be offered one again.
  pointerReset();
  speechReset();
  setFileCacheLimit(DefaultFileCacheLimit);
  fileCacheClear();
  // Drops a pending quit request and both handlers; the random state returns to 0, so draws repeat
  // until randomize.
  machineReset();
}
