// audio.cpp -- the PC speaker as the page's square-wave oscillator; silent until the player clicks.
#include <emscripten.h>

#include <cmath>

#include "platform/backend.h"

namespace {

constexpr double TimerClock = 1193182;  // the PC's timer input in Hz

// The timer divides its clock by a whole 16-bit number: the pitch the speaker really gives.
double speakerPitch(uint16_t frequency) {
  double divisor = std::round(TimerClock / frequency);
  if (divisor < 1) divisor = 1;
  if (divisor > 65535) divisor = 65535;
  return TimerClock / divisor;
}

// clang-format off
EM_JS(void, webSpeaker, (double pitch), { tarvoskPage.speaker(pitch); });
// clang-format on

}  // namespace

void backendSpeakerOn(uint16_t frequency) {
  // Frequency 0 would divide the timer by zero; the speaker then stays as it was.
  if (frequency != 0) webSpeaker(speakerPitch(frequency));
}

void backendSpeakerOff() { webSpeaker(0); }

void backendSoundChanged() {}
