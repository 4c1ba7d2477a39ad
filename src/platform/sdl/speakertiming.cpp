// speakertiming.cpp -- tone lengths that follow the main thread's waits to the sample.
#include "platform/sdl/speakertiming.h"

#include <algorithm>

namespace {

int64_t samplesOf(int64_t nanoseconds, int sampleRate) {
  // Rounded to the nearest sample, for negative spans as well.
  __int128 product = static_cast<__int128>(nanoseconds) * sampleRate;
  int64_t half = 500'000'000;
  return static_cast<int64_t>(product >= 0 ? (product + half) / 1'000'000'000 : (product - half) / 1'000'000'000);
}

}  // namespace

uint64_t placeSwitch(SpeakerTiming& timing, uint64_t switchTime, uint64_t callbackTime, uint64_t bufferStart,
                     int sampleRate) {
  // From the wall clock: the buffer now being rendered plays at about callbackTime.
  int64_t fromClock =
      static_cast<int64_t>(bufferStart) +
      samplesOf(static_cast<int64_t>(switchTime + SpeakerDelayNanoseconds) - static_cast<int64_t>(callbackTime),
                sampleRate);
  int64_t position = fromClock;
  if (timing.chained && switchTime >= timing.lastTime && switchTime - timing.lastTime < SpeakerChainNanoseconds) {
    // Callbacks come with jitter; the distance to the previous switch does not.
    int64_t fromChain = static_cast<int64_t>(timing.lastSample) +
                        samplesOf(static_cast<int64_t>(switchTime - timing.lastTime), sampleRate);
    int64_t drift = samplesOf(SpeakerDriftNanoseconds, sampleRate);
    if (fromChain - fromClock <= drift && fromClock - fromChain <= drift) position = fromChain;
  }
  position = std::max<int64_t>(position, static_cast<int64_t>(bufferStart));
  timing.chained = true;
  timing.lastTime = switchTime;
  timing.lastSample = static_cast<uint64_t>(position);
  return static_cast<uint64_t>(position);
}
