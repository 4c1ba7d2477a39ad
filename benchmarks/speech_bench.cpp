// speech_bench.cpp -- how long the game takes from a key to the words it hands the speech service:
// an arrow step, a Tab to a control and F6, in the host thread's CPU time, over many presses of
// each in one game (median and 95th percentile; the time column is the whole game's).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/headless/harness.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "shell/game.h"
#include "support/game_dir.h"

namespace {

constexpr int Presses = 2000;
constexpr uint8_t ScanF6 = ScanF1 + 5;

// The title's three dialogs, the pointer put to rest over the view, the keys, the window closed.
std::vector<ScriptEvent> session(const std::vector<ScriptEvent>& keys) {
  std::vector<ScriptEvent> script = {key(KeyEnter), key(KeyEnter), key(KeyEnter), moveMouse(320, 200, 3000)};
  script.insert(script.end(), keys.begin(), keys.end());
  script.push_back(closeWindow(300));
  return script;
}

// Plays the keys with speech on and gives, for each key after the title's, the CPU time in
// microseconds from its arrival in the key buffer to the first words handed over after it.
void playAndTime(const TempGameDir& dir, const std::vector<ScriptEvent>& keys, std::vector<double>& micros,
                 std::size_t& unanswered) {
  HarnessSetup setup = dir.setup(session(keys));
  setup.idleLimit = 1u << 30;
  harnessStart(setup);
  runInGameDir(dir, [] { runGame(); });
  const std::vector<uint64_t>& arrived = harnessKeyCpuTimes();
  const std::vector<Utterance>& said = harnessUtterances();
  std::size_t at = 0;
  for (std::size_t k = 3; k < arrived.size(); ++k) {
    while (at < said.size() && said[at].hostCpuNs < arrived[k]) ++at;
    // Words after the next key are that key's, not this one's.
    if (at == said.size() || (k + 1 < arrived.size() && said[at].hostCpuNs >= arrived[k + 1])) {
      ++unanswered;
      continue;
    }
    micros.push_back(static_cast<double>(said[at].hostCpuNs - arrived[k]) / 1000.0);
  }
}

// Reports the median, the 95th percentile and the largest of those times.
void timeKeys(benchmark::State& state, const std::vector<ScriptEvent>& keys) {
  TempGameDir dir("speech-bench", /*withGameData=*/true);
  settings = Settings{};
  settings.speech = true;
  settings.speechChosen = true;
  std::vector<double> micros;
  std::size_t unanswered = 0;
  while (state.KeepRunning()) playAndTime(dir, keys, micros, unanswered);
  settings = Settings{};
  if (micros.empty()) {
    state.SkipWithError("no key was answered with words");
    return;
  }
  std::sort(micros.begin(), micros.end());
  state.counters["presses"] = static_cast<double>(micros.size());
  state.counters["unanswered"] = static_cast<double>(unanswered);
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p95_us"] = micros[micros.size() * 95 / 100];
  state.counters["max_us"] = micros.back();
}

// A step forward and back again, in the first corridor: each says the facing and the sides.
void keyToUtteranceStep(benchmark::State& state) {
  std::vector<ScriptEvent> keys;
  for (int i = 0; i < Presses / 2; ++i) {
    keys.push_back(extendedKey(ScanUp, 300));
    keys.push_back(extendedKey(ScanDown, 300));
  }
  timeKeys(state, keys);
}
BENCHMARK(keyToUtteranceStep)->Iterations(1)->Unit(benchmark::kMillisecond);

// Tab on from control to control, round the main screen: each says the control's words.
void keyToUtteranceTab(benchmark::State& state) {
  timeKeys(state, std::vector<ScriptEvent>(Presses, key(KeyTab, 100)));
}
BENCHMARK(keyToUtteranceTab)->Iterations(1)->Unit(benchmark::kMillisecond);

// F6 at the first square: the facing, the four sides and the way straight ahead.
void keyToUtteranceF6(benchmark::State& state) {
  timeKeys(state, std::vector<ScriptEvent>(Presses, extendedKey(ScanF6, 100)));
}
BENCHMARK(keyToUtteranceF6)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
