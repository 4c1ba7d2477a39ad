// speech.cpp -- the game's voice: what is said, whether it cuts, and what was said last.
#include "platform/speech/speech.h"

#include "platform/backend.h"
#include "platform/core/speech.h"
#include "platform/files/cp437.h"
#include "platform/settings/settings.h"

namespace {

struct SpeechState {
  int eventDepth = 0;               // open event scopes: their lines queue and no key cuts them
  std::string last;                 // what F3 says again
  bool asked = false;               // the desktop was asked whether a screen reader runs
  bool (*keys)(uint8_t) = nullptr;  // the game's speech keys
  bool keyCame = false;             // a key came since the last text: the next one starts what F3 repeats
};

SpeechState voice;

// The words as the host reads them: the drawn pictures of the control codes and the blank
// separator (code 255) are no words, and a line of them says nothing.
// A run of blanks (the centred greeting) is one pause.
std::string spokenUtf8(const std::string& text) {
  std::string plain;
  for (char c : text) {
    auto code = static_cast<unsigned char>(c);
    bool blank = code <= 32 || code == 127 || code == 255;
    if (blank && (plain.empty() || plain.back() == ' ')) continue;
    plain += blank ? ' ' : c;
  }
  if (!plain.empty() && plain.back() == ' ') plain.pop_back();
  return cp437::toUtf8(plain);
}

// Where the player chose nothing, speech is on when the desktop's screen reader runs. Asked at
// the first text, not at the start: the first picture waits for nothing but the window.
void settleSpeech() {
  if (settings.speechChosen || voice.asked) return;
  voice.asked = true;
  if (!backendScreenReaderRunning()) return;
  settings.speech = true;
  backendSpeechChanged();
}

void say(const std::string& text, const std::string& language, bool interrupt) {
  std::string words = spokenUtf8(text);
  if (words.empty()) return;
  settleSpeech();
  if (voice.eventDepth > 0) interrupt = false;
  if (interrupt || voice.keyCame || voice.last.empty()) {
    voice.last = text;
  } else {
    voice.last += ' ';
    voice.last += text;
  }
  voice.keyCame = false;
  backendSpeak({words, language.empty() ? settings.language : language, interrupt, settings.speech});
}

}  // namespace

bool speechOn() {
  settleSpeech();
  return settings.speech;
}

void setSpeechOn(bool on) {
  settings.speechChosen = true;
  if (settings.speech == on) return;
  settings.speech = on;
  backendSpeechChanged();
}

int speechRate() { return settings.speechRate; }

void speak(const std::string& text, const std::string& language) { say(text, language, true); }
void speakQueued(const std::string& text, const std::string& language) { say(text, language, false); }

void beginSpokenEvent() { ++voice.eventDepth; }

void endSpokenEvent() {
  if (voice.eventDepth > 0) --voice.eventDepth;
}

bool insideSpokenEvent() { return voice.eventDepth > 0; }

bool speechKeyPressed(bool extended, uint8_t code) {
  if (voice.eventDepth == 0 && speechOn()) backendStopSpeaking();
  // An event's lines all belong to what F3 says again.
  if (voice.eventDepth == 0) voice.keyCame = true;
  return extended && voice.keys != nullptr && voice.keys(code);
}

void setSpeechKeyHandler(bool (*handler)(uint8_t scan)) { voice.keys = handler; }

const std::string& lastUtterance() { return voice.last; }

void finishSpeaking() { backendFinishSpeaking(); }

// The game's handler stays: it is set once for the program, not for a run.
void speechReset() {
  bool (*keys)(uint8_t) = voice.keys;
  voice = {};
  voice.keys = keys;
}
