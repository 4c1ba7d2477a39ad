// speaker_bench.cpp -- the cost of the speaker's sound: one second at 48 kHz in the audio
// device's 512-sample buffers (one iteration is one second of sound), for each model, a held
// tone and a second of game-like switching. The goal for the soft speaker is under 1 % of a
// core: a second rendered in under 10 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/sdl/speakersynth.h"

namespace {

constexpr int Rate = 48000;
constexpr int Buffer = 512;

// One second: a tone switched on and off every 40 ms when switching, else held throughout.
void renderSecond(benchmark::State& state, SpeakerModel model, bool switching) {
  SpeakerVoice voice;
  voice.sampleRate = Rate;
  speakerSetSound(voice, model, 80);
  std::vector<float> out(Buffer);
  speakerSwitch(voice, 440);
  while (state.KeepRunning()) {
    for (int done = 0; done < Rate; done += Buffer) {
      if (switching && done % (Rate / 25) < Buffer) speakerSwitch(voice, voice.on ? 0 : 666);
      speakerRender(voice, out.data(), Buffer);
      benchmark::DoNotOptimize(out.data());
    }
  }
}

void BM_SpeakerOriginalHeld(benchmark::State& state) { renderSecond(state, SpeakerModel::Original, false); }
void BM_SpeakerSoftHeld(benchmark::State& state) { renderSecond(state, SpeakerModel::Soft, false); }
void BM_SpeakerSoftSwitching(benchmark::State& state) { renderSecond(state, SpeakerModel::Soft, true); }

}  // namespace

BENCHMARK(BM_SpeakerOriginalHeld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeakerSoftHeld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeakerSoftSwitching)->Unit(benchmark::kMillisecond);
