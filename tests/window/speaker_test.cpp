// speaker_test.cpp -- offline rendering of speaker tones: pitch, clean switching, lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/sdl/speakersynth.h"
#include "platform/sdl/speakertiming.h"

namespace {

constexpr int Rate = 48000;
constexpr int RampSamples = static_cast<int>(SpeakerRampSeconds * Rate);

std::vector<float> renderTone(uint16_t frequency, int onSamples, int tailSamples) {
  SpeakerVoice voice;
  voice.sampleRate = Rate;
  std::vector<float> out(onSamples + tailSamples);
  speakerSwitch(voice, frequency);
  speakerRender(voice, out.data(), onSamples);
  speakerSwitch(voice, 0);
  speakerRender(voice, out.data() + onSamples, tailSamples);
  return out;
}

// Frequency from the rising zero crossings, interpolated between samples.
double measuredPitch(const std::vector<float>& s, int from, int to) {
  double first = -1, last = -1;
  int crossings = 0;
  for (int i = from + 1; i < to; ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      double at = static_cast<float>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * Rate / (last - first);
}

TEST(Speaker, PitchIsTheTimersWithinATenthOfAPercent) {
  for (uint16_t f : std::initializer_list<uint16_t>{40, 131, 440, 1000, 2093, 4400, 9000}) {
    double expected = TimerClock / std::round(static_cast<double>(TimerClock) / f);
    EXPECT_DOUBLE_EQ(speakerPitch(f), expected);
    std::vector<float> s = renderTone(f, Rate, 0);
    double got = measuredPitch(s, RampSamples, Rate);
    EXPECT_NEAR(got, expected, expected * 0.001) << "requested " << f << " Hz";
  }
  EXPECT_EQ(speakerPitch(0), 0);
  // The divisor register has 16 bits: the lowest tone is the timer over 65535.
  EXPECT_DOUBLE_EQ(speakerPitch(1), TimerClock / 65535.0);
}

TEST(Speaker, SwitchingRampsWithoutClicks) {
  const float slope = SpeakerAmplitude / static_cast<float>(RampSamples) * 1.0001f;
  for (uint16_t f : std::initializer_list<uint16_t>{100, 1000, 3000}) {
    const int on = Rate / 20;
    std::vector<float> s = renderTone(f, on, Rate / 100);
    // Rising: never louder than the ramp allows so far (the square itself jumps, the ramp caps it).
    for (int i = 0; i < RampSamples; ++i)
      ASSERT_LE(std::fabs(s[i]), slope * static_cast<float>(i + 1))
          << f << " Hz, sample " << i << " after switching on";
    // Falling: the same bound towards silence, then silence.
    for (int k = 0; k < static_cast<int>(s.size()) - on; ++k) {
      float bound = k < RampSamples ? slope * static_cast<float>(RampSamples - k - 1) + 1e-6f : 0.0f;
      ASSERT_LE(std::fabs(s[on + k]), bound) << f << " Hz, sample " << k << " after switching off";
    }
    // In between, full loudness (PolyBLEP may round an edge to just above the level).
    float peak = 0;
    for (int i = RampSamples; i < on; ++i) peak = std::max(peak, std::fabs(s[i]));
    EXPECT_NEAR(peak, SpeakerAmplitude, SpeakerAmplitude * 0.2f) << f << " Hz";
  }
}

TEST(Speaker, PitchChangeWhileSoundingKeepsTheWaveContinuous) {
  SpeakerVoice voice;
  voice.sampleRate = Rate;
  std::vector<float> s(2000);
  speakerSwitch(voice, 500);
  speakerRender(voice, s.data(), 1000);
  speakerSwitch(voice, 700);
  speakerRender(voice, s.data() + 1000, 1000);
  // The envelope stays up: no dip to silence at the change.
  EXPECT_GT(std::fabs(s[1000]), SpeakerAmplitude * 0.5f);
}

TEST(Speaker, ToneLengthsFollowTheSwitchTimesDespiteCallbackJitter) {
  SpeakerTiming timing;
  const uint64_t ms = 1'000'000;
  const int buffer = 512;
  // On at 1000 ms; callbacks wobble by a few milliseconds; off 80 ms later, on again 30 ms after.
  uint64_t on = placeSwitch(timing, 1000 * ms, 1003 * ms, 96'000, Rate);
  EXPECT_GE(on, 96'000u);
  uint64_t off = placeSwitch(timing, 1080 * ms, 1090 * ms, 96'000 + 8 * buffer, Rate);
  EXPECT_EQ(off - on, 80u * Rate / 1000);
  uint64_t again = placeSwitch(timing, 1110 * ms, 1111 * ms, 96'000 + 11 * buffer, Rate);
  EXPECT_EQ(again - off, 30u * Rate / 1000);

  // After a long silence the switch is placed from the clock again, never in the past.
  uint64_t start = 96'000 + 500 * buffer;
  uint64_t late = placeSwitch(timing, 9000 * ms, 9001 * ms, start, Rate);
  EXPECT_GE(late, start);
  EXPECT_LE(late, start + SpeakerDelayNanoseconds / ms * Rate / 1000);

  // A switch that reaches the audio thread too late still starts at the buffer, not before it.
  SpeakerTiming fresh;
  EXPECT_EQ(placeSwitch(fresh, 1000 * ms, 1200 * ms, 4096, Rate), 4096u);
}

}  // namespace
