// pad_probe.cpp -- the game as it ships, with a virtual game controller that a window test plays:
// lines on standard input plug it in and out, press its buttons and push its sticks, through SDL's
// own game-controller path as a real pad would.
//   attach | detach | button <a|b|back|start|leftshoulder|rightshoulder|up|down|left|right> <0|1>
//   | axis <leftx|lefty|rightx|righty> <-1..1>
// Each line is answered with "ok <line>" on standard error once it is done.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "shell/commandline.h"
#include "shell/game.h"

namespace {

const std::map<std::string, int> Buttons = {
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"leftshoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"rightshoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};
const std::map<std::string, int> Axes = {{"leftx", SDL_CONTROLLER_AXIS_LEFTX},
                                         {"lefty", SDL_CONTROLLER_AXIS_LEFTY},
                                         {"rightx", SDL_CONTROLLER_AXIS_RIGHTX},
                                         {"righty", SDL_CONTROLLER_AXIS_RIGHTY}};

int device = -1;
SDL_Joystick* joystick = nullptr;

// The game reads its pads when it wakes: an event wakes it.
void wakeGame() {
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  SDL_PushEvent(&e);
}

bool attach() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "tarvosk test pad";
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  device = SDL_JoystickAttachVirtualEx(&desc);
  if (device < 0) return false;
  joystick = SDL_JoystickOpen(device);
  return joystick != nullptr;
}

bool apply(const std::string& line) {
  std::istringstream words(line);
  std::string verb, name;
  double value = 0;
  words >> verb >> name >> value;
  if (verb == "attach") return attach();
  if (verb == "detach") {
    if (joystick != nullptr) SDL_JoystickClose(joystick);
    joystick = nullptr;
    return SDL_JoystickDetachVirtual(device) == 0;
  }
  if (joystick == nullptr) return false;
  if (verb == "button" && Buttons.count(name) != 0)
    return SDL_JoystickSetVirtualButton(joystick, Buttons.at(name), value != 0 ? 1 : 0) == 0;
  if (verb == "axis" && Axes.count(name) != 0)
    return SDL_JoystickSetVirtualAxis(joystick, Axes.at(name), static_cast<Sint16>(value * 32767)) == 0;
  return false;
}

void serve() {
  // The game opens its controllers with its first sleep.
  while (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::string line;
  while (std::getline(std::cin, line)) {
    bool done = apply(line);
    // A real pad's changes wait in the kernel until they are read; a virtual one has only its
    // state, so a press and release between two of the game's looks would be lost: its change is
    // made an event at once, as the kernel would keep it.
    SDL_JoystickUpdate();
    wakeGame();
    std::fprintf(stderr, "%s %s\n", done ? "ok" : "failed", line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  int code = startFromCommandLine(argc, argv, stdout, stderr);
  if (code >= 0) return code;
  std::thread(serve).detach();
  runGame();
  return 0;
}
