// messagedialog.h -- the modal notice, question and text-input box.
#pragma once

#include <cstdint>
#include <string>

#include "screen/rect.h"

// A dialog's kind: the button set plus the add-ons, as a sum. Only the sums named here
// draw buttons; any other kind has none and ends by keyboard or the close box alone.
constexpr uint8_t DialogOk = 1;
constexpr uint8_t DialogOkCancel = 2;
constexpr uint8_t DialogYesNo = 3;
constexpr uint8_t DialogWithInput = 10;
constexpr uint8_t DialogWithSearch = 100;

constexpr uint8_t DialogOkInput = DialogOk + DialogWithInput;
constexpr uint8_t DialogOkCancelInput = DialogOkCancel + DialogWithInput;
constexpr uint8_t DialogYesNoInput = DialogYesNo + DialogWithInput;
// The "Suche" button fills the field from the file dialog; it replaces the centre OK.
constexpr uint8_t DialogOkCancelInputSearch = DialogOkCancelInput + DialogWithSearch;
constexpr uint8_t DialogYesNoInputSearch = DialogYesNoInput + DialogWithSearch;

// A dialogText ending in this character opens an input field filled with the rest.
constexpr char PrefillMarker = static_cast<char>(219);

// How a dialog's loop stands; each open dialog keeps its own.
enum class DialogOutcome : uint8_t { Open, Confirmed, Cancelled };

// What a dialog with a field gives back: whether it was confirmed, and the text then in the field.
struct DialogAnswer {
  bool confirmed;
  std::string text;
};

// The text a dialog with a field starts from (when it ends in PrefillMarker) and the
// field's text after a confirmed close; emptied by every dialog that closes.
extern std::string dialogText;

bool dialogHasInput(uint8_t kind);
ScreenRect layoutMessageDialog(const std::string& title, const std::string& text1, const std::string& text2,
                               uint8_t kind);
// The screen under the window is kept in backgroundFile under TEMPORY while it is open.
bool messageDialog(const std::string& title, const std::string& text1, const std::string& text2, uint8_t kind,
                   const std::string& backgroundFile);
bool messageDialog(const std::string& title, const std::string& text1, const std::string& text2, uint8_t kind);
// A dialog with a field; its text comes back with the answer.
DialogAnswer askForText(const std::string& title, const std::string& text1, const std::string& text2, uint8_t kind,
                        const std::string& backgroundFile);
