// panelinput.cpp -- clicks on the six side panels and the all-characters view.
#include "party/panelinput.h"

#include "labyrinth/view.h"
#include "lang/translate.h"
#include "party/inventory.h"
#include "party/panels.h"
#include "party/placewords.h"
#include "party/sheets.h"
#include "platform/input/keyboard.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/places.h"
#include "screen/spoken.h"

namespace {

// A loaded game had the view open: it opens at the next pass as if a portrait had been clicked.
bool viewRequested = false;
bool viewOpen{};
// A click outside the cells asked the open view to close; its loop ends at the end of the pass.
bool viewClosing{};

// A click area of the side panels: x ranges of the left and right column, y of the top row.
struct PanelArea {
  int leftX1, leftX2;
  int rightX1, rightX2;
  int y1, y2;
};

constexpr PanelArea Hand1Area = {80, 98, 619, 637, 71, 89};
constexpr PanelArea Hand2Area = {80, 98, 619, 637, 91, 109};
constexpr PanelArea NameArea = {2, 98, 541, 637, 111, 128};
// One pixel wider on the right than the hands and the name: the bars' frame reaches x 638.
constexpr PanelArea ValueBarsArea = {80, 98, 619, 638, 22, 69};
constexpr PanelArea PortraitArea = {0, 78, 539, 617, 20, 109};

bool buttonDown() { return mouseState().mouseButtons != 0; }

ScreenRect areaRect(const PanelArea& area, int number) {
  int dy = 110 * ((number - 1) / 2);
  bool left = (number - 1) % 2 == 0;
  return rectOf(left ? area.leftX1 : area.rightX1, area.y1 + dy, left ? area.leftX2 : area.rightX2, area.y2 + dy);
}

// A button is down and the cursor lies in the area of this character's column and row.
bool clickedIn(const PanelArea& area, int number) { return buttonDown() && mouseIn(areaRect(area, number)); }

// The panel's places for the focus and the pad's jumps: the portrait, the bars, the hands and
// the name box.
void notePanelPlaces(int number) {
  notePlace(
      areaRect(PortraitArea, number), [](const std::string&, int n, int, int) { return portraitWords(n); }, {}, number);
  notePlace(
      areaRect(ValueBarsArea, number), [](const std::string&, int n, int, int) { return valueBarsWords(n); }, {},
      number);
  notePlace(
      areaRect(Hand1Area, number), [](const std::string&, int n, int, int) { return handWords(n, 1); }, {}, number);
  notePlace(
      areaRect(Hand2Area, number), [](const std::string&, int n, int, int) { return handWords(n, 2); }, {}, number);
  notePlace(
      areaRect(NameArea, number), [](const std::string&, int n, int, int) { return nameBoxWords(n); }, {}, number);
}

void panelPass(bool& opened) {
  for (int n = 1; n <= 6; ++n) {
    notePanelPlaces(n);
    if (allCharactersViewOpen()) noteInventoryPlaces(n);
    if (clickedIn(Hand1Area, n)) handleHandClick(n, 1);
    if (clickedIn(Hand2Area, n)) handleHandClick(n, 2);
    if (clickedIn(NameArea, n)) renameCharacter(n);
    if (clickedIn(ValueBarsArea, n)) showCharacterValues(n);
    if (!viewOpen) {
      if (clickedIn(PortraitArea, n)) {
        openAllCharactersView();
        opened = true;
      }
    } else {
      if (clickedIn(PortraitArea, n))
        viewClosing = true;
      else if (buttonDown() && mouseState().mouseY >= 351)
        viewClosing = true;
      else if (buttonDown() && mouseState().mouseY <= 20)
        viewClosing = true;
    }
    if (viewOpen) {
      scanBackpackClicks();
      scanEquipmentClicks();
    }
  }
}

}  // namespace

bool allCharactersViewOpen() { return viewOpen; }

void requestAllCharactersView() { viewRequested = true; }

void resetPanelInput() {
  viewRequested = false;
  viewOpen = false;
  viewClosing = false;
}

void handlePartyPanel() {
  viewClosing = false;
  viewOpen = false;
  bool opened = false;
  if (viewRequested) {
    viewRequested = false;
    openAllCharactersView();
    opened = true;
  }
  do {
    panelPass(opened);
    pollMouse();
    // A key test, though no key means anything here: the focus takes Tab and Enter at every one,
    // so the keyboard reaches the view's cells; other keys wait for the main loop, as ever.
    if (viewOpen) keyPressed();
  } while (viewOpen && !viewClosing);
  if (!opened) return;
  // The log says only that the view opened; a player who cannot see it close hears it.
  sayShown(tr("Ansicht aller Charaktere geschlossen."));
  // The portraits carry the sheet texts; the labyrinth lies under the overlay.
  for (int n = 1; n <= 6; ++n) drawPortrait(n);
  redrawLabyrinth();
  // The closing click is used up here: still held, it would open the view again on a
  // portrait, press a command button below the view or, with the right button, end the game.
  waitForRelease();
}

void openAllCharactersView() {
  appendMessage(tr("Ansicht aller Charaktere angezeigt."));
  // Left off on purpose: the first inventory cell's picture puts the cursor back.
  hideCursor();
  setColour(96);
  setFill(48);
  drawBar(101, 21, 538, 349);
  drawLine(319, 21, 319, 349);
  drawLine(101, 130, 538, 130);
  drawLine(101, 240, 538, 240);
  setFill(56);
  for (int row = 0; row <= 2; ++row) {
    drawInventoryCell(row, 0);
    drawInventoryCell(row, 1);
  }
  {
    CursorHidden hidden;
    for (int n = 1; n <= 6; ++n) drawCharacterSheet(n);
  }
  viewOpen = true;
  waitForRelease();
}
