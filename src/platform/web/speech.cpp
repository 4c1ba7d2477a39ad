// speech.cpp -- the browser's speech: every text to the page's live region, voiced ones to its synthesis.
#include <emscripten.h>

#include "platform/backend.h"
#include "platform/settings/settings.h"

namespace {

EM_JS(void, webSpeak, (const char* text, const char* language, int interrupt, int voiced),
      { tarvoskPage.speak(UTF8ToString(text), UTF8ToString(language), interrupt != 0, voiced != 0); });
EM_JS(void, webStopSpeaking, (), { tarvoskPage.stopSpeaking(); });
EM_JS(void, webSpeechRate, (int rate), { tarvoskPage.speechRate = rate; });

}  // namespace

void backendSpeak(const SpokenText& text) {
  webSpeak(text.utf8.c_str(), text.language.c_str(), text.interrupt ? 1 : 0, text.voiced ? 1 : 0);
}

void backendStopSpeaking() { webStopSpeaking(); }

void backendSpeechChanged() { webSpeechRate(settings.speechRate); }

// The page stays after the end: the synthesis goes on saying what it was given.
void backendFinishSpeaking() {}

// A page cannot tell whether its reader's screen reader runs; the live region serves it anyway.
bool backendScreenReaderRunning() { return false; }
