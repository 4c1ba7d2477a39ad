// tone_probe.cpp -- whether the first tone, which opens the audio device, and a tone after a long
// silence, when the device has been resting, start as soon after their switch and last as long as
// a tone while the device is awake. Runs the
// window backend with SDL's dummy drivers; prints each tone's delay and length from the samples
// the audio thread rendered.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/input/mouse.h"
#include "platform/machine/machine.h"
#include "platform/sdl/probe.h"

namespace {

using Clock = std::chrono::steady_clock;

std::mutex lock;
double firstSound = -1, lastSound = -1;  // steady-clock ns of the first and last sample above the floor
int sampleRate = 48000;

void onAudio(const float* samples, int count, uint64_t, uint64_t callbackNanoseconds) {
  std::lock_guard<std::mutex> hold(lock);
  for (int i = 0; i < count; ++i) {
    if (std::fabs(samples[i]) < 0.05f) continue;
    // The samples of one call are heard one after another from the call on.
    const double at = static_cast<double>(callbackNanoseconds) + 1e9 * i / sampleRate;
    if (firstSound < 0) firstSound = at;
    lastSound = at;
  }
}

double nowNs() {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count());
}

// Polls as the game does while it waits for the player, so that the backend may let the device
// rest; an event of no meaning then ends the sleep, as the player's next move would.
void idleFor(int milliseconds) {
  std::thread player([milliseconds] {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
  });
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (Clock::now() < end) mouseDriver(3);
  player.join();
}

void tone(const char* what, int milliseconds) {
  {
    std::lock_guard<std::mutex> hold(lock);
    firstSound = lastSound = -1;
  }
  const double switched = nowNs();
  speakerOn(880);
  waitMilliseconds(static_cast<uint16_t>(milliseconds));
  speakerOff();
  waitMilliseconds(300);
  std::lock_guard<std::mutex> hold(lock);
  if (firstSound < 0) {
    std::printf("%s: no sound\n", what);
    return;
  }
  std::printf("%s: starts %.2f ms after its switch, sounds %.2f ms of %d\n", what, (firstSound - switched) / 1e6,
              (lastSound - firstSound) / 1e6, milliseconds);
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  sdlProbe.audioRendered = onAudio;
  if (!backendOpenDisplay()) {
    std::printf("no display\n");
    return 1;
  }
  // The device opens with the game's first switch.
  tone("the first, which opens the device", 100);
  for (int round = 0; round < 5; ++round) {
    tone("awake", 100);
    tone("awake again", 100);
    idleFor(3000);
    tone("after 3 s of silence", 100);
  }
  backendCloseDisplay();
  return 0;
}
