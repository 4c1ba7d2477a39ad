// x_cursor.cpp -- what the X server shows as the pointer, or a part of a window, as text the
// pointer test compares: "width height xhot yhot", then one row of AARRGGBB words per line.
// Usage: x_cursor pointer | x_cursor window <id> <x> <y> <width> <height>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int pointerImage(Display* display) {
  int event = 0, error = 0;
  if (!XFixesQueryExtension(display, &event, &error)) {
    std::fprintf(stderr, "x_cursor: the X server has no XFixes\n");
    return 2;
  }
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (image == nullptr) return 1;
  std::printf("%d %d %d %d\n", image->width, image->height, image->xhot, image->yhot);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x)
      std::printf("%s%08lx", x == 0 ? "" : " ", image->pixels[y * image->width + x] & 0xFFFFFFFFul);
    std::printf("\n");
  }
  XFree(image);
  return 0;
}

int windowImage(Display* display, Window window, int left, int top, int width, int height) {
  XImage* image = XGetImage(display, window, left, top, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (image == nullptr) return 1;
  std::printf("%d %d 0 0\n", width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) std::printf("%sff%06lx", x == 0 ? "" : " ", XGetPixel(image, x, y) & 0xFFFFFFul);
    std::printf("\n");
  }
  XDestroyImage(image);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x_cursor: no display\n");
    return 2;
  }
  int code = 2;
  if (argc == 2 && std::strcmp(argv[1], "pointer") == 0) {
    code = pointerImage(display);
  } else if (argc == 7 && std::strcmp(argv[1], "window") == 0) {
    code = windowImage(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)), std::atoi(argv[3]),
                       std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
  } else {
    std::fprintf(stderr, "usage: x_cursor pointer | x_cursor window <id> <x> <y> <width> <height>\n");
  }
  XCloseDisplay(display);
  return code;
}
