// desktop_icon.cpp -- the game's 64x64 desktop icon: a corridor of the labyrinth and the party's arrow.
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "generators.h"

namespace {

constexpr int Size = 64;

struct Rgb {
  unsigned char r, g, b;
};

Rgb shade(Rgb c, double f) {
  auto s = [f](unsigned char v) { return static_cast<unsigned char>(std::fmin(255.0, v * f)); };
  return {s(c.r), s(c.g), s(c.b)};
}

// Inside the triangle (ax,ay) (bx,by) (cx,cy)?
bool inTriangle(double x, double y, double ax, double ay, double bx, double by, double cx, double cy) {
  auto side = [&](double px, double py, double qx, double qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
  double s1 = side(ax, ay, bx, by), s2 = side(bx, by, cx, cy), s3 = side(cx, cy, ax, ay);
  return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

bool inArrow(double x, double y) {
  return inTriangle(x, y, 32, 40, 21, 52, 43, 52) || (x >= 28 && x <= 36 && y >= 51 && y <= 60);
}

Rgb pixel(int xi, int yi) {
  const double x = xi + 0.5, y = yi + 0.5;
  const double cx = 32, cy = 28;
  const Rgb stone{122, 118, 110}, floor{112, 82, 52}, ceiling{58, 56, 60}, far{14, 12, 22};
  Rgb c;
  double dx = (x - cx) / 32, dy = (y - cy) / 36;
  if (std::fabs(dx) < 0.25 && std::fabs(dy) < 0.25) {
    c = far;
  } else if (std::fabs(dx) > std::fabs(dy)) {
    // Side wall: courses of stone narrowing towards the far end.
    double depth = std::fabs(dx);
    double course = (y - cy) / depth;
    bool joint = std::fmod(std::fabs(course) + 100, 9.0) < 1.2;
    c = shade(stone, 0.45 + 0.6 * depth);
    if (joint) c = shade(c, 0.6);
  } else if (dy > 0) {
    c = shade(floor, 0.4 + 0.7 * dy);
  } else {
    c = shade(ceiling, 0.5 + 0.5 * -dy);
  }
  if (inArrow(x, y)) {
    bool edge = !inArrow(x - 1.2, y) || !inArrow(x + 1.2, y) || !inArrow(x, y - 1.2) || !inArrow(x, y + 1.2);
    c = edge ? Rgb{90, 60, 0} : Rgb{240, 196, 40};
  }
  return c;
}

}  // namespace

bool writeDesktopIcon(const std::string& path) {
  std::vector<unsigned char> rgba(Size * Size * 4);
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) {
      Rgb c = pixel(x, y);
      unsigned char* p = &rgba[(y * Size + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
      // Rounded corners, the way desktop icons usually are.
      double ex = std::fmax(0.0, std::fabs(x + 0.5 - 32) - 26), ey = std::fmax(0.0, std::fabs(y + 0.5 - 32) - 26);
      p[3] = std::hypot(ex, ey) > 6 ? 0 : 255;
    }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, Size, Size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < Size; ++y) png_write_row(png, &rgba[y * Size * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}
