// speakersynth.h -- the PC speaker's square wave, band-limited, with click-free switching.
// No SDL here: the tests render tones offline and measure them.
#pragma once

#include <cstdint>

constexpr uint32_t TimerClock = 1193182;   // the PC's timer input in Hz
constexpr float SpeakerAmplitude = 0.25f;  // full scale is 1
constexpr double SpeakerRampSeconds = 0.001;

// The pitch the timer really gives for a requested frequency (its divisor is a whole number);
// 0 for frequency 0.
double speakerPitch(uint16_t frequency);

struct SpeakerVoice {
  double phase = 0;    // 0..1 through one period
  double pitch = 0;    // Hz of the running tone
  bool on = false;     // the speaker is switched on
  float envelope = 0;  // 0 silent .. 1 full, ramped
  int sampleRate = 44100;
};

// Switching takes effect at the next rendered sample. A change of pitch while on keeps the phase,
// as the timer does.
void speakerSwitch(SpeakerVoice& voice, uint16_t frequency);  // 0 switches off
void speakerRender(SpeakerVoice& voice, float* out, int count);
