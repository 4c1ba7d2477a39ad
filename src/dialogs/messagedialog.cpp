// messagedialog.cpp -- pending.
#include "dialogs/messagedialog.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

std::string dialogText{};
bool dialogHasInput(uint8_t kind) { return {}; }
WindowRect layoutMessageDialog(const std::string& title, const std::string& text1, const std::string& text2, uint8_t kind) { return {}; }
bool messageDialog(const std::string& title, const std::string& text1, const std::string& text2, uint8_t kind) { return {}; }
