// latency_probe.cpp -- the game as it ships, timing each input from the moment the window takes it
// from the host to the end of the first present after it; prints the figures on its way out.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/sdl/probe.h"
#include "platform/sdl/windowstate.h"
#include "shell/game.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point oldestUnanswered{};  // the first input since the last present
bool waiting = false;
std::vector<double> latencies;  // milliseconds

void onInput() {
  if (waiting) return;
  oldestUnanswered = Clock::now();
  waiting = true;
}

void onPresent() {
  if (!waiting) return;
  latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - oldestUnanswered).count());
  waiting = false;
}

// The first input is the pointer's place as the window opens, answered by the window's first
// drawing; it is given apart from the rest.
void report() {
  if (latencies.size() < 2) {
    std::fprintf(stderr, "latency: too few inputs were answered by a present\n");
    return;
  }
  std::vector<double> sorted(latencies.begin() + 1, latencies.end());
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double share) { return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))]; };
  std::fprintf(stderr,
               "latency: %zu inputs, median %.2f ms, 95th percentile %.2f ms, max %.2f ms; window opening %.2f ms; "
               "display frame %u ms, %s\n",
               sorted.size(), at(0.5), at(0.95), sorted.back(), latencies.front(),
               static_cast<unsigned>(sdlWindow.frameInterval), sdlWindow.vsync ? "vsync" : "paced without vsync");
}

}  // namespace

int main() {
  sdlProbe.inputRead = onInput;
  sdlProbe.presented = onPresent;
  std::atexit(report);
  runGame();
  return 0;
}
