// speakersynth.cpp -- PolyBLEP square wave with a short ramp at switching on and off, and the soft speaker's band.
//
// The soft speaker is the square wave heard through a small speaker in a closed case: the cone
// moves no air below about 120 Hz and cannot follow above about 4.3 kHz. Both corners are
// third-order Butterworth filters (one second-order section with Q = 1 and one first-order
// section each), made digital by the bilinear transform with the corner pre-warped, so the
// corners sit where they are named at every sample rate. Their magnitude at 48 kHz
// (softFilterResponse; tests/window/speaker_test.cpp holds these figures to a tenth of a dB):
//
//     Hz     30    60   100   120   200   440  1000  2000  4300  5000  8000 10000 15000
//     dB  -36.1 -18.1  -6.0  -3.0  -0.2   0.0   0.0   0.0  -3.0  -5.6 -18.1 -25.4 -42.8
//
// so a tone's fundamental passes, its harmonics above 8 kHz fall at least 40 dB below it, and
// the thump of a burst below 60 Hz is gone. The group delay is under 3 ms even at the 100 Hz
// click, well within a tone's length. A tone fades in and out over 2 ms on a half cosine, whose
// slope starts and ends at zero: with the filter's rounding no sample steps by more than a few
// hundredths of full scale as a tone starts or ends.
#include "platform/sdl/speakersynth.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

constexpr double Pi = 3.14159265358979323846;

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

FilterSection secondOrder(double hertz, double q, int rate, bool highPass) {
  const double w = 2 * Pi * hertz / rate;
  const double c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
  FilterSection s;
  const double edge = highPass ? (1 + c) / 2 : (1 - c) / 2;
  s.b0 = edge / a0;
  s.b1 = (highPass ? -2 * edge : 2 * edge) / a0;
  s.b2 = edge / a0;
  s.a1 = -2 * c / a0;
  s.a2 = (1 - alpha) / a0;
  return s;
}

FilterSection firstOrder(double hertz, int rate, bool highPass) {
  const double k = std::tan(Pi * hertz / rate);
  FilterSection s;
  s.b0 = highPass ? 1 / (1 + k) : k / (1 + k);
  s.b1 = highPass ? -s.b0 : s.b0;
  s.a1 = (k - 1) / (k + 1);
  return s;
}

void designFilter(SpeakerFilter& filter, int rate) {
  filter.sections[0] = secondOrder(SoftHighPassHz, 1.0, rate, true);
  filter.sections[1] = firstOrder(SoftHighPassHz, rate, true);
  filter.sections[2] = secondOrder(SoftLowPassHz, 1.0, rate, false);
  filter.sections[3] = firstOrder(SoftLowPassHz, rate, false);
  filter.rate = rate;
}

double runSection(FilterSection& s, double x) {
  const double y = s.b0 * x + s.z1;
  s.z1 = s.b1 * x - s.a1 * y + s.z2;
  s.z2 = s.b2 * x - s.a2 * y;
  return y;
}

// A filter left ringing on silence would sink into subnormal numbers, which cost a hundred
// times more each; below anything a sample can show it is simply still.
bool settle(SpeakerFilter& filter) {
  for (FilterSection& s : filter.sections)
    if (std::fabs(s.z1) > 1e-12 || std::fabs(s.z2) > 1e-12) return false;
  for (FilterSection& s : filter.sections) s.z1 = s.z2 = 0;
  return true;
}

}  // namespace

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

float speakerGain(int volumePercent) {
  const float fraction = static_cast<float>(std::clamp(volumePercent, 0, 100)) / 100.0f;
  return fraction * fraction;
}

void speakerSetSound(SpeakerVoice& voice, SpeakerModel model, int volumePercent) {
  voice.gainTarget = speakerGain(volumePercent);
  // While silent nothing can click: the new level holds from the next tone's first sample.
  if (!voice.on && voice.envelope == 0) voice.gain = voice.gainTarget;
  if (model != voice.model) {
    voice.model = model;
    for (FilterSection& s : voice.filter.sections) s.z1 = s.z2 = 0;
  }
}

double softFilterResponse(double hertz, int sampleRate) {
  SpeakerFilter filter;
  designFilter(filter, sampleRate);
  const std::complex<double> z = std::polar(1.0, 2 * Pi * hertz / sampleRate);
  const std::complex<double> zi = 1.0 / z;
  double magnitude = 1;
  for (const FilterSection& s : filter.sections)
    magnitude *= std::abs((s.b0 + s.b1 * zi + s.b2 * zi * zi) / (1.0 + s.a1 * zi + s.a2 * zi * zi));
  return magnitude;
}

void speakerRender(SpeakerVoice& voice, float* out, int count) {
  const bool soft = voice.model == SpeakerModel::Soft;
  const double ramp = soft ? SoftRampSeconds : SpeakerRampSeconds;
  const float step = static_cast<float>(1.0 / (ramp * voice.sampleRate));
  const double dt = voice.pitch / voice.sampleRate;
  // Above half the sample rate there is no square wave left to play, only aliases.
  const bool audible = dt > 0 && dt < 0.5;
  // The level glides to a new volume over about 20 ms.
  const float glide = static_cast<float>(50.0 / voice.sampleRate);
  if (soft && voice.filter.rate != voice.sampleRate) designFilter(voice.filter, voice.sampleRate);
  bool still = soft && settle(voice.filter);
  for (int i = 0; i < count; ++i) {
    if (voice.on)
      voice.envelope = std::min(1.0f, voice.envelope + step);
    else
      voice.envelope = std::max(0.0f, voice.envelope - step);
    if (voice.gain != voice.gainTarget)
      voice.gain = voice.gain < voice.gainTarget ? std::min(voice.gainTarget, voice.gain + glide)
                                                 : std::max(voice.gainTarget, voice.gain - glide);
    float sample = 0;
    if (voice.envelope != 0 && audible) {
      double value = voice.phase < 0.5 ? 1.0 : -1.0;
      value += polyBlep(voice.phase, dt);
      value -= polyBlep(std::fmod(voice.phase + 0.5, 1.0), dt);
      float level = voice.envelope;
      if (soft) level = 0.5f - 0.5f * static_cast<float>(std::cos(Pi * voice.envelope));
      sample = static_cast<float>(value) * SpeakerAmplitude * level;
      voice.phase += dt;
      if (voice.phase >= 1) voice.phase -= 1;
      still = false;
    }
    if (soft && !still) {
      double y = sample;
      for (FilterSection& s : voice.filter.sections) y = runSection(s, y);
      sample = static_cast<float>(y);
      // Checked now and then only: the test costs more than a sample.
      if (voice.envelope == 0 && (i & 63) == 0) still = settle(voice.filter);
    }
    out[i] = sample * voice.gain;
  }
}
