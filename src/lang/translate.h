// translate.h -- the one lookup every text a player sees goes through, keyed by the German text.
//
// tr("Stärke: ") converts the UTF-8 literal to code page 437 while compiling (a character
// without a code is a compile error) and looks it up at run time. trKey (platform/files/gametext.h)
// marks a text that is stored in a table and translated where it is shown, with trText.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>

#include "platform/files/cp437.h"
#include "platform/files/gametext.h"

enum class Language : uint8_t { German, English };

struct LanguageState {
  Language current = Language::German;  // German shows every text exactly as written
  std::set<std::string> missing;        // German texts asked for in English without a translation
};

// The language the texts are shown in.
Language currentLanguage();
void setLanguage(Language chosen);
// The German texts asked for in English without a translation, since the last reset.
const std::set<std::string>& missingTexts();
// The language the settings name, and no text missing yet.
void resetLanguage();
// The language the settings name from now on (after the player changed it while playing).
void followSettingsLanguage();

// One entry of the compiled English catalogue, both sides in code page 437.
struct TextPair {
  const char* german;
  std::size_t germanLength;
  const char* english;
  std::size_t englishLength;
};
extern const TextPair EnglishTexts[];
extern const std::size_t EnglishTextCount;

// The text in the chosen language. A German text without an English one is shown in German,
// noted in missingTexts() and named once on stderr.
std::string trText(const std::string& german);
inline std::string tr(const GameText& german) { return trText(std::string(german.bytes, german.length)); }

// The English text of a German one, or nullptr.
const std::string* englishOf(const std::string& german);

// The pattern with %1, %2, ... replaced by the values in one pass, so that a value holding
// "%1" itself stays as it is. Word order is the translation's.
std::string fill(const std::string& pattern, std::initializer_list<std::string> values);
