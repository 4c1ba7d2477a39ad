// messagedialog.h -- the modal notice, question and text-input box.
#pragma once

#include <cstdint>
#include <string>

// DialogKind: a base for the buttons plus optional add-ons.
constexpr uint8_t DialogOk = 1;
constexpr uint8_t DialogOkCancel = 2;
constexpr uint8_t DialogYesNo = 3;
constexpr uint8_t DialogWithInput = 10;
constexpr uint8_t DialogWithSearch = 100;

// A dialogText ending in this character opens an input field filled with the rest.
constexpr char PrefillMarker = static_cast<char>(219);

// Loop states, kept in mouseState.mouseButtons while a dialog runs.
constexpr uint16_t DialogCancelled = 10;
constexpr uint16_t DialogConfirmed = 11;

struct WindowRect {
  int16_t x1, y1, x2, y2;
};

// Input and result text shared by all dialogs and their callers.
extern std::string dialogText;

bool dialogHasInput(uint8_t kind);
WindowRect layoutMessageDialog(const std::string& title, const std::string& text1, const std::string& text2,
                               uint8_t kind);
bool messageDialog(const std::string& title, const std::string& text1, const std::string& text2, uint8_t kind);
