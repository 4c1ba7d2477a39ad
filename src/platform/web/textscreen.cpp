// textscreen.cpp -- the 80x25 text screen: teletype output, its text and its pixels.
#include "platform/web/textscreen.h"

#include <cstring>

#include "platform/cp437.h"
#include "platform/graphics.h"

namespace {

constexpr uint8_t Grey = 170;  // the text screen's default attribute, light grey on black

// On the bottom row the cursor stays at row 24 and the cells move up instead, so the row never
// leaves the array.
void newLine(TextScreen& s) {
  s.column = 0;
  if (s.row < TextRows - 1) {
    ++s.row;
    return;
  }
  // The 24 lower rows move up by one; source and destination overlap, hence memmove.
  std::memmove(s.cells[0], s.cells[1], sizeof s.cells - sizeof s.cells[0]);
  std::memset(s.cells[TextRows - 1], ' ', sizeof s.cells[0]);
}

}  // namespace

void textScreenClear(TextScreen& screen) {
  std::memset(screen.cells, ' ', sizeof screen.cells);
  screen.row = 0;
  screen.column = 0;
}

// Expects row and column inside the grid, as a character is stored before either is checked.
void textScreenWrite(TextScreen& screen, const std::string& text) {
  for (char c : text) {
    switch (c) {
      case '\n':
        newLine(screen);
        break;
      case '\r':
        screen.column = 0;
        break;
      case '\a':
        break;
      default:
        screen.cells[screen.row][screen.column] = static_cast<uint8_t>(c);
        // Wraps as soon as column 79 is filled, so a line feed after exactly 80 characters leaves
        // an empty row.
        if (++screen.column == TextColumns) newLine(screen);
    }
  }
}

std::string textScreenText(const TextScreen& screen) {
  std::string all, blankRun;
  for (const auto& cells : screen.cells) {
    std::string line(reinterpret_cast<const char*>(cells), TextColumns);
    // A screen never cleared holds zeros, blank like spaces.
    for (char& c : line)
      if (c == '\0') c = ' ';
    // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) {
      // Held back until a later row has text; blank rows at the end are thus never added.
      blankRun += '\n';
      continue;
    }
    all += blankRun + cp437::toUtf8(line) + '\n';
    blankRun.clear();
  }
  return all;
}

void textScreenRender(const TextScreen& screen, uint8_t* rgba) {
  std::memset(rgba, 0, static_cast<std::size_t>(ScreenWidth) * ScreenHeight * 4);
  // (480 - 400) / 2 leaves 40 rows above and below.
  const int top = (ScreenHeight - TextRows * TextCellHeight) / 2;
  for (int y = 0; y < TextRows * TextCellHeight; ++y) {
    uint8_t* out = rgba + static_cast<std::size_t>(top + y) * ScreenWidth * 4;
    for (int x = 0; x < ScreenWidth; ++x, out += 4) {
      const uint8_t* glyph = fontGlyph(screen.cells[y / TextCellHeight][x / TextCellWidth]);
      // Each glyph byte serves two pixel rows, its top bit leftmost: y = 21 is text row 1, glyph
      // byte 5 / 2 = 2.
      const bool set = (glyph[(y % TextCellHeight) / 2] & (0x80 >> (x % TextCellWidth))) != 0;
      const uint8_t v = set ? Grey : 0;
      out[0] = v;
      out[1] = v;
      out[2] = v;
      out[3] = 255;
    }
  }
  // Rows above and below the text stay black but opaque.
  for (int y = 0; y < ScreenHeight; ++y) {
    if (y >= top && y < top + TextRows * TextCellHeight) continue;
    for (int x = 0; x < ScreenWidth; ++x) rgba[(static_cast<std::size_t>(y) * ScreenWidth + x) * 4 + 3] = 255;
  }
}
