// icons_sheet.cpp -- the review sheet of all item pictures, each in a slot box as the game shows it.
#include "icons_sheet.h"

#include <array>
#include <cstdio>

#include "palette.h"

namespace {

constexpr int Scale = 4;
constexpr int SlotSize = 19;  // the game's slot boxes, picture at +2,+2
constexpr int Columns = 12;
constexpr int LabelHeight = 7;

// Digits of 3 × 5 pixels, one row of three bits per line, top first.
constexpr std::array<std::array<uint8_t, 5>, 10> Digits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 2, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

void drawNumber(Canvas& canvas, int x, int y, int number, uint8_t index) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", number);
  for (int i = 0; text[i]; ++i)
    for (int row = 0; row < 5; ++row)
      for (int bit = 0; bit < 3; ++bit)
        if (Digits[text[i] - '0'][row] & (4 >> bit))
          fillRect(canvas, x + i * 8 + bit * 2, y + row * 2, x + i * 8 + bit * 2 + 1, y + row * 2 + 1, index);
}

}  // namespace

void writeIconSheet(const IconSet& set, const std::string& path) {
  int cellW = SlotSize * Scale + 6, cellH = SlotSize * Scale + LabelHeight * 2 + 4;
  int count = static_cast<int>(set.icons.size());
  int rows = (count + Columns - 1) / Columns;
  Canvas sheet = makeCanvas(Columns * cellW + 6, rows * cellH + 6, colour::LogBack);
  for (int item = 0; item < count; ++item) {
    Canvas slot = makeCanvas(SlotSize, SlotSize, colour::ButtonFace);
    drawBox(slot, 0, 0, SlotSize - 1, SlotSize - 1, colour::Frame, colour::ButtonFace);
    blit(slot, set.icons[item], 2, 2, colour::Transparent);
    int x = 6 + (item % Columns) * cellW, y = 6 + (item / Columns) * cellH;
    blit(sheet, enlarge(slot, Scale), x, y);
    drawNumber(sheet, x + 2, y + SlotSize * Scale + 3, item, colour::Frame);
  }
  writePng(path, sheet);
}
