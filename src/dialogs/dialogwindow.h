// dialogwindow.h -- what every dialog window shares: the screen it covers kept and given back,
// the drag by its title bar, and the loop that asks the window what to do.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/background.h"
#include "screen/rect.h"

// How a dialog's loop stands; each open dialog keeps its own.
enum class DialogOutcome : uint8_t { Open, Confirmed, Cancelled };

// One window on the screen and the state of its loop; a nested window has a record of its own.
struct DialogWindow {
  ScreenRect area;
  std::string backgroundFile;  // under TEMPORY, the screen under the window while it is open
  SavedBackground background;
  std::string title;                               // the title bar's label
  ScreenRect (*titleBar)(const ScreenRect& area);  // where the handle of a drag lies
  bool cursorShownInDrag;                          // the file dialog shows the cursor while its old outline is gone
  bool keysQuiet;  // a key the window does not use is dropped without the refusal's tone
  DialogOutcome outcome;
};

// A record for a window at area, open and not yet on the screen.
DialogWindow dialogWindowAt(const ScreenRect& area, const std::string& backgroundFile, const std::string& title,
                            ScreenRect (*titleBar)(const ScreenRect& area));

// Something the player can press in a window, where it lies on the screen, and what it is.
enum class DialogControlKind : uint8_t { Button, Field, Entry, Setting };
struct DialogControl {
  ScreenRect area;
  std::string label;
  DialogControlKind kind = DialogControlKind::Button;
};

// What a window is told to do by the loop. draw paints the whole window where it stands (the
// cursor is off); clicks tests this pass's mouse after the drag; key takes a key read and
// answers false when the window has no use for it; controls lists what can be pressed; say,
// where there is one, tells the speech what the window shows as it opens.
struct DialogActions {
  std::function<void()> draw;
  std::function<void()> clicks;
  std::function<bool(uint8_t code)> key;
  std::function<std::vector<DialogControl>()> controls;
  std::function<void()> say;
};

// The screen under the window, kept from the scope's start to its end. When the block does not
// fit the heap the bell rings, nothing is kept and opened() is false: the window must not open.
// A scope left by the end of the program puts nothing back, as the cursor's scope does.
class DialogWindowScope {
 public:
  explicit DialogWindowScope(DialogWindow& window);
  ~DialogWindowScope();
  DialogWindowScope(const DialogWindowScope&) = delete;
  DialogWindowScope& operator=(const DialogWindowScope&) = delete;
  bool opened() const { return isOpen; }

 private:
  DialogWindow& window;
  bool isOpen;
  int endingAtStart;
};

// The title bar held: the outline follows the mouse, and the window is drawn at its new place.
void dragDialogWindow(DialogWindow& window, const DialogActions& actions);
// Passes until the window's outcome is no longer Open: the mouse polled, a drag of the title
// bar, the window's clicks, then one key (also after a click that closed the window).
void runDialogLoop(DialogWindow& window, const DialogActions& actions);
