// speech.h -- the game's voice: texts in words handed to the desktop's speech service.
// The game says what it shows; the platform only carries the text (code page 437, as the game
// keeps it) to the host: the speech service when speech is on, a page's live region always.
#pragma once

#include <cstdint>
#include <string>

// Speech switched on or off (settings, F2, --speech). Off: the speech service is never asked
// for anything, not even a connection; the browser's live region still gets every text.
bool speechOn();
// For this run; what the player switches goes through the settings (changeSetting), which keep it.
void setSpeechOn(bool on);
// How fast the voice speaks: 0 (slowest) to 100 (fastest), 50 the service's own pace.
int speechRate();

// Says text at once: what is being said is cut first (but the lines of an event, below).
// language is "de" or "en"; empty speaks in the game's language.
void speak(const std::string& text, const std::string& language = {});
// Says text after what is being said, never cutting it.
void speakQueued(const std::string& text, const std::string& language = {});

// The lines of one event (a story text, a search, a door's answer) are spoken one after
// another and never cut: between the two calls every utterance is queued, and a key press
// (the one at "[Taste]" included) leaves them be. The scopes nest.
void beginSpokenEvent();
void endSpokenEvent();
bool insideSpokenEvent();

// A key came in from the host or the pad: what is being said stops, unless it is an event's.
// An extended key (its scan code) is offered to the game's speech keys first: a key the
// handler takes (F2, F3) works wherever the game is, a dialog's loop too, and never reaches
// the key buffer. True when it was taken.
bool speechKeyPressed(bool extended, uint8_t code);
void setSpeechKeyHandler(bool (*handler)(uint8_t scan));

// The program is about to end: returns once the speech service has been handed everything said
// (not once it is spoken), or after a second at most.
void finishSpeaking();

// What was said last: the last utterance that cut, and what was queued after it (F3).
const std::string& lastUtterance();
