// padwatch_posix.cpp -- wakes the sleeping game on Linux when a pad has news.
//
// SDL reads its pads only when asked; left to itself, its event wait asks every millisecond while
// a pad is plugged in, which would wake the game a thousand times a second with the pad lying on
// the table. So the game asks SDL itself, at every pump, and sleeps with a thread of its own
// watching the pads' device files and the device folder: only when one of them has something to
// say does it wake the main thread (through the signal wake-up's pipe), which then lets SDL read.
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/padwatch.h"
#include "platform/sdl/wakeup.h"

namespace {

struct PadWatch {
  std::mutex lock;                 // guards paths and changed
  std::vector<std::string> paths;  // the device files to watch
  bool changed = false;            // paths changed since the thread last looked
  int control[2] = {-1, -1};       // a pipe that makes the thread look again
};

// Never destroyed: the thread may still run while the program ends.
PadWatch& watch = *new PadWatch;

void drain(int fd) {
  char buffer[512];
  while (read(fd, buffer, sizeof buffer) > 0) {
  }
}

// The watching thread: asleep in poll() until a pad or the device folder changes.
void watchDevices() {
  const int folder = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (folder >= 0) inotify_add_watch(folder, "/dev/input", IN_CREATE | IN_DELETE | IN_ATTRIB);
  std::vector<int> files;
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(watch.lock);
      if (watch.changed) {
        for (int fd : files) close(fd);
        files.clear();
        for (const std::string& path : watch.paths) {
          int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) files.push_back(fd);
        }
        watch.changed = false;
      }
    }
    std::vector<pollfd> wanted{{watch.control[0], POLLIN, 0}};
    if (folder >= 0) wanted.push_back({folder, POLLIN, 0});
    for (int fd : files) wanted.push_back({fd, POLLIN, 0});
    if (poll(wanted.data(), wanted.size(), -1) < 0) continue;
    const std::size_t firstFile = folder >= 0 ? 2 : 1;
    bool news = false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      if ((wanted[i].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0 && i >= firstFile) {
        // A pad pulled out: SDL sees it at its next look; this file is done.
        std::lock_guard<std::mutex> hold(watch.lock);
        watch.changed = true;
        news = true;
      } else if ((wanted[i].revents & POLLIN) != 0) {
        drain(wanted[i].fd);
        news |= i > 0;
      }
    }
    if (folder >= 0 && (wanted[1].revents & POLLIN) != 0) {
      // The system gives a new device file its rights a moment after it appears: SDL looks
      // again a little later as well.
      wakeFromSignal();
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    if (news) wakeFromSignal();
  }
}

}  // namespace

void preparePadWatch() { SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0"); }

void startPadWatch() {
  if (pipe2(watch.control, O_CLOEXEC | O_NONBLOCK) != 0) return;
  std::thread(watchDevices).detach();
}

void watchPadFiles(const std::vector<std::string>& paths) {
  std::lock_guard<std::mutex> hold(watch.lock);
  watch.paths = paths;
  watch.changed = true;
  char byte = 1;
  ssize_t ignored = write(watch.control[1], &byte, 1);
  (void)ignored;
}
