// nospeech.cpp -- the speech service of a host that has none: nothing is said, no screen reader known.
#include "platform/backend.h"

void backendSpeak(const SpokenText&) {}
void backendStopSpeaking() {}
void backendSpeechChanged() {}
void backendFinishSpeaking() {}
bool backendScreenReaderRunning() { return false; }
