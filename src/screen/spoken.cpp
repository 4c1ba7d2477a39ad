// spoken.cpp -- what the screen shows, put into words for the speech service.
#include "screen/spoken.h"

#include "lang/translate.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "platform/settings/settle.h"
#include "platform/speech/speech.h"

namespace {

constexpr uint8_t ScanF2 = ScanF1 + 1;
constexpr uint8_t ScanF3 = ScanF1 + 2;

bool takeSpeechKey(uint8_t scan) {
  if (scan == ScanF2) {
    // Said while the voice is still on, and the first words once it is.
    // Kept in settings.ini like the settings window's row.
    bool on = !speechOn();
    if (on) changeSetting(&Settings::speech, true);
    speak(on ? tr("Sprachausgabe an") : tr("Sprachausgabe aus"));
    if (!on) changeSetting(&Settings::speech, false);
    return true;
  }
  // With speech off F3 is as unassigned as it always was.
  if (scan == ScanF3 && speechOn()) {
    if (!lastUtterance().empty()) speak(std::string(lastUtterance()));
    return true;
  }
  return false;
}

// The information dialogs and the end question stay English in the German game, and are
// said in English.
bool staysEnglish(const std::string& title) {
  for (const std::string& english :
       {trKey("tarvosk informations"), trKey("the tarvosk aim"), trKey("note"), trKey("end tarvosk"), trKey("Infos")})
    if (title == english) return true;
  return false;
}

// The words of the speech in the language the dialog is said in.
std::string wordsIn(const std::string& german, bool english) {
  if (!english) return trText(german);
  const std::string* translated = englishOf(german);
  return translated != nullptr ? *translated : german;
}

// The start of a word the log broke at a line's end, with its hyphen: said with the next line.
std::string brokenWord;

char32_t letterOf(char c) { return cp437::CodePoints[static_cast<unsigned char>(c)]; }

bool isLetter(char c) {
  char32_t u = letterOf(c);
  return (u >= U'A' && u <= U'Z') || (u >= U'a' && u <= U'z') || (u >= 0xC0 && u <= 0xFF && u != 0xD7 && u != 0xF7);
}

bool isSmallLetter(char c) {
  char32_t u = letterOf(c);
  return (u >= U'a' && u <= U'z') || (u >= 0xDF && u <= 0xFF && u != 0xF7);
}

// The log breaks a long word with "-" at a line's end and goes on with its rest on the next
// line; said in two pieces it would be two words. The rest in small letters ("ver-" "schlossen")
// joins without the hyphen, a capital ("tarvosk-" "Entwickler") is a hyphenated word and keeps it.
std::string logLineWords(const std::string& line) {
  std::string words = line;
  if (!brokenWord.empty()) {
    if (!words.empty() && isLetter(words.front())) {
      if (isSmallLetter(words.front())) brokenWord.pop_back();
      words = brokenWord + words;
    } else {
      speakQueued(brokenWord);
    }
    brokenWord.clear();
  }
  if (words.size() >= 2 && words.back() == '-' && isLetter(words[words.size() - 2])) {
    std::size_t start = words.find_last_of(' ');
    start = start == std::string::npos ? 0 : start + 1;
    brokenWord = words.substr(start);
    words.resize(start);
  }
  return words;
}

// A word left broken when nothing followed it is said as the log shows it.
void sayBrokenWord() {
  if (brokenWord.empty()) return;
  speakQueued(brokenWord);
  brokenWord.clear();
}

std::string joinedLines(const std::string& text) {
  std::string words = text;
  for (char& c : words)
    if (c == '\r') c = ' ';
  return words;
}

}  // namespace

void sayDialog(const SpokenDialog& dialog) {
  sayBrokenWord();
  const bool english = currentLanguage() == Language::English || staysEnglish(dialog.title);
  std::string words = dialog.title + ". " + joinedLines(dialog.text1);
  if (!dialog.text2.empty()) words += " " + joinedLines(dialog.text2);
  if (dialog.withField) {
    words += dialog.fieldText.empty() ? " " + wordsIn(trKey("Eingabefeld leer."), english)
                                      : " " + fill(wordsIn(trKey("Eingabefeld: %1."), english), {dialog.fieldText});
  }
  if (!dialog.buttons.empty()) {
    std::string names;
    for (const std::string& button : dialog.buttons) names += (names.empty() ? "" : ", ") + button;
    words += " " + fill(wordsIn(trKey("Knöpfe: %1."), english), {names});
  }
  if (!dialog.enterButton.empty())
    words += " " + fill(wordsIn(trKey("Enter wählt %1."), english), {dialog.enterButton});
  speakQueued(words, english ? "en" : "de");
}

void sayShown(const std::string& text, const std::string& language) { speak(text, language); }
void sayNext(const std::string& text, const std::string& language) {
  sayBrokenWord();
  speakQueued(text, language);
}

void sayLogLine(const std::string& line) {
  // The log's lines follow each other; only a key press cuts them.
  if (line == tr("[Taste]") || line == tr("[Enter]")) {
    sayBrokenWord();
    speakQueued(line == tr("[Taste]") ? tr("weiter mit einer Taste") : tr("weiter mit Enter"));
  } else {
    speakQueued(logLineWords(line));
  }
}

void forgetBrokenWord() { brokenWord.clear(); }

SpokenEvent::SpokenEvent() { beginSpokenEvent(); }
SpokenEvent::~SpokenEvent() {
  sayBrokenWord();
  endSpokenEvent();
}

void setUpSpeechKeys() { setSpeechKeyHandler(takeSpeechKey); }
