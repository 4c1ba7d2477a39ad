// speakersynth.h -- the PC speaker's square wave, band-limited, with click-free switching, and the soft speaker's
// filter. No SDL here: the tests render tones offline and measure them.
#pragma once

#include <cstdint>

constexpr uint32_t TimerClock = 1193182;   // the PC's timer input in Hz
constexpr float SpeakerAmplitude = 0.25f;  // full scale is 1
constexpr double SpeakerRampSeconds = 0.001;
// The soft speaker fades in and out over a longer, rounded ramp: the filter cannot hide a corner.
constexpr double SoftRampSeconds = 0.002;
// The corners of the small speaker in its case (see speakersynth.cpp for the response).
constexpr double SoftHighPassHz = 120;
constexpr double SoftLowPassHz = 4300;

// The pitch the timer really gives for a requested frequency (its divisor is a whole number);
// 0 for frequency 0.
double speakerPitch(uint16_t frequency);

// original: the bare square wave; soft: the same wave through a small speaker's band.
enum class SpeakerModel : uint8_t { Original, Soft };

// One second-order (or first-order, b2 = a2 = 0) section, transposed direct form II.
struct FilterSection {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;
};

// The soft speaker's band: a third-order high-pass, then a third-order low-pass.
struct SpeakerFilter {
  FilterSection sections[4];
  int rate = 0;  // the sample rate the sections were designed for; 0 not yet designed
};

struct SpeakerVoice {
  double phase = 0;    // 0..1 through one period
  double pitch = 0;    // Hz of the running tone
  bool on = false;     // the speaker is switched on
  float envelope = 0;  // 0 silent .. 1 full, ramped
  int sampleRate = 44100;
  SpeakerModel model = SpeakerModel::Original;
  float gain = 1;        // the volume's level now; it glides to the target so a change never clicks
  float gainTarget = 1;  // the level the volume asks for
  SpeakerFilter filter;
};

// Switching takes effect at the next rendered sample. A change of pitch while on keeps the phase,
// as the timer does.
void speakerSwitch(SpeakerVoice& voice, uint16_t frequency);  // 0 switches off
void speakerRender(SpeakerVoice& voice, float* out, int count);
// The model and the volume (0..100 %) from now on. A first call sets the level at once.
void speakerSetSound(SpeakerVoice& voice, SpeakerModel model, int volumePercent);
// The level a volume gives: the square of its fraction, so that each step of ten sounds alike.
float speakerGain(int volumePercent);
// The soft filter's magnitude at a frequency, for the design notes and the tests.
double softFilterResponse(double hertz, int sampleRate);
