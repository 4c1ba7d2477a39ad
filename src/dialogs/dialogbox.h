// dialogbox.h -- the modal notice, question and text-input box, told what its search button does.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/dialogwindow.h"
#include "screen/rect.h"

// The buttons along a dialog's foot; a dialog without any ends by keyboard or the close box.
enum class DialogButtons : uint8_t { None, Ok, OkCancel, YesNo };

struct DialogKind {
  DialogButtons buttons;
  bool withInput;   // a text field above the buttons
  bool withSearch;  // with a field: a "Suche" button in the centre fills it from the file dialog

  constexpr bool operator==(const DialogKind&) const = default;
};

constexpr DialogKind DialogOk{DialogButtons::Ok, false, false};
constexpr DialogKind DialogOkCancel{DialogButtons::OkCancel, false, false};
constexpr DialogKind DialogYesNo{DialogButtons::YesNo, false, false};
constexpr DialogKind DialogOkCancelInput{DialogButtons::OkCancel, true, false};
constexpr DialogKind DialogOkCancelInputSearch{DialogButtons::OkCancel, true, true};

// The kinds by their numbers: 1, 2 or 3 for the buttons (OK; OK and Abbrechen; Ja and Nein),
// 10 more for a field, 100 more again for the search button beside a pair of buttons. Any other
// number is a dialog with neither buttons nor a field.
constexpr DialogKind dialogKindNumbered(int number) {
  const int buttons = number % 10;
  const int addOns = number / 10;
  const bool named = buttons >= 1 && buttons <= 3 && (addOns == 0 || addOns == 1 || (addOns == 11 && buttons != 1));
  if (!named) return {DialogButtons::None, false, false};
  return {static_cast<DialogButtons>(buttons), addOns != 0, addOns == 11};
}

// What a dialog with a field gives back: whether it was confirmed, and the field's text then
// (empty when it was not, or when the dialog had no field).
struct DialogAnswer {
  bool confirmed;
  std::string text;
};

ScreenRect layoutMessageDialog(const std::string& title, const std::string& text1, const std::string& text2,
                               DialogKind kind);
// What the "Suche" button runs: a choice of a file that starts in startFolder (a DOS path; the
// game directory when empty). Its answer fills the field; an empty one leaves the field as it was.
struct SearchAction {
  std::string (*choose)(const std::string& startFolder);
  std::string startFolder;
};

// True when confirmed. A carriage return in a text starts a line. The screen under the window
// is kept in backgroundFile under TEMPORY while it is open. The field starts with as much of
// startText as fits. A kind with a search button shows it only when there is a search to run.
DialogAnswer runDialogBox(const std::string& title, const std::string& text1, const std::string& text2, DialogKind kind,
                          const std::string& startText, const std::string& backgroundFile, const SearchAction& search);
