// icons_grid.h -- the 15 × 15 grid an item picture is painted in, its paints and its file form.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "imagefile.h"

constexpr int IconSize = 15;  // the cursor's saved block, so every item picture fits it

// Ten colour indexes from dark to light; a shape's digit or letter picks one of them.
struct Material {
  std::array<uint8_t, 10> shades;
};

// What the characters of a shape stand for: 0-9 primary, a-j secondary, A-J third,
// r s t u accent (dark to light), W white, k black, # outline, . empty.
struct Paint {
  Material primary;
  Material secondary;
  Material third;
  Material accent;
};

using Shape = std::vector<std::string>;
using ShapeBook = std::map<std::string, Shape>;  // shapes by name, from the grid files

// All 111 pictures, by item number; 0 is the mouse pointer.
struct IconSet {
  std::array<Canvas, 111> icons;  // each IconSize × IconSize
};

Material ramp(uint8_t base);  // a twelve-shade ramp spread over ten steps
Canvas emptyIcon();           // IconSize × IconSize, all transparent

// Reads every "= name" block of a grid file into the book; stops the tool on a bad block.
void readShapes(const std::string& path, ShapeBook& book);
const Shape& shapeNamed(const ShapeBook& book, const std::string& name);

// Paints a shape onto the grid with its top-left character at (x, y); '.' leaves the grid.
void stamp(Canvas& grid, const Shape& shape, const Paint& paint, int x = 0, int y = 0);
// Surrounds everything painted with a one-pixel dark edge so the icon reads on any face.
void outline(Canvas& grid);
// Moves the colours a POF row cannot hold (13, 26, a leading 10) one shade along.
void makePofSafe(Canvas& grid);
