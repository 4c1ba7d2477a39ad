// portraitkit.cpp -- the brushes the portraits are painted with.
#include "portraitkit.h"

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "shading.h"

// Paints shaded shapes on a canvas while a mask of the same size records which pixels belong to
// the figure. Backdrop, balls, polygons and heads pass a pixel test and a shade function to
// paintShape; strands and eyes set their pixels directly. Later paint covers earlier paint, so a
// backdrop goes first and outlineFigure, which reads the mask, after the figure's parts.
Painter makePainter(int width, int height) {
  return Painter{makeCanvas(width, height, colour::Black),
                 std::vector<uint8_t>(static_cast<size_t>(width) * height, 0)};
}

// The shade function runs only for pixels that pass the test. The mask is set but not cleared, so
// painting with figure false over a figure part leaves it marked.
void paintShape(Painter& p, Ramp ramp, const std::function<bool(int x, int y)>& inside,
                const std::function<double(int x, int y)>& level, bool figure) {
  for (int y = 0; y < p.canvas.height; ++y)
    for (int x = 0; x < p.canvas.width; ++x) {
      if (!inside(x, y)) continue;
      setPixel(p.canvas, x, y, rampPixel(ramp.base, ramp.length, level(x, y), x, y));
      if (figure) p.figure[static_cast<size_t>(y) * p.canvas.width + x] = 1;
    }
}

// Covers the whole canvas but stays out of the mask; otherwise outlineFigure would find no
// background to draw its rim on.
void paintBackdrop(Painter& p, Ramp ramp, double lo, double hi, int seed) {
  double w = p.canvas.width, h = p.canvas.height;
  paintShape(
      p, ramp, [](int, int) { return true; },
      [&](int x, int y) {
        double dx = (x - w * 0.35) / w, dy = (y - h * 0.3) / h;
        // The light fades to nothing at a distance of 1 / 1.6 = 0.625 of the canvas size. The
        // lower right corner is about 0.96 away, so the clamp holds it at lo before the grain is
        // added.
        double t = std::clamp(1.0 - std::sqrt(dx * dx + dy * dy) * 1.6, 0.0, 1.0);
        return lo + (hi - lo) * t + (grain(x, y, seed) - 128) / 400.0;
      },
      false);
}

// Points on the edge count as inside. Both radii must be non-zero.
bool inEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// Counts the edges to the right of the point; an odd count means inside. In a square from 0 to 10,
// (5, 5) has one edge to its right and is inside, while (-1, 5) has two and is outside. Points may
// run either way round, and an empty list gives false.
bool inPolygon(double x, double y, const std::vector<Point>& points) {
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Point &a = points[i], &b = points[j];
    // The first test skips level edges, so the division cannot be by zero, and counts a corner
    // shared by two edges consistently.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Coordinates are taken at pixel centres, hence the added halves, in the test and the light alike.
void paintBall(Painter& p, Ramp ramp, double cx, double cy, double rx, double ry, double lo, double hi) {
  paintShape(
      p, ramp, [&](int x, int y) { return inEllipse(x + 0.5, y + 0.5, cx, cy, rx, ry); },
      [&](int x, int y) { return lo + (hi - lo) * sphereLight(x + 0.5 - cx, y + 0.5 - cy, rx, ry); });
}

void paintPolygon(Painter& p, Ramp ramp, const std::vector<Point>& points, double lo, double hi) {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const Point& q : points) {
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  paintShape(
      p, ramp, [&](int x, int y) { return inPolygon(x + 0.5, y + 0.5, points); },
      [&](int x, int y) {
        double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
        // The extra pixel and the lower limit of 1 keep the radii usable for very thin polygons.
        // The factor 1.2 below widens the lit ellipse further towards the box corners.
        double rx = std::max(1.0, (maxX - minX) / 2 + 1), ry = std::max(1.0, (maxY - minY) / 2 + 1);
        return lo + (hi - lo) * sphereLight(x + 0.5 - cx, y + 0.5 - cy, rx * 1.2, ry * 1.2);
      });
}

void paintHead(Painter& p, Ramp skin, double cx, double cy, double rx, double ry, double jaw, double lo, double hi) {
  // With cy 40, rx 20, ry 25 and jaw 0.8 the jaw is centred at 50.5 with radii 16 and 15.5, so the
  // chin ends at 66, one pixel below the skull.
  double jawY = cy + ry * 0.42, jawRx = rx * jaw, jawRy = ry * 0.62;
  paintShape(
      p, skin,
      [&](int x, int y) {
        return inEllipse(x + 0.5, y + 0.5, cx, cy, rx, ry) || inEllipse(x + 0.5, y + 0.5, cx, jawY, jawRx, jawRy);
      },
      [&](int x, int y) {
        // Shrinking the vertical distance makes the light fall off more slowly down the face, so
        // the jaw is lit together with the skull.
        double light = sphereLight(x + 0.5 - cx, (y + 0.5 - cy) * 0.8, rx + 0.5, ry + 0.5);
        // The eye sockets and the underside of the chin lie in shadow.
        double socket = inEllipse(x + 0.5, y + 0.5, cx, cy - ry * 0.02, rx * 0.78, ry * 0.16) ? 0.12 : 0;
        double chin = y + 0.5 > jawY + jawRy * 0.75 ? 0.2 : 0;
        return lo + (hi - lo) * std::max(0.0, light - socket - chin);
      });
}

void paintEyes(Painter& p, double cx, double cy, double spacing, Ramp iris, bool lashes, uint8_t lid) {
  for (int side = -1; side <= 1; side += 2) {
    int ex = static_cast<int>(std::lround(cx + side * spacing)), ey = static_cast<int>(std::lround(cy));
    // White of the eye, five wide, a little shaded at the outer corners.
    for (int dx = -2; dx <= 2; ++dx)
      setPixel(p.canvas, ex + dx, ey, colour::shade(colour::Metal, std::abs(dx) == 2 ? 7 : 10));
    for (int dx = -1; dx <= 1; ++dx) setPixel(p.canvas, ex + dx, ey + 1, colour::shade(colour::Metal, 8));
    // Iris and pupil look a little towards the light.
    setPixel(p.canvas, ex, ey, static_cast<uint8_t>(iris.base + iris.length / 2));
    setPixel(p.canvas, ex - 1, ey, static_cast<uint8_t>(iris.base + iris.length - 3));
    setPixel(p.canvas, ex, ey + 1, static_cast<uint8_t>(iris.base + 2));
    setPixel(p.canvas, ex - 1, ey + 1, static_cast<uint8_t>(iris.base + iris.length / 2));
    // The glint lies on top of the iris, so it must be painted after it.
    setPixel(p.canvas, ex - 1, ey, colour::shade(colour::Metal, 11));
    // The upper lid, and lashes that sweep outwards.
    for (int dx = -2; dx <= 2; ++dx) setPixel(p.canvas, ex + dx, ey - 1, lid);
    if (lashes) {
      // The white reaches two pixels from the centre; side * 3 puts the lash just beyond its outer
      // corner on either eye.
      setPixel(p.canvas, ex + side * 3, ey - 1, lid);
      setPixel(p.canvas, ex + side * 3, ey - 2, lid);
    }
  }
}

void paintStrand(Painter& p, Ramp ramp, Point a, Point b, double bend, double level) {
  double len = std::hypot(b.x - a.x, b.y - a.y);
  // Two steps per pixel of length leave no gaps in a straight strand: a length of 10 takes 20
  // steps.
  int steps = std::max(2, static_cast<int>(len * 2));
  // The unit normal along which the strand bends; a and b must differ, as it is divided by their
  // distance.
  double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
  for (int i = 0; i <= steps; ++i) {
    // The arc is zero at both ends and full at the middle: a bend of 6 shifts the strand by 4.5
    // pixels at t = 0.25 and by 6 at t = 0.5.
    double t = double(i) / steps, arc = 4 * t * (1 - t) * bend;
    int x = static_cast<int>(std::floor(a.x + (b.x - a.x) * t + nx * arc));
    int y = static_cast<int>(std::floor(a.y + (b.y - a.y) * t + ny * arc));
    // setPixel clips by itself, but the mask write below does not.
    if (x < 0 || y < 0 || x >= p.canvas.width || y >= p.canvas.height) continue;
    // The shade falls from level + 0.75 at a to level - 0.75 at b, so the order of the end points
    // matters.
    setPixel(p.canvas, x, y, rampPixel(ramp.base, ramp.length, level + (0.5 - t) * 1.5, x, y));
    p.figure[static_cast<size_t>(y) * p.canvas.width + x] = 1;
  }
}

void outlineFigure(Painter& p, uint8_t rim) {
  std::vector<uint8_t> figure = p.figure;
  int w = p.canvas.width, h = p.canvas.height;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (figure[static_cast<size_t>(y) * w + x]) continue;
      // Only the four direct neighbours count, each read after its bounds check. The rim takes
      // background pixels, so the figure loses none of its own.
      bool near = (x > 0 && figure[static_cast<size_t>(y) * w + x - 1]) ||
                  (x + 1 < w && figure[static_cast<size_t>(y) * w + x + 1]) ||
                  (y > 0 && figure[static_cast<size_t>(y - 1) * w + x]) ||
                  (y + 1 < h && figure[static_cast<size_t>(y + 1) * w + x]);
      if (near) setPixel(p.canvas, x, y, rim);
    }
}
