// icons_grid.cpp -- reading shape grids, painting them and writing the result as a POF picture.
#include "icons_grid.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "palette.h"

namespace {

// Turns text grids into painted icons. readShapes fills the book with named rows of characters,
// stamp translates each character through a Paint into a palette index on a 15 x 15 canvas, and
// outline then edges the result. makePofSafe has to come last, because outline and stamp may both
// put down colours that writePof refuses. Bad input ends the tool through fail.
constexpr uint8_t OutlineColour = colour::GreyBase;  // grey 1, almost black

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "tarvosk_assets: %s\n", what.c_str());
  std::exit(1);
}

// The characters a shape may hold; anything else is a typing error in a grid file.
bool paintColour(char c, const Paint& paint, uint8_t& out) {
  // The fixed letters r, s, t, u, k and W lie outside a-j and A-J, so the ranges can be tested
  // first. 'c' gives secondary shade 2; a false result leaves out unset.
  if (c >= '0' && c <= '9') return out = paint.primary.shades[c - '0'], true;
  if (c >= 'a' && c <= 'j') return out = paint.secondary.shades[c - 'a'], true;
  if (c >= 'A' && c <= 'J') return out = paint.third.shades[c - 'A'], true;
  switch (c) {
    case 'r':
      return out = paint.accent.shades[2], true;
    case 's':
      return out = paint.accent.shades[5], true;
    case 't':
      return out = paint.accent.shades[8], true;
    case 'u':
      return out = paint.accent.shades[9], true;
    case 'W':
      return out = colour::White, true;
    case 'k':
      return out = colour::Dark, true;
    case '#':
      return out = OutlineColour, true;
    default:
      return false;
  }
}

}  // namespace

Material ramp(uint8_t base) {
  Material m{};
  // Spreads steps 0 to 9 over shades 0 to 11 in whole numbers: the result is 0, 1, 2, 4, 5, 6, 7,
  // 9, 10, 11, so both ends are kept and shades 3 and 8 are skipped.
  for (int d = 0; d < 10; ++d) m.shades[d] = colour::shade(base, (d * 11 + 4) / 9);
  return m;
}

Canvas emptyIcon() { return makeCanvas(IconSize, IconSize, colour::Transparent); }

void readShapes(const std::string& path, ShapeBook& book) {
  std::ifstream in(path);
  if (!in) fail("cannot read " + path);
  std::string line;
  Shape* current = nullptr;
  std::string name;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A blank line is no row, so an empty row inside a shape has to be written with dots.
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '=') {
      name = line.substr(line.find_first_not_of("= "));
      // The book is shared by all grid files, so a name must be unique across them, not just
      // within one.
      if (book.count(name)) fail(path + ": shape " + name + " twice");
      // Map entries stay where they are when others are added, so the pointer holds while rows are
      // read.
      current = &book[name];
      continue;
    }
    if (!current) fail(path + ": rows before the first shape name");
    if (line.size() > IconSize || current->size() == IconSize) fail(path + ": shape " + name + " is too large");
    current->push_back(line);
  }
}

const Shape& shapeNamed(const ShapeBook& book, const std::string& name) {
  auto it = book.find(name);
  if (it == book.end()) fail("no icon shape named " + name);
  return it->second;
}

void stamp(Canvas& grid, const Shape& shape, const Paint& paint, int x, int y) {
  for (int row = 0; row < static_cast<int>(shape.size()); ++row) {
    for (int col = 0; col < static_cast<int>(shape[row].size()); ++col) {
      char c = shape[row][col];
      if (c == '.' || c == ' ') continue;
      uint8_t value;
      if (!paintColour(c, paint, value)) fail(std::string("unknown shape character '") + c + "'");
      int px = x + col, py = y + row;
      // Tested after the blank characters are passed over, so dots may hang over the edge but
      // paint may not.
      if (px < 0 || py < 0 || px >= IconSize || py >= IconSize) fail("shape drawn outside the icon");
      grid.pixels[py * IconSize + px] = value;
    }
  }
}

void outline(Canvas& grid) {
  // Edges go into a copy while the tests read the untouched grid, so an edge pixel cannot cause
  // another beside it. Outline-coloured pixels do not count as painted either, so running this
  // twice adds nothing.
  Canvas edged = grid;
  for (int y = 0; y < IconSize; ++y) {
    for (int x = 0; x < IconSize; ++x) {
      if (grid.pixels[y * IconSize + x] != colour::Transparent) continue;
      auto painted = [&](int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= IconSize || ny >= IconSize) return false;
        uint8_t c = grid.pixels[ny * IconSize + nx];
        return c != colour::Transparent && c != OutlineColour;
      };
      if (painted(x - 1, y) || painted(x + 1, y) || painted(x, y - 1) || painted(x, y + 1))
        edged.pixels[y * IconSize + x] = OutlineColour;
    }
  }
  grid = edged;
}

void makePofSafe(Canvas& grid) {
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      uint8_t& c = grid.pixels[y * grid.width + x];
      if (c == 13) c = 12;
      if (c == 26) c = 27;
      // In the first column 10 becomes 11, while further along the row a 10 may stay.
      if (x == 0 && c == 10) c = 11;
    }
  }
}
