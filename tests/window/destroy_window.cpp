// destroy_window.cpp -- another X client destroys a window by its id, as a desktop tool might; or
// the next top-level window made on the display, a given time after it was made.
// Usage: destroy_window <window id>
//        destroy_window --next <microseconds>   (prints the id it destroyed)
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The first window made straight on the root window from now on.
Window nextNewWindow(Display* display) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  // The starter waits for this line: from here on no new window is missed.
  std::printf("watching\n");
  std::fflush(stdout);
  for (;;) {
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == CreateNotify && e.xcreatewindow.parent == DefaultRootWindow(display)) return e.xcreatewindow.window;
  }
}

// Whatever the window's client does to its window meanwhile is not this program's fault.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 3 && std::strcmp(argv[1], "--next") == 0)) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  Window window = 0;
  if (argc == 3) {
    XSetErrorHandler(ignoreErrors);
    window = nextNewWindow(display);
    usleep(static_cast<useconds_t>(std::strtoul(argv[2], nullptr, 10)));
  } else {
    window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  }
  XDestroyWindow(display, window);
  XSync(display, False);
  if (argc == 3) std::printf("0x%lx\n", window);
  XCloseDisplay(display);
  return 0;
}
