// softspeaker_test.cpp -- the game's tones through both speaker models: timing, pitch, band, clicks, volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/sdl/speakersynth.h"

namespace {

constexpr int Rate = 48000;
constexpr int Lead = Rate / 100;  // silence before a tone: 10 ms
constexpr int Tail = Rate / 10;   // and after it, for the filter's ringing: 100 ms

struct GameTone {
  const char* what;
  uint16_t frequency;
  int milliseconds;
};

// Every tone the game plays, by where it comes from.
const GameTone GameTones[] = {
    {"wall beep", 440, 80},     {"door, first", 666, 400},  {"door, second", 333, 800}, {"ceiling trap", 400, 80},
    {"log separator", 300, 20}, {"chime, high", 10000, 40}, {"chime, low", 5000, 30},   {"damage", 600, 80},
    {"log click", 100, 10},     {"dialog button", 500, 30}, {"bell", 880, 100},
};

struct Render {
  std::vector<float> samples;
  int onAt = Lead;
  int offAt = 0;
};

Render render(SpeakerModel model, uint16_t frequency, int milliseconds, int volume = 100) {
  SpeakerVoice voice;
  voice.sampleRate = Rate;
  speakerSetSound(voice, model, volume);
  Render r;
  r.offAt = Lead + milliseconds * Rate / 1000;
  r.samples.assign(static_cast<std::size_t>(r.offAt + Tail), 0.0f);
  speakerRender(voice, r.samples.data(), Lead);
  speakerSwitch(voice, frequency);
  speakerRender(voice, r.samples.data() + Lead, r.offAt - Lead);
  speakerSwitch(voice, 0);
  speakerRender(voice, r.samples.data() + r.offAt, Tail);
  return r;
}

float peakOf(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

// Where a tone is heard: the first and the last sample above a tenth of its peak.
std::pair<int, int> heardSpan(const std::vector<float>& s) {
  const float threshold = peakOf(s) * 0.1f;
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(s.size()); ++i)
    if (std::fabs(s[static_cast<std::size_t>(i)]) > threshold) {
      if (first < 0) first = i;
      last = i;
    }
  return {first, last};
}

// The frequency of a held tone from its self-similarity: first the one period, within 40 % of
// the expected, at which the wave matches itself best, then the best lag of as many periods as
// fill 100 ms around that one's multiple. Zero crossings would not do: a soft 100 Hz tone, its
// fundamental damped, crosses zero six times a period.
double measuredPitch(const std::vector<float>& s, int from, int to, double expected) {
  auto match = [&](int lag) {
    double sum = 0;
    for (int i = from; i + lag < to; ++i)
      sum += static_cast<double>(s[static_cast<std::size_t>(i)]) * s[static_cast<std::size_t>(i + lag)];
    return sum;
  };
  auto bestLag = [&](int low, int high) {
    int best = low;
    double bestMatch = -1e300;
    for (int lag = low; lag <= high; ++lag)
      if (double m = match(lag); m > bestMatch) bestMatch = m, best = lag;
    // Between samples: the top of the parabola through the best lag and its neighbours.
    double before = match(best - 1), after = match(best + 1);
    return best + 0.5 * (before - after) / (before - 2 * bestMatch + after);
  };
  const double guess = Rate / expected;
  const double period = bestLag(static_cast<int>(guess * 0.6), static_cast<int>(guess * 1.4) + 1);
  const double periods = std::max(1.0, std::floor(0.1 * Rate / period));
  const double many =
      bestLag(static_cast<int>(periods * period - period / 2), static_cast<int>(periods * period + period / 2));
  return periods * Rate / many;
}

// The power spectrum of a Hann-windowed stretch, zero-padded to a power of two.
std::vector<double> powerSpectrum(const std::vector<float>& s, int from, int to, int& size) {
  size = 1;
  while (size < to - from) size *= 2;
  std::vector<std::complex<double>> x(static_cast<std::size_t>(size));
  const int n = to - from;
  for (int i = 0; i < n; ++i) {
    double w = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * i / (n - 1));
    x[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(from + i)] * w;
  }
  // Iterative radix-2 transform.
  for (int i = 1, j = 0; i < size; ++i) {
    int bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(j)]);
  }
  for (int len = 2; len <= size; len <<= 1) {
    std::complex<double> w = std::polar(1.0, -2 * 3.14159265358979323846 / len);
    for (int i = 0; i < size; i += len) {
      std::complex<double> u = 1;
      for (int k = 0; k < len / 2; ++k) {
        auto& a = x[static_cast<std::size_t>(i + k)];
        auto& b = x[static_cast<std::size_t>(i + k + len / 2)];
        std::complex<double> t = b * u;
        b = a - t;
        a += t;
        u *= w;
      }
    }
  }
  std::vector<double> power(static_cast<std::size_t>(size / 2));
  for (int i = 0; i < size / 2; ++i) power[static_cast<std::size_t>(i)] = std::norm(x[static_cast<std::size_t>(i)]);
  return power;
}

struct Band {
  double fundamental = 0;  // energy within 3 % of the fundamental
  double above8k = 0;      // energy above 8 kHz, outside the fundamental's band
  double below60 = 0;      // the strongest bin below 60 Hz
  double fundamentalPeak = 0;
};

Band bandOf(const std::vector<float>& s, int from, int to, double pitch) {
  int size = 0;
  std::vector<double> p = powerSpectrum(s, from, to, size);
  Band b;
  for (std::size_t i = 1; i < p.size(); ++i) {
    double hz = static_cast<double>(i) * Rate / size;
    if (std::fabs(hz - pitch) <= pitch * 0.03) {
      b.fundamental += p[i];
      b.fundamentalPeak = std::max(b.fundamentalPeak, p[i]);
    } else if (hz > 8000) {
      b.above8k += p[i];
    }
    if (hz < 60) b.below60 = std::max(b.below60, p[i]);
  }
  return b;
}

double decibels(double ratio) { return 10 * std::log10(ratio); }

TEST(SoftSpeaker, EveryToneStartsEndsAndSoundsAsTheOriginal) {
  const int twoMs = 2 * Rate / 1000;
  for (const GameTone& tone : GameTones) {
    SCOPED_TRACE(std::string(tone.what) + ", " + std::to_string(tone.frequency) + " Hz");
    Render original = render(SpeakerModel::Original, tone.frequency, tone.milliseconds);
    Render soft = render(SpeakerModel::Soft, tone.frequency, tone.milliseconds);
    auto [originalStart, originalEnd] = heardSpan(original.samples);
    auto [softStart, softEnd] = heardSpan(soft.samples);
    EXPECT_NEAR(originalStart, original.onAt, twoMs);
    EXPECT_NEAR(softStart, originalStart, twoMs);
    EXPECT_NEAR(softEnd - softStart, originalEnd - originalStart, twoMs);

    // The pitch of a held tone: the timer's in both.
    Render heldOriginal = render(SpeakerModel::Original, tone.frequency, 500);
    Render heldSoft = render(SpeakerModel::Soft, tone.frequency, 500);
    const int from = Lead + Rate / 10, to = from + Rate / 4;
    double expected = speakerPitch(tone.frequency);
    EXPECT_NEAR(measuredPitch(heldOriginal.samples, from, to, expected), expected, expected * 0.01);
    EXPECT_NEAR(measuredPitch(heldSoft.samples, from, to, expected), expected, expected * 0.01);
  }
}

TEST(SoftSpeaker, KeepsToTheSmallSpeakersBand) {
  for (const GameTone& tone : GameTones) {
    SCOPED_TRACE(std::string(tone.what) + ", " + std::to_string(tone.frequency) + " Hz");
    const double pitch = speakerPitch(tone.frequency);
    // Above 8 kHz: the harmonics of a held tone, 40 dB under its fundamental.
    Render held = render(SpeakerModel::Soft, tone.frequency, 500);
    Band steady = bandOf(held.samples, Lead + Rate / 10, held.offAt, pitch);
    EXPECT_LE(decibels(steady.above8k / steady.fundamental), -40);
    // Below 60 Hz: the thump of the tone as the game plays it, start and end included.
    Render burst = render(SpeakerModel::Soft, tone.frequency, tone.milliseconds);
    Band whole = bandOf(burst.samples, 0, static_cast<int>(burst.samples.size()), pitch);
    EXPECT_LE(whole.below60, whole.fundamentalPeak * 0.1);
  }
}

// What the soft model is there for: the same measures fail on the bare square wave.
TEST(SoftSpeaker, TheOriginalSquareWaveIsNotBandLimitedSoTheMeasuresBite) {
  const double pitch = speakerPitch(440);
  Render held = render(SpeakerModel::Original, 440, 500);
  Band steady = bandOf(held.samples, Lead + Rate / 10, held.offAt, pitch);
  EXPECT_GT(decibels(steady.above8k / steady.fundamental), -40);
}

TEST(SoftSpeaker, NoSampleStepsByATenthOfFullScaleAsAToneStartsOrEnds) {
  for (const GameTone& tone : GameTones) {
    SCOPED_TRACE(std::string(tone.what) + ", " + std::to_string(tone.frequency) + " Hz");
    Render soft = render(SpeakerModel::Soft, tone.frequency, tone.milliseconds);
    const int ramp = static_cast<int>(SoftRampSeconds * Rate) / 2;
    auto largestStep = [&](int from, int to) {
      float largest = 0;
      for (int i = from; i < to; ++i)
        largest = std::max(largest, std::fabs(soft.samples[static_cast<std::size_t>(i)] -
                                              soft.samples[static_cast<std::size_t>(i - 1)]));
      return largest;
    };
    EXPECT_LE(largestStep(soft.onAt, soft.onAt + ramp), 0.1f) << "start";
    EXPECT_LE(largestStep(soft.offAt + ramp, static_cast<int>(soft.samples.size())), 0.1f) << "end";
  }
}

TEST(SoftSpeaker, TheVolumeScalesTheLevelInBothModels) {
  auto rms = [](const Render& r) {
    double sum = 0;
    for (float v : r.samples) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(r.samples.size()));
  };
  for (SpeakerModel model : {SpeakerModel::Original, SpeakerModel::Soft}) {
    const double full = rms(render(model, 440, 200, 100));
    ASSERT_GT(full, 0.05);
    for (int volume : {0, 10, 30, 50, 70, 90}) {
      SCOPED_TRACE("volume " + std::to_string(volume));
      EXPECT_NEAR(rms(render(model, 440, 200, volume)) / full, speakerGain(volume), 1e-4);
    }
  }
  // Each step of ten is quieter than the one above it.
  for (int volume = 10; volume <= 100; volume += 10) EXPECT_LT(speakerGain(volume - 10), speakerGain(volume));
  EXPECT_EQ(speakerGain(0), 0.0f);
  EXPECT_EQ(speakerGain(100), 1.0f);
}

TEST(SoftSpeaker, TheOriginalAtFullVolumeIsTheUntouchedVoiceToTheBit) {
  SpeakerVoice untouched, set;
  untouched.sampleRate = set.sampleRate = Rate;
  speakerSetSound(set, SpeakerModel::Original, 100);
  std::vector<float> a(4800), b(4800);
  for (uint16_t f : std::initializer_list<uint16_t>{440, 10000, 100}) {
    speakerSwitch(untouched, f);
    speakerSwitch(set, f);
    speakerRender(untouched, a.data(), 2400);
    speakerRender(set, b.data(), 2400);
    speakerSwitch(untouched, 0);
    speakerSwitch(set, 0);
    speakerRender(untouched, a.data() + 2400, 2400);
    speakerRender(set, b.data() + 2400, 2400);
    EXPECT_EQ(a, b) << f << " Hz";
  }
}

TEST(SoftSpeaker, AVolumeChangeDuringAToneGlidesWithoutAStep) {
  SpeakerVoice voice;
  voice.sampleRate = Rate;
  speakerSetSound(voice, SpeakerModel::Soft, 100);
  std::vector<float> s(Rate / 5);
  speakerSwitch(voice, 440);
  speakerRender(voice, s.data(), Rate / 10);
  speakerSetSound(voice, SpeakerModel::Soft, 0);
  speakerRender(voice, s.data() + Rate / 10, Rate / 10);
  // The sample after the change is still as loud as the level before it allows.
  EXPECT_GT(peakOf({s.begin() + Rate / 10, s.begin() + Rate / 10 + 200}), 0.1f);
  EXPECT_EQ(peakOf({s.end() - 100, s.end()}), 0.0f);
}

struct ResponsePoint {
  double hertz;
  double decibels;
};

// The figures of the design notes in speakersynth.cpp.
TEST(SoftSpeaker, FilterResponseIsTheDocumentedOne) {
  const ResponsePoint points[] = {{30, -36.1},   {60, -18.1},    {100, -6.0},   {120, -3.0},  {200, -0.2},
                                  {440, 0.0},    {1000, 0.0},    {2000, 0.0},   {4300, -3.0}, {5000, -5.6},
                                  {8000, -18.1}, {10000, -25.4}, {15000, -42.8}};
  for (const ResponsePoint& p : points)
    EXPECT_NEAR(20 * std::log10(softFilterResponse(p.hertz, Rate)), p.decibels, 0.1) << p.hertz << " Hz";
  // The corners stay at their place at the other common rate.
  EXPECT_NEAR(20 * std::log10(softFilterResponse(SoftHighPassHz, 44100)), -3.0, 0.1);
  EXPECT_NEAR(20 * std::log10(softFilterResponse(SoftLowPassHz, 44100)), -3.0, 0.1);
}

}  // namespace
