// spoken.h -- what the screen shows, put into words for the speech service.
// The game's layers say here what they show; the platform's voice only carries the text.
#pragma once

#include <string>
#include <vector>

// A text as it appears on the screen, said at once (what is being said is cut, but an event's
// lines). language: "en" for the information texts that stay English; empty for the game's.
void sayShown(const std::string& text, const std::string& language = {});
// Said after what is being said: the next line of the same thing.
void sayNext(const std::string& text, const std::string& language = {});

// A new line of the message log, as the log shows it: "[Taste]" is said as the words that
// ask for a key, the blank separator says nothing. A word the log broke at a line's end with
// "-" is said whole with the next line.
void sayLogLine(const std::string& line);
// The log was emptied: a broken word waiting for its rest is dropped.
void forgetBrokenWord();

// A dialog as it opens: its title, its texts (a carriage return starts a line), its field
// with what it holds, its buttons in reading order, and the one Enter takes.
struct SpokenDialog {
  std::string title, text1, text2;
  bool withField = false;
  std::string fieldText;
  std::vector<std::string> buttons;
  std::string enterButton;
};
void sayDialog(const SpokenDialog& dialog);

// The lines of one event are said one after another and a key press never cuts them, the
// key at "[Taste]" included: a scope around the event (a square's story, a search, a door).
class SpokenEvent {
 public:
  SpokenEvent();
  ~SpokenEvent();
  SpokenEvent(const SpokenEvent&) = delete;
  SpokenEvent& operator=(const SpokenEvent&) = delete;
};

// F2 switches speech from anywhere (a dialog too) and says so; F3 says again what was said
// last. Set up once at the start of a game, for the platform's key buffer to call.
void setUpSpeechKeys();
