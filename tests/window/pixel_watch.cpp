// pixel_watch.cpp -- times a window program from the outside, on the X server: from its start to
// its first picture, from a key press to the changed pixels, and what it costs while the pointer
// moves or nothing happens (CPU time and wake-ups of all its threads, from /proc).
//   pixel_watch first NAME X Y -- PROGRAM ARGS...   ms from exec until window pixel X,Y is not black
//   pixel_watch keys NAME COUNT X Y W H KEY1 KEY2     ms from each key press until the area changes
//   pixel_watch motion NAME PID RATE SECONDS          pointer moves over the window at RATE a second
//   pixel_watch idle PID SECONDS                      CPU share and wake-ups a second while idle
// Each figure is printed as a line "name value". Keys and motion are sent through XTest, opened at run time so the
// build needs no extra headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int (*fakeKey)(Display*, unsigned int, int, unsigned long) = nullptr;
int (*fakeMotion)(Display*, int, int, int, unsigned long) = nullptr;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

bool loadXTest() {
  void* lib = dlopen("libXtst.so.6", RTLD_NOW);
  if (lib == nullptr) return false;
  fakeKey = reinterpret_cast<decltype(fakeKey)>(dlsym(lib, "XTestFakeKeyEvent"));
  fakeMotion = reinterpret_cast<decltype(fakeMotion)>(dlsym(lib, "XTestFakeMotionEvent"));
  return fakeKey != nullptr && fakeMotion != nullptr;
}

Window findNamed(Display* d, Window w, const char* name) {
  char* title = nullptr;
  if (XFetchName(d, w, &title) != 0 && title != nullptr) {
    const bool same = std::strcmp(title, name) == 0;
    XFree(title);
    if (same) return w;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) found = findNamed(d, children[i], name);
  if (children != nullptr) XFree(children);
  return found;
}

bool viewable(Display* d, Window w) {
  XWindowAttributes a;
  return XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable;
}

Window waitForWindow(Display* d, const char* name, double timeoutMs) {
  const Clock::time_point start = Clock::now();
  while (msSince(start) < timeoutMs) {
    Window w = findNamed(d, DefaultRootWindow(d), name);
    if (w != 0 && viewable(d, w)) return w;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}

// The area's pixels, or an empty vector while the window cannot be read.
std::vector<unsigned long> grab(Display* d, Window w, int x, int y, int width, int height) {
  XImage* image =
      XGetImage(d, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<unsigned long> pixels;
  pixels.reserve(static_cast<size_t>(width * height));
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) pixels.push_back(XGetPixel(image, col, row));
  XDestroyImage(image);
  return pixels;
}

void pointerTo(Display* d, Window w, int x, int y) {
  int rx = 0, ry = 0;
  Window child = 0;
  XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
  fakeMotion(d, DefaultScreen(d), rx, ry, 0);
  XFlush(d);
}

void summary(const char* what, std::vector<double> values) {
  if (values.empty()) {
    std::printf("%s 0\n", what);
    return;
  }
  std::sort(values.begin(), values.end());
  std::printf("%s %zu\nmin %.2f\nmedian %.2f\nmax %.2f\n", what, values.size(), values.front(),
              values[values.size() / 2], values.back());
}

// CPU nanoseconds and context switches of every thread of a process.
struct Cost {
  double cpuNs = 0;
  long switches = 0;
};

Cost costOf(int pid) {
  Cost c;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return c;
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const std::string base = tasks + "/" + entry->d_name;
    std::ifstream sched(base + "/schedstat");
    double ns = 0;
    if (sched >> ns) c.cpuNs += ns;
    std::ifstream status(base + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        c.switches += std::atol(line.substr(line.find(':') + 1).c_str());
  }
  closedir(dir);
  return c;
}

int first(Display* d, char** argv) {
  const char* name = argv[0];
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // The program's own output would mix with the figures.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
    execvp(argv[4], argv + 4);
    _exit(127);
  }
  Window w = 0;
  double found = -1;
  while (msSince(start) < 10000) {
    if (w == 0) {
      w = findNamed(d, DefaultRootWindow(d), name);
      if (w == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    std::vector<unsigned long> p = grab(d, w, x, y, 1, 1);
    if (!p.empty() && (p[0] & 0xFFFFFF) != 0) {
      found = msSince(start);
      break;
    }
    // A window that cannot be read yet may also be one the program replaces: look again.
    if (p.empty()) w = 0;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  if (found < 0) {
    std::printf("first none\n");
    return 1;
  }
  std::printf("first %.2f\n", found);
  return 0;
}

int keys(Display* d, char** argv) {
  Window w = waitForWindow(d, argv[0], 10000);
  if (w == 0) return 1;
  const int count = std::atoi(argv[1]);
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), width = std::atoi(argv[4]), height = std::atoi(argv[5]);
  const unsigned codes[2] = {XKeysymToKeycode(d, XStringToKeysym(argv[6])),
                             XKeysymToKeycode(d, XStringToKeysym(argv[7]))};
  std::mt19937 random(15);
  std::vector<double> latencies;
  for (int i = 0; i < count; ++i) {
    std::vector<unsigned long> before = grab(d, w, x, y, width, height);
    const Clock::time_point pressed = Clock::now();
    fakeKey(d, codes[i % 2], True, 0);
    fakeKey(d, codes[i % 2], False, 0);
    XFlush(d);
    while (msSince(pressed) < 2000)
      if (grab(d, w, x, y, width, height) != before) {
        latencies.push_back(msSince(pressed));
        break;
      }
    // Presses at uneven times, so that they fall at every point of a frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(150 + random() % 200));
  }
  summary("presses", latencies);
  return latencies.size() == static_cast<size_t>(count) ? 0 : 1;
}

int motion(Display* d, char** argv) {
  Window w = waitForWindow(d, argv[0], 10000);
  if (w == 0) return 1;
  const int pid = std::atoi(argv[1]), rate = std::atoi(argv[2]);
  const double seconds = std::atof(argv[3]);
  const auto step = std::chrono::nanoseconds(1'000'000'000 / rate);
  const Cost before = costOf(pid);
  const Clock::time_point start = Clock::now();
  long moves = 0;
  for (Clock::time_point next = start; msSince(start) < seconds * 1000; next += step, ++moves) {
    std::this_thread::sleep_until(next);
    // A circle over the middle of the window: every move lands on another pixel.
    const double angle = static_cast<double>(moves) * 0.05;
    pointerTo(d, w, 640 + static_cast<int>(300 * std::cos(angle)), 480 + static_cast<int>(300 * std::sin(angle)));
  }
  const double elapsed = msSince(start) / 1000;
  const Cost after = costOf(pid);
  std::printf("moves %ld\nwakeups %.2f\ncpu %.3f\n", moves,
              static_cast<double>(after.switches - before.switches) / static_cast<double>(moves),
              (after.cpuNs - before.cpuNs) / 1e7 / elapsed);
  return 0;
}

int idle(char** argv) {
  const int pid = std::atoi(argv[0]);
  const double seconds = std::atof(argv[1]);
  const Cost before = costOf(pid);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const Cost after = costOf(pid);
  std::printf("cpu %.3f\nwakeups %.2f\n", (after.cpuNs - before.cpuNs) / 1e7 / seconds,
              static_cast<double>(after.switches - before.switches) / seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "idle") == 0) return idle(argv + 2);
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr || !loadXTest()) {
    std::fprintf(stderr, "pixel_watch: no X display or no XTest\n");
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "first" && argc >= 7) return first(d, argv + 2);
  if (command == "keys" && argc == 10) return keys(d, argv + 2);
  if (command == "motion" && argc == 6) return motion(d, argv + 2);
  std::fprintf(stderr, "usage: see the head of pixel_watch.cpp\n");
  return 2;
}
