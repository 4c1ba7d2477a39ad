// controllers.cpp -- SDL's game controllers into the pad of the platform core.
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

#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/input/gamepad.h"
#include "platform/sdl/controllers.h"
#include "platform/sdl/wakeup.h"

namespace {

constexpr float AxisScale = 32767.0f;
constexpr int MaxPads = 8;

struct OpenPad {
  SDL_GameController* controller = nullptr;
  int slot = 0;      // the core's number for it
  std::string path;  // its device file, empty for one without (a virtual pad)
};

struct PadWatch {
  bool started = false;
  std::map<SDL_JoystickID, OpenPad> pads;  // main thread only
  std::mutex lock;                         // guards paths and changed
  std::vector<std::string> paths;          // the device files to watch
  bool changed = false;                    // paths changed since the thread last looked
  int control[2] = {-1, -1};               // a pipe that makes the thread look again
};

// Never destroyed: the thread may still run while the program ends.
PadWatch& watch = *new PadWatch;

int freeSlot() {
  std::array<bool, MaxPads> used{};
  for (const auto& [id, pad] : watch.pads) used[static_cast<std::size_t>(pad.slot)] = true;
  for (int s = 0; s < MaxPads; ++s)
    if (!used[static_cast<std::size_t>(s)]) return s;
  return -1;
}

void publishPaths() {
  std::lock_guard<std::mutex> hold(watch.lock);
  watch.paths.clear();
  for (const auto& [id, pad] : watch.pads)
    if (!pad.path.empty()) watch.paths.push_back(pad.path);
  watch.changed = true;
  char byte = 1;
  ssize_t ignored = write(watch.control[1], &byte, 1);
  (void)ignored;
}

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

// The buttons the game answers to; SDL's others are not the game's.
struct ButtonName {
  SDL_GameControllerButton sdl;
  PadButton pad;
};
constexpr ButtonName PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};

PadButton buttonOf(uint8_t button, bool* known) {
  for (const ButtonName& name : PadButtons) {
    if (static_cast<int>(name.sdl) == button) {
      *known = true;
      return name.pad;
    }
  }
  *known = false;
  return PadButton::South;
}

void added(int index) {
  SDL_GameController* controller = SDL_GameControllerOpen(index);
  if (controller == nullptr) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  int slot = freeSlot();
  if (watch.pads.count(id) != 0 || slot < 0) {
    SDL_GameControllerClose(controller);
    return;
  }
  const char* path = SDL_GameControllerPath(controller);
  watch.pads[id] = {controller, slot, path != nullptr ? path : ""};
  publishPaths();
}

void removed(SDL_JoystickID id) {
  auto pad = watch.pads.find(id);
  if (pad == watch.pads.end()) return;
  padRemoved(pad->second.slot);
  SDL_GameControllerClose(pad->second.controller);
  watch.pads.erase(pad);
  publishPaths();
}

int slotOf(SDL_JoystickID id) {
  auto pad = watch.pads.find(id);
  return pad == watch.pads.end() ? -1 : pad->second.slot;
}

}  // namespace

void startGamepads() {
  if (watch.started) return;
  watch.started = true;
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  if (pipe2(watch.control, O_CLOEXEC | O_NONBLOCK) != 0) return;
  std::thread(watchDevices).detach();
}

void updateGamepads() {
  if (watch.started && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_GameControllerUpdate();
}

bool handleControllerEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      added(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      removed(e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      bool known = false;
      PadButton button = buttonOf(e.cbutton.button, &known);
      if (known) padButtonChanged(slotOf(e.cbutton.which), button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return known;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const int axis = e.caxis.axis;
      if (axis > SDL_CONTROLLER_AXIS_RIGHTY) return false;
      padAxisChanged(slotOf(e.caxis.which), static_cast<PadAxis>(axis), static_cast<float>(e.caxis.value) / AxisScale);
      return true;
    }
    default:
      return false;
  }
}
