// speechsink.cpp -- the headless backend's speech service: it records every utterance.
#include "platform/backend.h"
#include "platform/headless/headlessstate.h"

// Turns speech calls into records and counters in the shared headless state instead of sound.
void backendSpeak(const SpokenText& text) {
  headless.utterances.push_back({headless.clock, text.utf8, text.language, text.interrupt, text.voiced});
  headless.utterances.back().hostCpuNs = hostThreadCpuNs();
}

void backendStopSpeaking() {
  ++headless.speechStops;
  // A stop before the first utterance is still counted, but there is nothing to mark as cut.
  if (!headless.utterances.empty()) headless.utterances.back().cut = true;
}

void backendSpeechChanged() { ++headless.speechChanges; }

void backendFinishSpeaking() {}

bool backendScreenReaderRunning() { return headless.setup.screenReader; }
