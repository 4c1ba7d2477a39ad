// spoken.cpp -- what the screen shows, put into words for the speech service.
#include "screen/spoken.h"

#include "lang/translate.h"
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

std::string joinedLines(const std::string& text) {
  std::string words = text;
  for (char& c : words)
    if (c == '\r') c = ' ';
  return words;
}

}  // namespace

void sayDialog(const SpokenDialog& dialog) {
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
void sayNext(const std::string& text, const std::string& language) { speakQueued(text, language); }

void sayLogLine(const std::string& line) {
  // The log's lines follow each other; only a key press cuts them.
  if (line == tr("[Taste]")) {
    speakQueued(tr("weiter mit einer Taste"));
  } else if (line == tr("[Enter]")) {
    speakQueued(tr("weiter mit Enter"));
  } else {
    speakQueued(line);
  }
}

SpokenEvent::SpokenEvent() { beginSpokenEvent(); }
SpokenEvent::~SpokenEvent() { endSpokenEvent(); }

void setUpSpeechKeys() { setSpeechKeyHandler(takeSpeechKey); }
