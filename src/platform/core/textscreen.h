// textscreen.h -- the 80x25 text screen the console writes into, and what the display shows.
#pragma once

#include <cstdint>
#include <string>

// The text screen: 80x25 cells of code page 437 holding what the console wrote, as a text
// mode shows it. Bell characters sound and are not written; CR, LF and backspace move the
// cursor; a full line wraps and the last line scrolls.
constexpr int TextColumns = 80;
constexpr int TextRows = 25;
void textScreenReset();
void textScreenWrite(const std::string& cp437Text);
void textScreenLineEnd();
void textScreenClear();
std::string textScreenRow(int row);  // TextColumns characters

// What the display shows: the graphics screen while the mode is on, the text screen (80x25
// cells of 8x16 pixels, centred) after it was closed. The version changes with every change
// of either and at every switch between them.
struct DacColour;
struct DisplayFrame {
  const uint8_t* pixels;  // ScreenWidth * ScreenHeight palette indexes
  const DacColour* dac;   // 256 entries
  uint32_t version;
  bool textScreen;  // the text screen, which records no drawn areas: it is sent whole
};
DisplayFrame displayFrame();
