// controllers.cpp -- SDL's game controllers into the pad of the platform core. What wakes the sleeping
// game when a pad has news is the host's (padwatch.h).
#include <SDL.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/input/gamepad.h"
#include "platform/sdl/controllers.h"
#include "platform/sdl/padwatch.h"

namespace {

// SDL axis values run from -32768 to 32767, so a stick pushed fully right gives exactly 1.0 and
// one pushed fully left a hair beyond -1.0.
constexpr float AxisScale = 32767.0f;
// Slots run from 0 to 7; added() closes a further pad again.
constexpr int MaxPads = 8;

struct OpenPad {
  SDL_GameController* controller = nullptr;
  int slot = 0;      // the core's number for it
  std::string path;  // its device file, empty for one without (a virtual pad)
};

struct PadState {
  // Set on the first start even if SDL's controller part then fails, so it is not tried again.
  bool started = false;
  std::map<SDL_JoystickID, OpenPad> pads;  // main thread only
};

PadState watch;

// Takes the lowest free number, so a pad that leaves makes room for the next: with 0 and 2 in use
// the answer is 1. Returns -1 when all are taken.
int freeSlot() {
  std::array<bool, MaxPads> used{};
  for (const auto& [id, pad] : watch.pads) used[static_cast<std::size_t>(pad.slot)] = true;
  for (int s = 0; s < MaxPads; ++s)
    if (!used[static_cast<std::size_t>(s)]) return s;
  return -1;
}

// Hands over the whole list, not a change to it, so it has to run after every insertion into or
// removal from the map.
void publishPaths() {
  std::vector<std::string> paths;
  for (const auto& [id, pad] : watch.pads)
    if (!pad.path.empty()) paths.push_back(pad.path);
  watchPadFiles(paths);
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

// The returned button means something only when known comes back true; South is a mere filler
// otherwise.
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
  // Opening a pad that is already open gives the same controller with one more reference, so the
  // close below drops just that extra one.
  if (watch.pads.count(id) != 0 || slot < 0) {
    SDL_GameControllerClose(controller);
    return;
  }
  const char* path = SDL_GameControllerPath(controller);
  // A std::string must not be built from a null pointer, hence the empty path.
  watch.pads[id] = {controller, slot, path != nullptr ? path : ""};
  publishPaths();
}

void removed(SDL_JoystickID id) {
  auto pad = watch.pads.find(id);
  if (pad == watch.pads.end()) return;
  // The core is told and the controller closed while the entry still holds the slot and the
  // handle; erasing comes after both.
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
  preparePadWatch();
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  startPadWatch();
}

void updateGamepads() {
  // The started flag alone does not prove that SDL's controller part came up, so SDL is asked as
  // well.
  if (watch.started && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_GameControllerUpdate();
}

bool handleControllerEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here which is a device index; in the other controller events it is the instance id that
      // keys the map.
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
      // The triggers follow the right stick's Y axis in SDL's numbering and are ignored. The four
      // stick axes, 0 to 3, are cast by number, so PadAxis must keep SDL's order.
      if (axis > SDL_CONTROLLER_AXIS_RIGHTY) return false;
      padAxisChanged(slotOf(e.caxis.which), static_cast<PadAxis>(axis), static_cast<float>(e.caxis.value) / AxisScale);
      return true;
    }
    default:
      return false;
  }
}
