// portraitkit.h -- the brushes the portraits are painted with: lit shapes, faces, hair and cloth.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "imagefile.h"

// A colour ramp of the palette, darkest first.
struct Ramp {
  uint8_t base;  // darkest entry
  int length;    // entries in the ramp
};

// The picture and which of its pixels belong to the figure (the rest is background).
struct Painter {
  Canvas canvas;                // the portrait
  std::vector<uint8_t> figure;  // 1 where a figure part was painted
};

struct Point {
  double x, y;
};

Painter makePainter(int width, int height);
// Dark backdrop lit from the upper left, in the low shades of a ramp.
void paintBackdrop(Painter& p, Ramp ramp, double lo, double hi, int seed);
// Any shape: inside decides the pixels, level their shade (fractions are dithered).
void paintShape(Painter& p, Ramp ramp, const std::function<bool(int x, int y)>& inside,
                const std::function<double(int x, int y)>& level, bool figure = true);
// An ellipse lit like a sphere, from shade lo in its shadow to hi where the light falls.
void paintBall(Painter& p, Ramp ramp, double cx, double cy, double rx, double ry, double lo, double hi);
// A polygon lit from the upper left across its bounding box.
void paintPolygon(Painter& p, Ramp ramp, const std::vector<Point>& points, double lo, double hi);
// A head: a skull ellipse and a jaw ellipse (jaw 0.6 narrow .. 1.0 square), lit as one.
void paintHead(Painter& p, Ramp skin, double cx, double cy, double rx, double ry, double jaw, double lo, double hi);
// Eyes at (cx +- spacing, cy): white, iris of the ramp, pupil, lid and a glint.
void paintEyes(Painter& p, double cx, double cy, double spacing, Ramp iris, bool lashes, uint8_t lid);
// A strand of hair or fur from a to b, bending by bend pixels at its middle.
void paintStrand(Painter& p, Ramp ramp, Point a, Point b, double bend, double level);
// A dark rim round the figure where it meets the backdrop.
void outlineFigure(Painter& p, uint8_t rim);
bool inEllipse(double x, double y, double cx, double cy, double rx, double ry);
bool inPolygon(double x, double y, const std::vector<Point>& points);
