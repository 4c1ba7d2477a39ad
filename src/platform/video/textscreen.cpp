// textscreen.cpp -- the 80x25 text screen the console writes into, as the window shows it after graphics.
#include <cstring>

#include "platform/backend.h"
#include "platform/core/focus.h"
#include "platform/core/keyinput.h"
#include "platform/core/textscreen.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "platform/machine/machine.h"
#include "platform/speech/speech.h"
#include "platform/video/font8x8.h"
#include "platform/video/graphics.h"
#include "platform/video/textscreen.h"

namespace {

constexpr int CellWidth = 8;
constexpr int CellHeight = 16;  // the 8x8 glyphs with every row doubled, as a text mode draws them
constexpr int PictureTop = (ScreenHeight - TextRows * CellHeight) / 2;
constexpr uint8_t Black = 0;
constexpr uint8_t Grey = 7;  // the text screen's normal attribute: light grey on black
constexpr char Bell = 7;
constexpr char Backspace = 8;
constexpr char LineFeed = 10;
constexpr char CarriageReturn = 13;

struct TextScreenState {
  uint8_t cells[TextRows][TextColumns];        // code page 437, a space where nothing was written
  int row, column;                             // the cursor
  uint8_t pixels[ScreenWidth * ScreenHeight];  // the picture of the cells, drawn when asked for
  DacColour dac[256];                          // black and grey
  uint32_t version;                            // bumped at every change of the cells
  uint32_t drawnVersion;                       // version the picture shows
};

TextScreenState text;

void scrollUp() {
  std::memmove(text.cells[0], text.cells[1], sizeof text.cells - sizeof text.cells[0]);
  std::memset(text.cells[TextRows - 1], ' ', TextColumns);
  text.row = TextRows - 1;
}

void newLine() {
  if (++text.row == TextRows) scrollUp();
}

void put(char c) {
  switch (c) {
    case Bell:
      return;
    case Backspace:
      if (text.column > 0) --text.column;
      return;
    case LineFeed:
      newLine();
      return;
    case CarriageReturn:
      text.column = 0;
      return;
    default:
      text.cells[text.row][text.column] = static_cast<uint8_t>(c);
      if (++text.column == TextColumns) {
        text.column = 0;
        newLine();
      }
  }
}

void drawPicture() {
  std::memset(text.pixels, Black, sizeof text.pixels);
  for (int r = 0; r < TextRows; ++r) {
    for (int c = 0; c < TextColumns; ++c) {
      const uint8_t* glyph = fontGlyph(text.cells[r][c]);
      for (int y = 0; y < CellHeight; ++y) {
        uint8_t* out = text.pixels + (PictureTop + r * CellHeight + y) * ScreenWidth + c * CellWidth;
        for (int x = 0; x < CellWidth; ++x)
          if (glyph[y / 2] & (0x80 >> x)) out[x] = Grey;
      }
    }
  }
  text.drawnVersion = text.version;
}

}  // namespace

void textScreenReset() {
  std::memset(text.cells, ' ', sizeof text.cells);
  text.row = text.column = 0;
  std::memset(text.dac, 0, sizeof text.dac);
  text.dac[Grey] = {42, 42, 42};
  ++text.version;
}

namespace {
// The program starts on an empty text screen, with or without a reset of the platform.
const bool textScreenStarted = (textScreenReset(), true);
}  // namespace

void textScreenWrite(const std::string& cp437Text) {
  for (char c : cp437Text) put(c);
  ++text.version;
}

void textScreenLineEnd() { textScreenWrite("\r\n"); }

void textScreenClear() { textScreenReset(); }

std::string textScreenRow(int row) { return std::string(reinterpret_cast<const char*>(text.cells[row]), TextColumns); }

DisplayFrame displayFrame() {
  // Even versions for the graphics screen, odd ones for the text screen: a switch between
  // the two always counts as a change of the version.
  if (graphicsOpen()) {
    const uint8_t* pixels = focusFramedPixels(screenPixels());
    return {pixels, dacRegisters(), (screenVersion() + focusFrameVersion()) * 2, false};
  }
  if (text.drawnVersion != text.version) drawPicture();
  return {text.pixels, text.dac, text.version * 2 + 1, true};
}

void endProgramAfterKey(int code, const std::string& prompt) {
  if (!graphicsOpen() && backendShowsTextScreen()) {
    if (!prompt.empty()) speakQueued(prompt);
    // The report is written: closing the window now only ends the program.
    setQuitHandler(nullptr);
    keyboardClear();
    uint16_t held = mouseDriver(3).bx;  // a button still down from before is no click
    for (;;) {
      uint16_t now = mouseDriver(3).bx;
      if ((now & ~held) != 0 || keyPressed()) break;
      held = now;
    }
    keyboardClear();
  }
  endProgram(code);
}
