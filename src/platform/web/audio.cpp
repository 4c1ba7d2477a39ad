// audio.cpp -- the PC speaker as the page's square-wave oscillator; silent until the player clicks.
#include <emscripten.h>

#include <cmath>

#include "platform/backend.h"
#include "platform/settings/settings.h"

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
EM_JS(void, webSound, (int soft, int volume, int mute), { tarvoskPage.sound(soft !== 0, volume, mute !== 0); });
EM_JS(void, webSpeaker, (double pitch), { tarvoskPage.speaker(pitch); });
// clang-format on

// Every switch carries the settings along: the page's sound may have been made after the last change.
void tellSound() { webSound(speakerIsSoft() ? 1 : 0, speakerVolume(), settings.mute ? 1 : 0); }

}  // namespace

void backendSpeakerOn(uint16_t frequency) {
  // Frequency 0 would divide the timer by zero; the speaker then stays as it was.
  if (frequency == 0) return;
  tellSound();
  webSpeaker(speakerPitch(frequency));
}

void backendSpeakerOff() { webSpeaker(0); }

void backendSoundChanged() { tellSound(); }
