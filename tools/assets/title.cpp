// title.cpp -- title.TIS: the name of the game in engraved gold capitals on a dark stone strip.
#include "title.h"

#include <algorithm>
#include <string>
#include <vector>

#include "palette.h"
#include "shading.h"

namespace {

// The title capitals, 15 rows each; thick strokes down, thin across, wedge serifs.
const std::vector<std::vector<std::string>> Letters = {
    {// T
     "#############", "##...###...##", "#....###....#", ".....###.....", ".....###.....", ".....###.....",
     ".....###.....", ".....###.....", ".....###.....", ".....###.....", ".....###.....", ".....###.....",
     ".....###.....", "....#####....", "...#######..."},
    {// A
     "......#......", "......##.....", ".....###.....", ".....####....", "....#.####...", "....#.####...",
     "...#...####..", "...#...####..", "..#########..", "..#.....####.", ".#......####.", ".#.......####",
     "#........####", "##.......####", "###....######"},
    {// R
     "#########....", ".####...###..", ".####....###.", ".####....###.", ".####....###.", ".####...###..",
     ".#######.....", ".####.###....", ".####..###...", ".####..###...", ".####...###..", ".####...###..",
     ".####....###.", ".####....####", "######...####"},
    {// V
     "######..#####", ".####.....#..", ".####.....#..", "..####...#...", "..####...#...", "..####...#...",
     "...####.#....", "...####.#....", "...####.#....", "....#####....", "....#####....", ".....###.....",
     ".....###.....", "......#......", "......#......"},
    {// O
     "....#####....", "..###...###..", ".###.....###.", "####.....####", "####.....####", "####.....####",
     "####.....####", "####.....####", "####.....####", "####.....####", "####.....####", "####.....####",
     ".###.....###.", "..###...###..", "....#####...."},
    {// S
     "...######.#..", ".###....###..", "###......##..", "####......#..", "######.......", ".########....",
     "...########..", ".....#######.", "........####.", "#........###.", "##.......###.", "###......###.",
     "####...###...", "#.#######....", "............."},
    {// K
     "######..#####", ".####....##..", ".####...##...", ".####..##....", ".####.##.....", ".######......",
     ".#######.....", ".####.###....", ".####..###...", ".####...###..", ".####....###.", ".####....####",
     ".####.....###", ".####.....###", "######...####"},
};

bool inLetter(const std::vector<std::string>& rows, int x, int y) {
  if (y < 0 || y >= static_cast<int>(rows.size()) || x < 0 || x >= static_cast<int>(rows[y].size())) return false;
  return rows[y][x] == '#';
}

void stoneBackground(Canvas& c) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      // Blocks of cut stone, 40 pixels long, every other course shifted by half a block.
      int joint = (x + (y / 10 % 2) * 20) % 40;
      double level = 2.3 + (grain(x, y, 11) - 128) / 220.0 + (grain(x / 4, y / 3, 12) - 128) / 300.0;
      if (joint == 0 || y == 10) level = 0.4;
      if (joint == 1 || y == 11) level += 1.0;
      setPixel(c, x, y, rampPixel(colour::Stone, colour::RampLength, level, x, y));
    }
  // Bronze bands along both edges frame the strip.
  for (int x = 0; x < c.width; ++x) {
    setPixel(c, x, 0, colour::shade(colour::Gold, 4));
    setPixel(c, x, 1, colour::shade(colour::Gold, 7));
    setPixel(c, x, 2, colour::shade(colour::Gold, 3));
    setPixel(c, x, 18, colour::shade(colour::Gold, 5));
    setPixel(c, x, 19, colour::shade(colour::Gold, 2));
    setPixel(c, x, 20, colour::shade(colour::Dark, 0));
  }
}

// A gold diamond with its lit upper left half.
void diamond(Canvas& c, int cx, int cy, int r) {
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      int d = std::abs(dx) + std::abs(dy);
      if (d > r) continue;
      int level = d == r ? 2 : (dx + dy < 0 ? 10 : 6);
      setPixel(c, cx + dx, cy + dy, colour::shade(colour::Gold, level));
    }
}

// A chain of diamonds joined by a double gold rule, from x1 to x2.
void ornamentBand(Canvas& c, int x1, int x2) {
  for (int x = x1; x <= x2; ++x) {
    setPixel(c, x, 9, colour::shade(colour::Gold, 8));
    setPixel(c, x, 11, colour::shade(colour::Gold, 4));
    setPixel(c, x, 12, colour::shade(colour::Dark, 1));
  }
  for (int x = x1 + 6; x <= x2 - 6; x += 24) diamond(c, x, 10, 4);
  diamond(c, x1, 10, 2);
  diamond(c, x2, 10, 2);
}

// A small rosette at the ends of the name.
void rosette(Canvas& c, int cx, int cy) {
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx) {
      int d2 = dx * dx + dy * dy;
      if (d2 > 36) continue;
      int level = d2 > 25 ? 2 : d2 > 9 ? ((dx + dy) < 0 ? 9 : 5) : d2 > 2 ? 3 : 11;
      setPixel(c, cx + dx, cy + dy, colour::shade(d2 > 9 && d2 <= 25 ? colour::Gold : colour::Fire, level));
    }
}

}  // namespace

Canvas drawTitleStrip() {
  Canvas c = makeCanvas(640, 21, colour::Black);
  stoneBackground(c);
  const int spacing = 4;
  int width = 0;
  for (const auto& letter : Letters) width += static_cast<int>(letter[0].size()) + spacing;
  width -= spacing;
  int left = (640 - width) / 2, top = 3;
  ornamentBand(c, 12, left - 22);
  ornamentBand(c, left + width + 21, 627);
  rosette(c, left - 13, 10);
  rosette(c, left + width + 12, 10);

  int x0 = left;
  for (const auto& letter : Letters) {
    int w = static_cast<int>(letter[0].size());
    // The cut's shadow first, one pixel down and right, so that the gold sits in the stone.
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < w; ++x)
        if (inLetter(letter, x, y) && !inLetter(letter, x + 1, y + 1))
          setPixel(c, x0 + x + 1, top + y + 1, colour::shade(colour::Dark, 0));
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < w; ++x) {
        if (!inLetter(letter, x, y)) continue;
        double level = 10.5 - y * 0.45;  // lamp light from above
        if (!inLetter(letter, x - 1, y) || !inLetter(letter, x, y - 1))
          level = 11;
        else if (!inLetter(letter, x + 1, y) || !inLetter(letter, x, y + 1))
          level = 3.5;
        setPixel(c, x0 + x, top + y, rampPixel(colour::Gold, colour::RampLength, level, x0 + x, top + y));
      }
    x0 += w + spacing;
  }
  return c;
}
