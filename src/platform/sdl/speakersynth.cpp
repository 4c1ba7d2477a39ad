// speakersynth.cpp -- PolyBLEP square wave with a short linear ramp at switching on and off.
#include "platform/sdl/speakersynth.h"

#include <algorithm>
#include <cmath>

double speakerPitch(uint16_t frequency) {
  if (frequency == 0) return 0;
  double divisor = std::round(static_cast<double>(TimerClock) / frequency);
  // The timer's divisor register has 16 bits.
  divisor = std::clamp(divisor, 1.0, 65535.0);
  return TimerClock / divisor;
}

void speakerSwitch(SpeakerVoice& voice, uint16_t frequency) {
  if (frequency == 0) {
    voice.on = false;
    return;
  }
  if (!voice.on && voice.envelope == 0) voice.phase = 0;
  voice.pitch = speakerPitch(frequency);
  voice.on = true;
}

namespace {

// Correction that rounds off the discontinuity of a step near phase 0 (t in 0..1, dt per sample).
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

void speakerRender(SpeakerVoice& voice, float* out, int count) {
  const float step = static_cast<float>(1.0 / (SpeakerRampSeconds * voice.sampleRate));
  const double dt = voice.pitch / voice.sampleRate;
  // Above half the sample rate there is no square wave left to play, only aliases.
  const bool audible = dt > 0 && dt < 0.5;
  for (int i = 0; i < count; ++i) {
    if (voice.on)
      voice.envelope = std::min(1.0f, voice.envelope + step);
    else
      voice.envelope = std::max(0.0f, voice.envelope - step);
    if (voice.envelope == 0 || !audible) {
      out[i] = 0;
      continue;
    }
    double value = voice.phase < 0.5 ? 1.0 : -1.0;
    value += polyBlep(voice.phase, dt);
    value -= polyBlep(std::fmod(voice.phase + 0.5, 1.0), dt);
    out[i] = static_cast<float>(value) * SpeakerAmplitude * voice.envelope;
    voice.phase += dt;
    if (voice.phase >= 1) voice.phase -= 1;
  }
}
