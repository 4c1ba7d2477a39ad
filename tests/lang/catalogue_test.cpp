// catalogue_test.cpp -- every text of the template has its English text, and German stays as written.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "lang/translate.h"
#include "platform/files/cp437.h"
#include "template_texts.h"

namespace {

// Checks the English catalogue against the template's texts in both directions, then the lookup
// and the filling of placeholders. templateTexts gives the German keys, englishOf finds a key's
// translation, and trText answers in the language last set, noting in missingTexts what it cannot
// find in English. Language and notes outlive a single test, so the fixture resets them after each
// one; otherwise a noted text could turn up in a later test's check.
class Catalogue : public ::testing::Test {
 protected:
  void TearDown() override {
    resetLanguage();  // German, as the settings say, and nothing missing
  }
};

TEST_F(Catalogue, EveryTextOfTheTemplateHasItsEnglishText) {
  const std::vector<std::string> texts = templateTexts();
  // An empty or cut-off list would let the loop below pass with little or nothing checked.
  ASSERT_GT(texts.size(), 250u);
  for (const std::string& german : texts) {
    SCOPED_TRACE(cp437::toUtf8(german));
    const std::string* english = englishOf(german);
    // ASSERT, not EXPECT, because the pointer is dereferenced next.
    ASSERT_NE(english, nullptr) << "no English text";
    EXPECT_FALSE(english->empty());
  }
  // Nor does the catalogue hold a text the game no longer shows.
  std::set<std::string> known(texts.begin(), texts.end());
  for (std::size_t i = 0; i < EnglishTextCount; ++i) {
    // Built with its stored length, so a zero byte inside a text would not cut it short.
    std::string german(EnglishTexts[i].german, EnglishTexts[i].germanLength);
    EXPECT_TRUE(known.count(german)) << cp437::toUtf8(german);
  }
}

TEST_F(Catalogue, GermanShowsEveryTextAsWrittenAndEnglishItsTranslation) {
  for (const std::string& german : templateTexts()) {
    setLanguage(Language::German);
    EXPECT_EQ(trText(german), german);
    setLanguage(Language::English);
    EXPECT_EQ(trText(german), *englishOf(german));
  }
  EXPECT_TRUE(missingTexts().empty());
  // The German misspellings stay in German and are not carried into English.
  const std::pair<std::string, std::string> kept[] = {
      {trKey("Ihr schafft es dir Tür zu knacken. "), "You manage to pick the lock of the door. "},
      {trKey("Willkomen zu Vurmhal"), "Welcome to Vurmhal"},
      {trKey("Einstelungen verändert"), "Settings changed"},
      {trKey("Resten"), "Rest"},
      {trKey("Ihr besitzt keinen pasenden Schlüssel."), "You do not have a key that fits."},
  };
  for (const auto& [german, english] : kept) {
    setLanguage(Language::German);
    EXPECT_EQ(trText(german), german);
    setLanguage(Language::English);
    EXPECT_EQ(trText(german), english);
  }
}

TEST_F(Catalogue, AMissingTextIsNotedNotHidden) {
  setLanguage(Language::English);
  const std::string unknown = trKey("Ein Text, den es nicht gibt");
  EXPECT_EQ(trText(unknown), unknown) << "shown in German rather than not at all";
  EXPECT_EQ(missingTexts(), std::set<std::string>{unknown});
  EXPECT_EQ(trText(""), "") << "the empty line is no text to translate";
  // Still 1: the empty text was not noted.
  EXPECT_EQ(missingTexts().size(), 1u);
}

TEST_F(Catalogue, FillPutsValuesInOnePass) {
  EXPECT_EQ(fill("%1 nimmt %2 Schaden.", {"Tisi", "12"}), "Tisi nimmt 12 Schaden.");
  EXPECT_EQ(fill("%2 before %1", {"a", "b"}), "b before a");
  // A second pass would replace the %1 that came in with the value.
  EXPECT_EQ(fill("%1!", {"%2%1"}), "%2%1!") << "a value is not filled again";
  EXPECT_EQ(fill("100% and %3", {"x"}), "100% and %3") << "a placeholder without a value stays";
  // A percent sign at the very end has no digit after it and stays.
  EXPECT_EQ(fill("%", {}), "%");
}

}  // namespace
