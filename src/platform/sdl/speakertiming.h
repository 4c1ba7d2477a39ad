// speakertiming.h -- places the main thread's speaker switches on the audio device's sample clock.
// No SDL here: the tests feed it jittery callback times and check the tone lengths.
#pragma once

#include <cstdint>

// The sound plays this long after the switch, so that the switch reaches the audio thread
// before its samples are rendered.
constexpr uint64_t SpeakerDelayNanoseconds = 40'000'000;
// Switches closer together than this keep their exact distance on the sample clock.
constexpr uint64_t SpeakerChainNanoseconds = 2'000'000'000;
// Beyond this drift between the chain and the wall clock the chain starts again.
constexpr uint64_t SpeakerDriftNanoseconds = 20'000'000;

struct SpeakerTiming {
  bool chained = false;     // the previous switch is recent enough to count from
  uint64_t lastTime = 0;    // its wall-clock time in ns
  uint64_t lastSample = 0;  // its sample position
};

// The sample position of a switch made at switchTime, seen by a callback at callbackTime whose
// buffer starts at bufferStart. Never before bufferStart.
uint64_t placeSwitch(SpeakerTiming& timing, uint64_t switchTime, uint64_t callbackTime, uint64_t bufferStart,
                     int sampleRate);
