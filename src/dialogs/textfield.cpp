// textfield.cpp -- a dialog's text field as the default game edits it: a text longer than the
// field scrolls, a text cursor moves through it, and a prefilled text is selected until it is edited.
#include "dialogs/textfield.h"

#include <algorithm>

#include "platform/video/graphics.h"
#include "screen/rect.h"
#include "screen/text.h"

namespace {

// The shown part follows the cursor: it never leaves the field's cells.
void keepCursorShown(TextField& f) {
  if (f.room == 0) return;
  if (f.cursor < f.first) f.first = f.cursor;
  if (f.cursor >= f.first + f.room) f.first = f.cursor - f.room + 1;
  // No empty cells stand before the end while text is hidden at the start.
  const std::size_t cells = f.text.size() + 1;
  if (f.first > 0 && cells - f.first < f.room) f.first = cells > f.room ? cells - f.room : 0;
}

bool eraseSelection(TextField& f) {
  if (!f.selected) return false;
  const bool hadText = !f.text.empty();
  f.text.clear();
  f.cursor = 0;
  f.first = 0;
  f.selected = false;
  return hadText;
}

}  // namespace

TextField textFieldWith(const std::string& text, std::size_t room, bool selected) {
  TextField f{text.substr(0, TextFieldCapacity), 0, selected && !text.empty(), 0, room};
  f.cursor = f.text.size();
  keepCursorShown(f);
  return f;
}

std::string shownText(const TextField& f) { return f.text.substr(std::min(f.first, f.text.size()), f.room); }

bool typeInto(TextField& f, char c) {
  const bool replaced = eraseSelection(f);
  if (f.text.size() >= TextFieldCapacity) return replaced;
  f.text.insert(f.cursor, 1, c);
  ++f.cursor;
  keepCursorShown(f);
  return true;
}

bool eraseBefore(TextField& f) {
  if (f.selected) return eraseSelection(f);
  if (f.cursor == 0) return false;
  f.text.erase(--f.cursor, 1);
  keepCursorShown(f);
  return true;
}

bool eraseAt(TextField& f) {
  if (f.selected) return eraseSelection(f);
  if (f.cursor >= f.text.size()) return false;
  f.text.erase(f.cursor, 1);
  keepCursorShown(f);
  return true;
}

bool moveCursor(TextField& f, FieldMove move) {
  const std::size_t before = f.cursor;
  const bool wasSelected = f.selected;
  f.selected = false;
  switch (move) {
    case FieldMove::Left:
      if (f.cursor > 0) --f.cursor;
      break;
    case FieldMove::Right:
      if (f.cursor < f.text.size()) ++f.cursor;
      break;
    case FieldMove::Home:
      f.cursor = 0;
      break;
    case FieldMove::End:
      f.cursor = f.text.size();
      break;
  }
  keepCursorShown(f);
  return wasSelected || f.cursor != before;
}

void drawTextField(const TextField& f, int16_t x, int16_t y) {
  const std::string shown = shownText(f);
  const int width = 8 * static_cast<int>(shown.size());
  if (f.selected) {
    setFill(48);
    drawBar(at(x - 1), at(y - 1), at(x + width - 1), at(y + 8));
    setColour(24);
    drawText(x, y, shown);
    return;
  }
  setColour(48);
  drawText(x, y, shown);
  // A bar of one pixel just before the character it stands before.
  const int cursorX = x + 8 * static_cast<int>(f.cursor - f.first) - 1;
  setFill(48);
  drawBar(at(cursorX), at(y - 1), at(cursorX), at(y + 8));
}
