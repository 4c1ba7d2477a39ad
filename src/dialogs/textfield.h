// textfield.h -- a dialog's text field as the default game edits it: a text longer than the field
// scrolls, a text cursor moves through it, and a prefilled text is selected until it is edited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The characters a field holds, however few of them it shows: a whole DOS path fits.
constexpr std::size_t TextFieldCapacity = 255;

struct TextField {
  std::string text;
  std::size_t cursor;  // the text cursor stands before text[cursor]; text.size() at the end
  bool selected;       // the whole text: the next character replaces it, an erase empties it
  std::size_t first;   // the first character shown
  std::size_t room;    // how many character cells the field shows, the cursor's own at the end included
};

enum class FieldMove { Left, Right, Home, End };

// A field showing room cells, holding text (cut at the capacity), the cursor at its end. The
// end of a long text is shown, so a path shows its file's name.
TextField textFieldWith(const std::string& text, std::size_t room, bool selected);
// What the field shows: room characters at most from first on.
std::string shownText(const TextField& field);

// Each answers whether the field changed. A character is dropped when the field is full.
bool typeInto(TextField& field, char c);
// Backspace: the character before the cursor, or the selected text.
bool eraseBefore(TextField& field);
// Delete: the character at the cursor, or the selected text.
bool eraseAt(TextField& field);
// A move ends the selection; the cursor stays inside the text.
bool moveCursor(TextField& field, FieldMove move);

// Draws the field's text from (x, y), colour 48 on the field's 24, and its text cursor; a
// selected text in the field's colours the other way round.
void drawTextField(const TextField& field, int16_t x, int16_t y);
