// inventory.cpp -- moving items between the mouse cursor, hands, backpacks and equipment.
#include "party/inventory.h"

#include "party/placewords.h"
#include "screen/places.h"

#include <string>

#include "dialogs/messagedialog.h"
#include "lang/translate.h"
#include "party/catalogue.h"
#include "party/panels.h"
#include "party/party.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/pictures.h"
#include "screen/text.h"

namespace {

// Moves items by exchanging what the mouse cursor carries with what lies in a hand, a backpack
// cell or an equipment slot. The scans find the clicked cell and pass it to its click handler,
// which gives exchangeItem a setter for that place, waits for the button's release and redraws the
// cell. The carried item has no variable here: it is read back from the cursor's picture name.
// Item 0 means empty, in a place as on the cursor. The six characters lie in a grid of two columns
// and three rows, from which the screen coordinates are worked out.
enum class Exchange { Nothing, Done, Refused };

// Real equipment slots count from 1, so 0 is free to mean that no fit is tested.
constexpr int AnySlot = 0;

// Cell geometry of the all-characters view: column c and row r of character n.
int cellColumn(int number) { return (number - 1) % 2; }
// Characters count from 1, columns and rows from 0: character 4 has column 3 % 2 = 1 and row 3 / 2
// = 1.
int cellRow(int number) { return (number - 1) / 2; }

void refuse(uint8_t item) {
  ringBell();
  messageDialog(tr("Oops"), fill(tr("%1 können Sie dort nicht plazieren!"), {itemName(item)}), "", DialogOk);
}

// The one exchange rule for every place: held is what lies there, put lays an item there.
// afterCursor runs right after the carried item changed, before the log line, so that the
// hands show the new state while it sounds.
template <typename Put, typename AfterCursor>
Exchange exchangeItem(uint8_t held, Put put, int slot, AfterCursor afterCursor) {
  uint8_t carried = itemFromPictureName(cursorItem());
  // An empty cursor on an empty place changes nothing, and the handlers then return without
  // waiting or drawing.
  if (held == 0 && carried == 0) return Exchange::Nothing;
  if (carried == 0) {
    put(uint8_t{0});
    setCursorItem(held);
    afterCursor();
    appendMessage(fill(tr("%1 aufgenommen."), {itemName(held)}));
    return Exchange::Done;
  }
  // Tested before put, so a refusal leaves both the place and the cursor as they were. Taking an
  // item up has already returned above and needs no fit.
  if (slot != AnySlot && !fitsEquipmentSlot(carried, slot)) {
    refuse(carried);
    return Exchange::Refused;
  }
  // held is a copy, so it still names the old item after put has overwritten the place. If it is
  // 0, the cursor ends up empty.
  put(carried);
  setCursorItem(held);
  afterCursor();
  if (held == 0)
    appendMessage(fill(tr("%1 abgelegt."), {itemName(carried)}));
  else
    appendMessage(fill(tr("%1 getauscht zu %2"), {itemName(carried), itemName(held)}));
  return Exchange::Done;
}

// c and r count from 0, the cell's row and column from 1. For character 4, row 2, column 3: x =
// 219 + 82 + 60 = 361 and y = 110 + 2 + 40 = 152.
int16_t backpackX(int c, int column) { return static_cast<int16_t>(219 * c + 82 + 20 * column); }
int16_t backpackY(int r, int row) { return static_cast<int16_t>(110 * r + 2 + 20 * row); }
int16_t slotX(int c) { return static_cast<int16_t>(219 * c + 292); }
int16_t slotY(int r, int slot) { return static_cast<int16_t>(110 * r + 3 + 25 * slot); }

void drawBackpackBox(int c, int r, int row, int column) {
  drawBar3d(backpackX(c, column), backpackY(r, row), backpackX(c, column) + 18, backpackY(r, row) + 18);
}

void drawSlotBox(int c, int r, int slot) { drawBar3d(slotX(c), slotY(r, slot), slotX(c) + 18, slotY(r, slot) + 18); }

void drawBackpackItem(int c, int r, int row, int column, uint8_t item) {
  if (item != 0) drawPofPicture(backpackX(c, column) + 3, backpackY(r, row) + 2, itemPictureName(item), PictureNormal);
}

void drawSlotItem(int c, int r, int slot, uint8_t item) {
  if (item != 0) drawPofPicture(slotX(c) + 2, slotY(r, slot) + 2, itemPictureName(item), PictureNormal);
}

}  // namespace

// The picture name set here is also the record of what is carried: exchangeItem turns it back into
// an item number.
void setCursorItem(uint8_t item) {
  setCursorPicture(itemPictureName(item));
  redrawCursor();
}

void handleHandClick(int number, int hand) {
  auto put = [number, hand](uint8_t item) { setHandItem(number, hand, item); };
  // The hands are redrawn through the callback, before the log line; backpack and equipment
  // handlers pass an empty one and redraw after the release.
  if (exchangeItem(handItem(number, hand), put, AnySlot, [number] { drawHandSlots(number); }) == Exchange::Nothing)
    return;
  waitForRelease();
}

void noteInventoryPlaces(int number) {
  int c = cellColumn(number), r = cellRow(number);
  // These rectangles must match the ones the two scans test, including the backpack's shift of one
  // pixel, or a jump could land where a click does nothing.
  for (int w = 1; w <= 2; ++w)
    for (int k = 1; k <= 7; ++k)
      notePlace(rectOf(backpackX(c, k) + 1, backpackY(r, w), backpackX(c, k) + 19, backpackY(r, w) + 18),
                backpackWords(number, w, k));
  for (int s = 1; s <= 4; ++s)
    notePlace(rectOf(slotX(c), slotY(r, s), slotX(c) + 18, slotY(r, s) + 18), slotWords(number, s));
}

void scanBackpackClicks() {
  if (mouseState().mouseButtons == 0) return;
  for (int n = 1; n <= 6; ++n) {
    int c = cellColumn(n), r = cellRow(n);
    for (int k = 1; k <= 7; ++k) {
      for (int w = 1; w <= 2; ++w) {
        // The click area lies one pixel right of the drawn box.
        int x1 = backpackX(c, k) + 1;
        if (mouseIn(rectOf(x1, backpackY(r, w), x1 + 18, backpackY(r, w) + 18))) handleBackpackClick(n, w, k);
      }
    }
  }
}

void scanEquipmentClicks() {
  if (mouseState().mouseButtons == 0) return;
  for (int n = 1; n <= 6; ++n) {
    int c = cellColumn(n), r = cellRow(n);
    for (int s = 1; s <= 4; ++s) {
      if (mouseIn(rectOf(slotX(c), slotY(r, s), slotX(c) + 18, slotY(r, s) + 18))) {
        handleEquipmentClick(n, s);
        // One call handles at most one slot.
        return;
      }
    }
  }
}

void handleBackpackClick(int number, int row, int column) {
  auto put = [number, row, column](uint8_t item) { setBackpackItem(number, row, column, item); };
  if (exchangeItem(backpackItem(number, row, column), put, AnySlot, [] {}) == Exchange::Nothing) return;
  // A button still held at the next scan would exchange the item straight back.
  waitForRelease();
  int c = cellColumn(number), r = cellRow(number);
  CursorHidden hidden;
  setColour(96);
  setFill(56);
  // The box goes first, over the old picture; the item is then read again from the backpack, so
  // the cell shows what is stored, or stays bare for 0.
  drawBackpackBox(c, r, row, column);
  drawBackpackItem(c, r, row, column, backpackItem(number, row, column));
}

void handleEquipmentClick(int number, int slot) {
  auto put = [number, slot](uint8_t item) { setEquipmentItem(number, slot, item); };
  // Passing the real slot turns on the fit test, which the hands and the backpack skip with
  // AnySlot.
  Exchange result = exchangeItem(equipmentItem(number, slot), put, slot, [] {});
  if (result == Exchange::Nothing) return;
  // Only a completed exchange alters the equipment, so a refusal needs no recount, though it still
  // waits for the release and redraws the slot.
  if (result == Exchange::Done) updateProtection(number);
  waitForRelease();
  int c = cellColumn(number), r = cellRow(number);
  CursorHidden hidden;
  setColour(96);
  setFill(56);
  drawSlotBox(c, r, slot);
  drawSlotItem(c, r, slot, equipmentItem(number, slot));
}

// The range test matters for slot 0: an item that belongs in no slot also has slot 0 and would
// otherwise match it.
bool fitsEquipmentSlot(uint8_t item, int slot) { return slot >= 1 && slot <= 4 && equipmentSlotOf(item) == slot; }

void updateProtection(int number) {
  int c = cellColumn(number), r = cellRow(number);
  hideCursor();
  SmallText small;
  // Recounted before the drawing, so that the number printed below is the new one; the bar first
  // wipes the old digits.
  recountProtection(number);
  setColour(96);
  setFill(48);
  int16_t x = static_cast<int16_t>(219 * c + 182);
  int16_t y = static_cast<int16_t>(110 * r + 95);
  drawBar(x, y, x + 46, y + 6);
  drawText(x, y, tr("STZ ") + std::to_string(character(number).protection));
  // Left off on purpose: the caller's next drawing puts the cursor back.
}

// Takes the grid position from 0, not a character number. It sets neither colour nor fill, so the
// caller must choose both beforehand, as openAllCharactersView does.
void drawInventoryCell(int row, int column) {
  int c = column, r = row;
  drawTisPicture(rectOf(219 * c + 251, 110 * r + 28, 219 * c + 283, 110 * r + 120), "invman");
  CursorHidden hidden;
  for (int s = 1; s <= 4; ++s) {
    // Halfway down the slot's box, which starts at 3 + 25 * s and is 18 high; the line ends at
    // 291, one pixel short of the box at 292.
    int16_t y = static_cast<int16_t>(110 * r + 12 + 25 * s);
    drawLine(static_cast<int16_t>(219 * c + 268), y, static_cast<int16_t>(219 * c + 291), y);
    drawSlotBox(c, r, s);
  }
  for (int k = 1; k <= 7; ++k) {
    drawBackpackBox(c, r, 1, k);
    drawBackpackBox(c, r, 2, k);
  }
  SmallText small;
  // The three faces of the cell in its top-left corner, each 12 rows below the one before.
  const ScreenRect face = rectOf(219 * c + 102, 110 * r + 69, 219 * c + 179, 110 * r + 79);
  drawButtonFace(face, tr("Benutzen"), false);
  drawButtonFace(face.shifted(0, 12), tr("Prüfen"), false);
  drawButtonFace(face.shifted(0, 24), tr("Wegwerfen"), false);
}

// Draws pictures only, so the boxes must already be there, and a cell that has become empty is not
// cleared. Places count from 1 but the arrays from 0: row 2, column 7 is backpack[1][6].
void drawInventoryItems(int number) {
  int c = cellColumn(number), r = cellRow(number);
  const Character& member = character(number);
  for (int k = 1; k <= 7; ++k) {
    drawBackpackItem(c, r, 1, k, member.backpack[0][k - 1]);
    drawBackpackItem(c, r, 2, k, member.backpack[1][k - 1]);
  }
  for (int s = 1; s <= 4; ++s) drawSlotItem(c, r, s, member.equipment[s - 1]);
}
