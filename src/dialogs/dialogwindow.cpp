// dialogwindow.cpp -- what every dialog window shares: the screen it covers kept and given back,
// the drag by its title bar, and the loop that asks the window what to do.
#include "dialogs/dialogwindow.h"

#include <exception>

#include "dialogs/dragoutline.h"
#include "lang/translate.h"
#include "platform/input/keyboard.h"
#include "screen/cursor.h"
#include "screen/places.h"
#include "screen/text.h"
#include "screen/video.h"

namespace {

// A control as the focus says it: a button by its label, the close box and the scroll arrows by
// what they do, a field by what it holds so far.
// Made only when said: the window lists its controls at every pass of its loop.
std::string wordsOf(const std::string& label, int kind, int, int) {
  switch (static_cast<DialogControlKind>(kind)) {
    case DialogControlKind::Field:
      return fill(tr("Eingabefeld, %1"), {label});
    case DialogControlKind::Entry:
      return label.empty() ? tr("leer") : label;
    case DialogControlKind::Setting:
      return label;
    case DialogControlKind::Button:
      break;
  }
  if (label == "x") return buttonWords(tr("Schließen"));
  if (label == std::string(1, static_cast<char>(30))) return buttonWords(tr("hoch"));
  if (label == std::string(1, static_cast<char>(31))) return buttonWords(tr("runter"));
  return buttonWords(label);
}

std::vector<ListedPlace> placesOf(const std::vector<DialogControl>& controls) {
  std::vector<ListedPlace> list;
  list.reserve(controls.size());
  for (const DialogControl& c : controls)
    list.push_back({c.area, c.label, c.kind == DialogControlKind::Field, &wordsOf, static_cast<int>(c.kind)});
  return list;
}

// Where every key a window has no use for ends.
void refuseKey(const DialogWindow& window) {
  if (!window.keysQuiet) playTone(500, 30);
}

}  // namespace

DialogWindow dialogWindowAt(const ScreenRect& area, const std::string& backgroundFile, const std::string& title,
                            ScreenRect (*titleBar)(const ScreenRect& area)) {
  return {area, backgroundFile, {}, title, titleBar, false, false, DialogOutcome::Open};
}

DialogWindowScope::DialogWindowScope(DialogWindow& w)
    : window(w), isOpen(backgroundFitsHeap(w.area)), endingAtStart(std::uncaught_exceptions()) {
  if (!isOpen) {
    ringBell();
    return;
  }
  CursorHidden hidden;
  saveWindowBackground(window.area, window.backgroundFile, window.background);
}

DialogWindowScope::~DialogWindowScope() {
  if (!isOpen || std::uncaught_exceptions() != endingAtStart) return;
  CursorHidden hidden;
  restoreWindowBackground(window.area, window.backgroundFile, window.background);
}

void dragDialogWindow(DialogWindow& window, const DialogActions& actions) {
  drawButtonFace(window.titleBar(window.area), window.title, true);
  dragWindowOutline(window.area, window.backgroundFile, window.background, window.cursorShownInDrag);
  CursorHidden hidden;
  saveWindowBackground(window.area, window.backgroundFile, window.background);
  actions.draw();
}

void runDialogLoop(DialogWindow& window, const DialogActions& actions) {
  PlacesListed listed;
  // Every dialog is said once, as it opens; a drag or a redraw says nothing again.
  if (actions.say) actions.say();
  while (window.outcome == DialogOutcome::Open) {
    listPlaces(placesOf(actions.controls()));
    pollMouse();
    if (mouseIn(window.titleBar(window.area)) && mouseState().mouseButtons != 0) dragDialogWindow(window, actions);
    actions.clicks();
    if (keyPressed()) {
      const uint8_t code = readKey();
      if (!actions.key(code)) refuseKey(window);
    }
  }
}
