// desktop_icon.cpp -- the game's desktop icon: a corridor of the labyrinth and the party's arrow.
#include "desktop_icon.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The picture is laid out on a 64x64 grid; every size and the scalable icon come from it.
constexpr double Grid = 64;
constexpr double VanishX = 32, VanishY = 28;
constexpr double HalfWidth = 32, HalfHeight = 36;  // the corridor's mouth, from the vanishing point
constexpr double FarEnd = 0.25;                    // the far wall, a share of the mouth
constexpr double Corner = 6;                       // the rounding of the icon's corners

struct Rgb {
  unsigned char r, g, b;
};

constexpr Rgb Stone{122, 118, 110}, Floor{112, 82, 52}, Ceiling{58, 56, 60}, Far{14, 12, 22};
constexpr Rgb ArrowFill{240, 196, 40}, ArrowEdge{90, 60, 0};
constexpr double JointShade = 0.6;

// The brightness of each surface grows towards the viewer, by depth (0 far .. 1 at the mouth).
double wallShade(double depth) { return 0.45 + 0.6 * depth; }
double floorShade(double depth) { return 0.4 + 0.7 * depth; }
double ceilingShade(double depth) { return 0.5 + 0.5 * depth; }

// The stone courses of the side walls run towards the vanishing point; a joint is where the
// course figure (height over depth, in grid units) falls into one of these bands.
bool inJoint(double course) { return std::fmod(std::fabs(course) + 100, 9.0) < 1.2; }

Rgb shade(Rgb c, double f) {
  auto s = [f](unsigned char v) { return static_cast<unsigned char>(std::fmin(255.0, v * f)); };
  return {s(c.r), s(c.g), s(c.b)};
}

// The arrow: a head and a shaft, as one outline.
struct Point {
  double x, y;
};
const std::vector<Point> Arrow = {{32, 40}, {43, 52}, {36, 52}, {36, 60}, {28, 60}, {28, 52}, {21, 52}};
constexpr double ArrowEdgeWidth = 1.2;

bool inArrow(double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = Arrow.size() - 1; i < Arrow.size(); j = i++) {
    const Point &a = Arrow[i], &b = Arrow[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The colour at a point of the grid.
Rgb colourAt(double x, double y) {
  Rgb c;
  double dx = (x - VanishX) / HalfWidth, dy = (y - VanishY) / HalfHeight;
  if (std::fabs(dx) < FarEnd && std::fabs(dy) < FarEnd) {
    c = Far;
  } else if (std::fabs(dx) > std::fabs(dy)) {
    double depth = std::fabs(dx);
    c = shade(Stone, wallShade(depth));
    if (inJoint((y - VanishY) / depth)) c = shade(c, JointShade);
  } else if (dy > 0) {
    c = shade(Floor, floorShade(dy));
  } else {
    c = shade(Ceiling, ceilingShade(-dy));
  }
  if (inArrow(x, y)) {
    double e = ArrowEdgeWidth;
    bool edge = !inArrow(x - e, y) || !inArrow(x + e, y) || !inArrow(x, y - e) || !inArrow(x, y + e);
    c = edge ? ArrowEdge : ArrowFill;
  }
  return c;
}

// Rounded corners, the way desktop icons usually are.
bool insideIcon(double x, double y) {
  double inner = Grid / 2 - Corner;
  double ex = std::fmax(0.0, std::fabs(x - Grid / 2) - inner), ey = std::fmax(0.0, std::fabs(y - Grid / 2) - inner);
  return std::hypot(ex, ey) <= Corner;
}

bool writePng(const std::string& path, int size, const std::vector<unsigned char>& rgba) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) png_write_row(png, &rgba[static_cast<std::size_t>(y * size * 4)]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

std::string svgNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string svgColour(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// A gradient between two points of the grid, from the colour at depth `from` to that at `to`.
std::string svgGradient(const char* id, Point a, Point b, Rgb base, double (*shadeOf)(double), double from, double to) {
  char text[400];
  std::snprintf(text, sizeof text,
                "    <linearGradient id=\"%s\" gradientUnits=\"userSpaceOnUse\" x1=\"%g\" y1=\"%g\" x2=\"%g\" "
                "y2=\"%g\">\n      <stop offset=\"0\" stop-color=\"%s\"/>\n      <stop offset=\"1\" "
                "stop-color=\"%s\"/>\n    </linearGradient>\n",
                id, a.x, a.y, b.x, b.y, svgColour(shade(base, shadeOf(from))).c_str(),
                svgColour(shade(base, shadeOf(to))).c_str());
  return text;
}

std::string svgPolygon(const std::vector<Point>& points, const std::string& attributes) {
  std::string text = "    <polygon points=\"";
  for (const Point& p : points) {
    char pair[40];
    std::snprintf(pair, sizeof pair, "%s%g,%g", &p == &points.front() ? "" : " ", p.x, p.y);
    text += pair;
  }
  return text + "\" " + attributes + "/>\n";
}

}  // namespace

bool writeDesktopIcon(const std::string& path, int size) {
  // Four by four samples a pixel, so that the edges and the corners stay smooth at every size.
  constexpr int Samples = 4;
  std::vector<unsigned char> rgba(static_cast<std::size_t>(size * size * 4));
  double step = Grid / size / Samples;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0, covered = 0;
      for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx) {
          double gx = (x * Samples + sx + 0.5) * step, gy = (y * Samples + sy + 0.5) * step;
          if (!insideIcon(gx, gy)) continue;
          Rgb c = colourAt(gx, gy);
          r += c.r, g += c.g, b += c.b, covered += 1;
        }
      unsigned char* p = &rgba[static_cast<std::size_t>((y * size + x) * 4)];
      if (covered > 0) {
        p[0] = static_cast<unsigned char>(std::lround(r / covered));
        p[1] = static_cast<unsigned char>(std::lround(g / covered));
        p[2] = static_cast<unsigned char>(std::lround(b / covered));
      }
      p[3] = static_cast<unsigned char>(std::lround(255 * covered / (Samples * Samples)));
    }
  return writePng(path, size, rgba);
}

bool writeScalableDesktopIcon(const std::string& path) {
  // The same surfaces as the pictures, as shapes: each wall, floor and ceiling a quadrangle from
  // the far wall's corners to the mouth, its shading a gradient along its depth.
  const double farLeft = VanishX - FarEnd * HalfWidth, farRight = VanishX + FarEnd * HalfWidth;
  const double farTop = VanishY - FarEnd * HalfHeight, farBottom = VanishY + FarEnd * HalfHeight;
  const double mouthLeft = VanishX - HalfWidth, mouthRight = VanishX + HalfWidth;
  const double mouthTop = VanishY - HalfHeight, mouthBottom = VanishY + HalfHeight;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  char head[200];
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\">\n", Grid,
                Grid, Grid, Grid);
  svg += head;
  svg += "  <defs>\n";
  svg += svgGradient("left", {mouthLeft, 0}, {farLeft, 0}, Stone, wallShade, 1, FarEnd);
  svg += svgGradient("right", {mouthRight, 0}, {farRight, 0}, Stone, wallShade, 1, FarEnd);
  svg += svgGradient("floor", {0, mouthBottom}, {0, farBottom}, Floor, floorShade, 1, FarEnd);
  svg += svgGradient("ceiling", {0, mouthTop}, {0, farTop}, Ceiling, ceilingShade, 1, FarEnd);
  char clip[200];
  std::snprintf(clip, sizeof clip,
                "    <clipPath id=\"icon\"><rect width=\"%g\" height=\"%g\" rx=\"%g\"/></clipPath>\n  </defs>\n", Grid,
                Grid, Corner);
  svg += clip;
  svg += "  <g clip-path=\"url(#icon)\">\n";
  svg += svgPolygon({{farLeft, farTop}, {farRight, farTop}, {farRight, farBottom}, {farLeft, farBottom}},
                    "fill=\"" + svgColour(Far) + "\"");
  svg += svgPolygon({{farLeft, farTop}, {farLeft, farBottom}, {mouthLeft, mouthBottom}, {mouthLeft, mouthTop}},
                    "fill=\"url(#left)\"");
  svg += svgPolygon({{farRight, farTop}, {farRight, farBottom}, {mouthRight, mouthBottom}, {mouthRight, mouthTop}},
                    "fill=\"url(#right)\"");
  svg += svgPolygon({{farLeft, farBottom}, {farRight, farBottom}, {mouthRight, mouthBottom}, {mouthLeft, mouthBottom}},
                    "fill=\"url(#floor)\"");
  svg += svgPolygon({{farLeft, farTop}, {farRight, farTop}, {mouthRight, mouthTop}, {mouthLeft, mouthTop}},
                    "fill=\"url(#ceiling)\"");
  // The joints: the course figures where inJoint holds, found by walking them in small steps,
  // each band a wedge from the far wall to the mouth on both walls, above and below.
  const std::string joint = "fill=\"#000000\" fill-opacity=\"" + svgNumber(1 - JointShade) + "\"";
  constexpr double CourseStep = 0.05;
  double limit = HalfHeight;  // the course figure at the wall's edge, where the floor begins
  for (double course = 0; course < limit;) {
    if (!inJoint(course + CourseStep / 2)) {
      course += CourseStep;
      continue;
    }
    double start = course;
    while (course < limit && inJoint(course + CourseStep / 2)) course += CourseStep;
    double end = std::fmin(course, limit);
    for (double side : {-1.0, 1.0})
      for (double vertical : {-1.0, 1.0}) {
        double farX = VanishX + side * FarEnd * HalfWidth, mouthX = VanishX + side * HalfWidth;
        svg += svgPolygon({{farX, VanishY + vertical * start * FarEnd},
                           {farX, VanishY + vertical * end * FarEnd},
                           {mouthX, VanishY + vertical * end},
                           {mouthX, VanishY + vertical * start}},
                          joint);
      }
  }
  svg += svgPolygon(Arrow, "fill=\"" + svgColour(ArrowFill) + "\" stroke=\"" + svgColour(ArrowEdge) +
                               "\" stroke-width=\"" + svgNumber(ArrowEdgeWidth) + "\" stroke-linejoin=\"miter\"");
  svg += "  </g>\n</svg>\n";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool written = std::fwrite(svg.data(), 1, svg.size(), file) == svg.size();
  return std::fclose(file) == 0 && written;
}
