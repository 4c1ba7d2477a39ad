// translate.cpp -- the lookup of a game text in the chosen language.
#include "lang/translate.h"

#include <cstdio>
#include <unordered_map>

#include "platform/settings/settings.h"

namespace {

// Keeps the chosen language and translates game texts, using the German wording itself as the key.
// While German is current a text comes back unchanged; otherwise the English catalogue is asked,
// and a text without an entry stays German. The state object here holds the current language and
// the missing texts, which pile up until resetLanguage clears them. fill works apart from that
// state, on a pattern already looked up.
LanguageState language{};

const std::unordered_map<std::string, std::string>& englishCatalogue() {
  // Built once, on the first lookup; if a German text occurs twice, emplace keeps the first entry.
  static const std::unordered_map<std::string, std::string> table = [] {
    std::unordered_map<std::string, std::string> t;
    for (std::size_t i = 0; i < EnglishTextCount; ++i)
      t.emplace(std::string(EnglishTexts[i].german, EnglishTexts[i].germanLength),
                std::string(EnglishTexts[i].english, EnglishTexts[i].englishLength));
    return t;
  }();
  return table;
}

}  // namespace

Language currentLanguage() { return language.current; }

void setLanguage(Language chosen) { language.current = chosen; }

const std::set<std::string>& missingTexts() { return language.missing; }

void followSettingsLanguage() { language.current = settings.language == "en" ? Language::English : Language::German; }

void resetLanguage() {
  followSettingsLanguage();
  language.missing.clear();
}

const std::string* englishOf(const std::string& german) {
  const auto& table = englishCatalogue();
  auto found = table.find(german);
  return found == table.end() ? nullptr : &found->second;
}

std::string trText(const std::string& german) {
  if (language.current == Language::German || german.empty()) return german;
  if (const std::string* english = englishOf(german)) return *english;
  // insert reports true only for a new text, so a text drawn again and again is named once until
  // the next reset.
  if (language.missing.insert(german).second)
    std::fprintf(stderr, "tarvosk: no English text for \"%s\"\n", cp437::toUtf8(german).c_str());
  return german;
}

std::string fill(const std::string& pattern, std::initializer_list<std::string> values) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // A character below '1' wraps to a huge index and fails the size test. With two values, "%3"
    // gives index 2 and is copied as written.
    auto index = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      out += values.begin()[index];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}
