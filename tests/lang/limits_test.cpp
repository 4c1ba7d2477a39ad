// limits_test.cpp -- every English text keeps within the room the layout gives the German one.
//
// Each table names the texts of one place on the screen (or the terminal) and the rule of that
// place. A text of the template that no table names fails the last test: a new text needs its
// place here before it can be trusted not to be cut or to overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "dialogs/dialogbox.h"
#include "dialogs/helpdialog.h"
#include "dialogs/messagedialog.h"
#include "dialogs/settingsdialog.h"
#include "events/storytexts.h"
#include "lang/translate.h"
#include "party/catalogue.h"
#include "party/party.h"
#include "party/sheets.h"
#include "platform/files/cp437.h"
#include "platform/settings/settingtable.h"
#include "platform/video/graphics.h"
#include "shell/credits.h"
#include "support/party_changes.h"
#include "template_texts.h"

namespace {

// Texts reach these checks in code page 437, one byte per character, so size() is the width in
// characters. "Tür" counts 3 here, where its UTF-8 form would count 4. This is also why a text
// goes through cp437::toUtf8 before it is printed in a failure message.
constexpr std::size_t LogWidth = 51;      // characters of a message log line
constexpr std::size_t ConsoleWidth = 79;  // characters of a text screen line, the last column kept free
// Eleven is the maximum the rename dialog states to the player. The patterns and titles that take
// a character's name are filled with this one, so a longer limit on names has to be raised here
// too.
const std::string LongestName(11, 'W');   // a renamed character's name at its longest
// A log line that begins with this byte has a form of its own, and expectLogLine requires the
// English line to begin with it exactly when the German one does.
const std::string Separator(1, '\xFF');

// The keys that some check has looked at, as code page 437 bytes. en() adds to it by itself; code
// that gets its text through in(), t() or a name function has to insert the key by hand. It is
// shared by the tests of the process, and the last test compares it with the template.
std::set<std::string> covered;

// The text of a key in a language.
std::string in(Language which, const std::string& key) {
  // The language is global state, so it is put back after the lookup. That lets de() and en() be
  // called in the middle of code that has set a language of its own, as checkSheetTexts does.
  // Nothing is entered in covered here; that is left to the caller.
  Language before = currentLanguage();
  setLanguage(which);
  std::string text = trText(key);
  setLanguage(before);
  return text;
}
// Reading the German text does not count as covering the key. A text whose English side is not
// looked at stays out of covered and is reported by the last test.
std::string de(const std::string& key) { return in(Language::German, key); }
// Asking for the English text is what marks a key as covered, so a check that measures through
// en() needs no bookkeeping of its own. The key is entered whether or not the expectation that
// follows holds.
std::string en(const std::string& key) {
  covered.insert(key);
  return in(Language::English, key);
}

// The size comparison has to come first: with a text shorter than the tail the subtraction would
// wrap around, as the sizes are unsigned. An empty tail matches every text.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The German name of an item, which is its key.
std::string itemKey(uint8_t item) {
  // itemName answers in the current language, so German is set for the call and the former
  // language restored. The name is held in a string of its own before the switch back, and it can
  // then be given to de() or en() like any other key.
  Language before = currentLanguage();
  setLanguage(Language::German);
  std::string key = itemName(item);
  setLanguage(before);
  return key;
}

// The log's rules: the width, and the sound, which the line's form decides.
void expectLogLine(const std::string& german, const std::string& english) {
  SCOPED_TRACE(cp437::toUtf8(english));
  // The width binds the English line when the German one keeps to it. Where the German line is
  // itself longer than 51 characters, the English one is not measured, but the rules on its form
  // below still apply.
  if (german.size() <= LogWidth) {
    EXPECT_LE(english.size(), LogWidth) << "cut at the log's width";
  }
  // An empty line must stay empty and a filled one filled. The emptiness tests in the next two
  // expectations are also what keeps front() and back() from being called on an empty string.
  EXPECT_EQ(english.empty(), german.empty());
  EXPECT_EQ(!english.empty() && english.front() == Separator[0], !german.empty() && german.front() == Separator[0]);
  // A blank at the end carries meaning and is not a slip to be trimmed. "Ihr schafft es dir Tür zu
  // knacken. " ends in one, so its translation must as well, and a line without it must not gain
  // one.
  EXPECT_EQ(!english.empty() && english.back() == ' ', !german.empty() && german.back() == ' ') << "the chime";
  // The ending is compared with the translation of "Schaden." in the line's own language. For
  // "WWWWWWWWWWW nimmt 23 Schaden." the German side is true, so the English line must end in
  // exactly the English text of that key. Rewording either translation alone breaks the match.
  EXPECT_EQ(endsWith(english, en(trKey("Schaden."))), endsWith(german, trKey("Schaden."))) << "the damage sound";
  // Here the whole line is compared, not its ending. The rule works both ways: no other line may
  // be translated to the same words as "Bewegt.", or it would be taken for the move.
  EXPECT_EQ(english == en(trKey("Bewegt.")), german == trKey("Bewegt.")) << "the silent move";
}

// Both texts are looked up from the one key, and the call to en() enters that key in covered.
void expectLogKey(const std::string& key) { expectLogLine(de(key), en(key)); }

// A pattern filled with the same values in both languages.
void expectLogPattern(const std::string& key, std::initializer_list<std::string> values) {
  // The filled lines are compared, not the patterns, since the width depends on the values. "%1
  // nimmt %2 Schaden." with an 11-letter name and "23" makes 11 + 7 + 2 + 9 = 29 characters.
  // Values that are themselves translated, such as item names, cannot use this helper, because
  // both languages get the same strings.
  expectLogLine(fill(de(key), values), fill(en(key), values));
}

struct TextRoom {
  // The key as trKey gives it, looked up with en() when the room is checked.
  std::string key;
  int pixels;  // width of the room in pixels, 8 per character
};

void checkLogLines() {
  // The story texts are sequences of keys, one for each log line, and are read from the game's own
  // tables, so a line added to one of these eight is checked without a change here. StoryPause
  // entries are skipped because they are not texts to look up.
  for (const StoryText* story : {&ironGateText(), &latticeGateText(), &boulderText(), &spiderRoomText(), &corpsesText(),
                                 &paintedRoomText(), &beachText(), &ceilingTrapText()}) {
    for (const std::string& line : *story)
      if (line != StoryPause) expectLogKey(line);
  }
  // Lines the log shows as they stand, with no values to fill in. A long message is split by hand
  // into several keys, and each part has to keep the width alone, because each is a log line of
  // its own. A translator may move words between the parts but cannot make one part longer than 51
  // characters.
  const std::string lines[] = {
      trKey("Ihr schafft es dir Tür zu knacken. "),
      trKey("Ihr besitzt nicht genügend Fingerfertigkeit."),
      trKey("Ihr besitzt nicht genügend Kraft."),
      trKey("Ihr seid aus dem Vurmhal entkommen."),
      trKey("Ihr besitzt keinen pasenden Schlüssel."),
      trKey("Als ihr das Tor öffnet, bemerkt ihr nicht, wie sich"),
      trKey("4 Gestalten anschleichen. Eine davon tritt hervor"),
      trKey("und scheint euch ausgiebig zu mustern. Dann ver-"),
      trKey("ändert sich sein Gesicht schlagartig und er schaut"),
      trKey("böse drein - so was habt ihr noch nicht gesehn."),
      trKey("\"Goloph\" spricht er, ein euch völlig unbekanntes"),
      trKey("Wort. Daraufhin rücken die 3 anderen Gestalten"),
      trKey("vor und die vierte verschwindet in der Dunkelheit."),
      trKey("Ihr habt die Freiheit gefunden."),
      trKey("[Enter]"),
      trKey("[Taste]"),
      trKey("Ihr verschiebt alle zusammen den Stein."),
      trKey("Ihr verschiebt alle zusammen auch diesen Stein."),
      trKey("Alle Versuche mißlingen die Kiste von ihrem Stand-"),
      trKey("ort zu rücken, oder sie gar zu öffnen."),
      trKey("Als ihr langsam den riesigen Stein um ein paar"),
      trKey("Zentimeter verschiebt, es reicht gerade, um durch-"),
      trKey("zuschlüpfen, seht ihr zum ersten Mal wieder das"),
      trKey("Tageslicht. Es ist gerade Dämmerung draußen und"),
      trKey("ihr hört noch ein paar Vögel singen, sonst ist es"),
      trKey("völlig still. Vor euch könnt ihr einen regelrechten"),
      trKey("Urwald ausmachen, der so riesig und komplex er-"),
      trKey("scheint, er vielmehr, so überkommen euch eure Ge-"),
      trKey("danken, riesig groß und kaum überwindbar sein muß."),
      trKey("Als ihr einen kleinen Steinhaufen durchwühlt,"),
      trKey("könnt ihr einen kleinen Schlüssel ausmachen und"),
      trKey("nehmt ihn."),
      trKey("Ihr könnt nichts entdecken."),
      trKey("Ihr seht vor euch einen großen runden Stein."),
      trKey("Ihr seht hier eine Kleine Kiste stehen."),
      trKey("Ihr hört weiter südlich etwas klimpern.."),
      trKey("Ihr rappelt euch auf."),
      trKey("Bewegt."),
      trKey("Schaden."),
      trKey("Ansicht aller Charaktere angezeigt."),
      trKey("info-window"),
      trKey("Spiel geladen"),
      trKey("Spiel gespeichert"),
      trKey("Einstelungen verändert"),
      trKey("game exitet."),
      trKey("- ein Rollenspiel der tarvosk-Entwickler -"),
      trKey("Copyright (c) 2026 the tarvosk developers"),
      trKey("All rights reserved."),
  };
  for (const std::string& line : lines) expectLogKey(line);

  // Lines made with names, numbers and items, at their longest.
  for (const char* damage : {"4", "23"}) expectLogPattern(trKey("%1 nimmt %2 Schaden."), {LongestName, damage});
  expectLogPattern(trKey("%1 hat etwas seltsames bemerkt."), {LongestName});
  expectLogPattern(trKey("Name von %1 geändert."), {LongestName});
  expectLogPattern(trKey("Werte von %1 angezeigt."), {LongestName});
  expectLogPattern(trKey("Spiel gespeichert in %1"), {"QUICK.SAV"});
  // Two save names of different length, 8 and 5 characters. With the longer one "Spiel
  // gespeichert: AUTOSAVE" comes to 19 + 8 = 27 characters.
  for (const char* save : {"AUTOSAVE", "TEST1"}) {
    expectLogPattern(trKey("Spiel gespeichert: %1"), {save});
    expectLogPattern(trKey("Spiel geladen: %1"), {save});
  }
  // Items are numbered from 1 to ItemCount inclusive. The counter is a uint8_t, so ItemCount has
  // to stay below 255: at 255 the increment would wrap to 0 and the loop would not end.
  for (uint8_t a = 1; a <= ItemCount; ++a) {
    // The item's name must be in the language of the pattern around it, so each language gets its
    // own name here and the lines are built with fill directly. The lookup with en() also covers
    // the item's key.
    std::string germanA = de(itemKey(a)), englishA = en(itemKey(a));
    expectLogLine(fill(de(trKey("%1 aufgenommen.")), {germanA}), fill(en(trKey("%1 aufgenommen.")), {englishA}));
    expectLogLine(fill(de(trKey("%1 abgelegt.")), {germanA}), fill(en(trKey("%1 abgelegt.")), {englishA}));
    // Each ordered pair is tried, an item with itself included, because two names share the line.
    // " getauscht zu " takes 14 characters, which leaves 51 - 14 = 37 for both names in German. A
    // pair whose German names need more puts no width on the English line.
    for (uint8_t b = 1; b <= ItemCount; ++b)
      expectLogLine(fill(de(trKey("%1 getauscht zu %2")), {germanA, de(itemKey(b))}),
                    fill(en(trKey("%1 getauscht zu %2")), {englishA, en(itemKey(b))}));
  }
  // The greeting is centred in a line that ends in the separator.
  EXPECT_LE(en(trKey("Willkomen zu Vurmhal")).size(), LogWidth - 1);
}

void checkLabels() {
  // A label starts 4 pixels inside its frame and takes 8 pixels a character. A room of 119 pixels
  // holds 14 characters (4 + 112 = 116, at most 118), one of 56 holds 6 (52 of 55), and one of 78
  // or 77 holds 9 (76 of 77 or 76). "Suchen", "Rasten", "Schlüssel" and "Wegwerfen" use their
  // rooms to the last character, so their translations can be no longer.
  const TextRoom rooms[] = {
      // The command bar and the two buttons beside the view.
      {trKey("Info"), 119},
      {trKey("Laden"), 119},
      {trKey("Speichern"), 119},
      {trKey("Einstellungen"), 119},
      {trKey("Ende"), 119},
      {trKey("Suchen"), 56},
      {trKey("Rasten"), 56},
      // The door question and its buttons.
      {trKey("Was tun? Tür öffnen."), 379 - 141},
      {trKey("Knacken"), 78},
      {trKey("Gewalt"), 78},
      {trKey("Schlüssel"), 78},
      // The cell of a character in the view of all characters.
      {trKey("Benutzen"), 77},
      {trKey("Prüfen"), 77},
      {trKey("Wegwerfen"), 77},
      // The file-selection dialog.
      {trKey("Eine Datei suchen"), 236},
      {trKey("Dateien"), 124},
      {trKey("Verzeichnisse"), 124},
      {trKey("Auswahl:"), 70},
      {trKey("OK"), 100},
  };
  for (const TextRoom& room : rooms) {
    // Just the English label is measured; the German one counts as the given layout.
    std::string english = en(room.key);
    SCOPED_TRACE(cp437::toUtf8(english));
    // From 4 pixels inside the frame to one pixel before its right edge.
    EXPECT_LE(4 + 8 * static_cast<int>(english.size()), room.pixels - 1);
    // An empty label would pass the width check above, as 4 pixels fit in each of these rooms, so
    // it is refused separately.
    EXPECT_FALSE(english.empty());
  }
  // The dialogs' 101-pixel buttons centre their labels.
  for (const std::string& key : {trKey("OK"), trKey("Ja"), trKey("Nein"), trKey("Abbrechen"), trKey("Suche")}) {
    // These labels are centred, so their limit is computed differently from the left-aligned ones
    // above, and "OK" is checked under both rules.
    std::string english = en(key);
    SCOPED_TRACE(cp437::toUtf8(english));
    // Half of what is left of the 101 pixels, rounded by integer division. "Abbrechen" gives (101
    // - 72) / 2 = 14 and ends at 86. Twelve characters are the most that pass: (101 - 96) / 2 = 2,
    // ending at 98. Thirteen make the difference negative and fail the first expectation.
    int dx = (101 - 8 * static_cast<int>(english.size())) / 2;
    EXPECT_GE(dx, 2);
    // The right edge is checked as well, because the rounding puts the odd pixel on that side.
    EXPECT_LE(dx + 8 * static_cast<int>(english.size()), 99);
  }
}

// Every row of the settings table: its name, the words it shows, its figure at the widest.
void checkSettingsDialog() {
  for (const std::string& title : {trKey("Einstellungen")}) {
    // The rooms of this dialog are the dialog's own constants, counted in characters, and both
    // languages have to keep them. This differs from the log, where the German text sets the
    // measure.
    EXPECT_LE(static_cast<int>(de(title).size()), SettingsTitleRoom);
    EXPECT_LE(static_cast<int>(en(title).size()), SettingsTitleRoom);
  }
  // The rows come from the table the game itself uses, so a new setting is measured here without a
  // new entry. Its texts are covered by the same pass.
  for (const Setting& setting : settingTable()) {
    // A setting without a name is left out of this check altogether, its words and figure
    // included.
    if (setting.name.empty()) continue;
    SCOPED_TRACE(setting.key);
    // The texts of one row with the room for each: the name first, then the words its value can
    // show.
    std::vector<std::pair<std::string, int>> rooms = {{setting.name, SettingsNameRoom}};
    // For a setting with a figure, shownAs holds a pattern and not a list of finished words.
    // Measuring the bare pattern would miss the width of the number, so it is left to the second
    // half of the loop.
    if (!setting.figure)
      for (const std::string& word : setting.shownAs) rooms.emplace_back(word, SettingsValueRoom);
    for (const auto& [key, characters] : rooms) {
      SCOPED_TRACE(cp437::toUtf8(key));
      EXPECT_LE(static_cast<int>(de(key).size()), characters);
      EXPECT_LE(static_cast<int>(en(key).size()), characters);
    }
    // A setting shown in words is finished here; what follows reads shownAs.front() as a pattern,
    // so a setting with a figure must have at least one entry in shownAs.
    if (!setting.figure) continue;
    // The figure at its widest, beside the bar or alone in the value.
    const std::string& pattern = setting.shownAs.front();
    // The pattern is read through in(), which does not record it, so it is entered by hand. The
    // highest value stands for the widest figure, as it has the most digits among values counted
    // up from zero. A setting with a bar has the smaller place beside it, SettingsFigureRoom, and
    // one without has the whole value column.
    covered.insert(pattern);
    for (Language which : {Language::German, Language::English})
      EXPECT_LE(static_cast<int>(fill(in(which, pattern), {std::to_string(setting.highest)}).size()),
                setting.bar ? SettingsFigureRoom : SettingsValueRoom);
  }
}

void checkSheetTexts() {
  // The abbreviations stand before numbers at fixed places: the same width exactly.
  for (const std::string& key : {trKey("STR "), trKey("INT "), trKey("GES "), trKey("SCH "), trKey("KAR "),
                                 trKey("SEX "), trKey("ERF "), trKey("STZ "), trKey("F"), trKey("M")}) {
    SCOPED_TRACE(cp437::toUtf8(en(key)));
    // Equal width is asked for, not just a maximum: a shorter abbreviation would shift against the
    // number drawn at its fixed place. "STR " therefore needs four characters in English too, the
    // blank counted.
    EXPECT_EQ(en(key).size(), de(key).size());
    // The last characters are compared, so a four-letter word that fills the width but loses the
    // blank is caught. For the single letters F and M the same rule compares the letter itself.
    EXPECT_EQ(en(key).back(), de(key).back()) << "the space before the number stays";
  }
  // Race and profession lines run no further than the longest German one.
  struct Field {
    // The key of the label, which is looked up once in each language.
    std::string label;
    // A function and not a string, because the word depends on the language and on the character's
    // code at the time of the call, and both change inside the loop below.
    std::function<std::string()> value;
  };
  // Both fields read character 1, the one the loop changes.
  const Field fields[] = {{trKey("Rasse: "), [] { return raceName(1); }},
                          {trKey("Beruf: "), [] { return professionName(1); }}};
  for (const Field& field : fields) {
    // The widest German line seen so far. It is final after the last code, which is why the
    // English lines are collected first and compared after the loop.
    std::size_t germanWidth = 0;
    std::vector<std::string> english;
    // The ten codes 10 to 19 serve races and professions alike, which matches the two rows of ten
    // names entered in covered below.
    for (uint8_t code = 10; code <= 19; ++code) {
      // Both members get the same code, so one loop does for either field and the field not being
      // read does not matter.
      changeCharacter(1, [code](Character& member) { member.race = member.profession = code; });
      setLanguage(Language::German);
      // The language has to be set before value() is called, since the name functions answer in
      // the current one. Label and name are measured together: "Rasse: " with an eight-letter name
      // makes 15 characters, and a longer English label can be made up for by shorter names.
      germanWidth = std::max(germanWidth, (de(field.label) + field.value()).size());
      setLanguage(Language::English);
      english.push_back(en(field.label) + field.value());
    }
    // German is set again before the comparisons, so the next field and the checks after this
    // function start from it.
    setLanguage(Language::German);
    for (const std::string& line : english) EXPECT_LE(line.size(), germanWidth) << cp437::toUtf8(line);
  }
  // The names were read through raceName and professionName, not through en(), so their keys are
  // entered by hand. The literals are UTF-8 and must be converted, or "Kämpfer" would not equal
  // the template's code page 437 text.
  for (const char* key :
       {"Mensch",  "Zwerg", "Echse",   "Drache", "Murrikon", "Wulffion", "Elf",       "Fee",       "Hobbit", "Gnom",
        "Kämpfer", "Dieb",  "Samurai", "Ninja",  "Ranger",   "Magier",   "Alchimist", "Psioniker", "Mönch",  "Bischof"})
    covered.insert(cp437::fromUtf8(key));
  // Item names keep within the catalogue's 27 characters; the separators stay as they are.
  for (uint8_t item = 1; item <= ItemCount; ++item) {
    // The lookup with en() also covers each item's key, so the names need no list of their own.
    std::string english = en(itemKey(item));
    EXPECT_LE(english.size(), 27u) << cp437::toUtf8(english);
    // Some catalogue entries are a rule of 24 dashes and not an article. Their English text has to
    // be the same 24 dashes; the width check alone would let a shorter rule pass.
    if (de(itemKey(item)) == std::string(24, '-')) {
      EXPECT_EQ(english, std::string(24, '-'));
    }
  }
}

// The three texts a message dialog is laid out from. Each body text may hold several lines,
// separated by '\r', and an empty one is allowed.
struct DialogTexts {
  std::string title, text1, text2;
};

void checkDialogs() {
  // Turns a UTF-8 literal into the key and gives its text in the current language. Unlike en() it
  // neither switches the language nor records the key, which is why each case also lists its keys.
  auto t = [](const char* utf8) { return trText(cp437::fromUtf8(utf8)); };
  struct DialogCase {
    // Names the case in a failure message; it is not a text of the game and is not looked up.
    const char* what;
    std::vector<const char*> keys;  // the texts the dialog is made of
    // Called anew for each language. Finished strings would keep the language that was set when
    // the table was built, and the second pass would measure the same texts again.
    std::function<DialogTexts()> texts;
    // Handed to the layout with the texts, as the size of the dialog depends on its buttons and
    // input line too.
    DialogKind kind;
  };
  // A figure of three digits for the dialogs that show values. The functions of the table hold it
  // and t by reference, so both are declared before the table and outlive it.
  const std::string value = "255";
  const DialogCase dialogs[] = {
      {"rest",
       {"Resten", "Ihr benötigt keine Rast, denn Ihr seid frisch."},
       [&] {
         return DialogTexts{t("Resten"), t("Ihr benötigt keine Rast, denn Ihr seid frisch."), ""};
       },
       DialogOk},
      {"info",
       {"Infos", "tarvosk informations", "a role-playing game by the tarvosk developers"},
       [&] {
         return DialogTexts{t("tarvosk informations"), infoText1(), infoText2()};
       },
       DialogOk},
      {"info button, with the default game's line on the keys",
       {"Infos", "F1 zeigt alle Tasten."},
       [&] {
         // The additional line is joined with '\r', so it makes the dialog one line higher and is
         // measured as a line of its own.
         return DialogTexts{t("Infos"), infoText1(), infoText2() + "\r" + t("F1 zeigt alle Tasten.")};
       },
       DialogOk},
      {"aim",
       {"the tarvosk aim", "to win the game, search the right key to pick", "the lock on the western wall. good luck!"},
       [&] {
         return DialogTexts{t("the tarvosk aim"), t("to win the game, search the right key to pick"),
                            t("the lock on the western wall. good luck!")};
       },
       DialogOk},
      {"note",
       {"note", "tarvosk does not run with windows 95 and 98!"},
       [&] {
         return DialogTexts{t("note"), t("tarvosk does not run with windows 95 and 98!"), ""};
       },
       DialogOk},
      {"load",
       {"Ein Spiel geladen", "geht nicht.."},
       [&] {
         return DialogTexts{t("Ein Spiel geladen"), t("geht nicht.."), ""};
       },
       DialogOkCancelInputSearch},
      {"save",
       {"Ein Spiel speichern"},
       [&] {
         // "geht nicht.." is missing from this case's keys without harm: covered is a set, and the
         // load case above has entered it. It is enough that one case lists a text.
         return DialogTexts{t("Ein Spiel speichern"), t("geht nicht.."), ""};
       },
       DialogOkCancelInputSearch},
      {"quit",
       {"end tarvosk", "really exit tarvosk?"},
       [&] {
         return DialogTexts{t("end tarvosk"), t("really exit tarvosk?"), ""};
       },
       DialogYesNo},
      {"quick load",
       {"Schnell laden", "Seit QUICK.SAV hat sich das Spiel verändert.", "Trotzdem laden?"},
       [&] {
         return DialogTexts{t("Schnell laden"), t("Seit QUICK.SAV hat sich das Spiel verändert."),
                            t("Trotzdem laden?")};
       },
       DialogYesNo},
      {"a new party",
       {"Neu beginnen", "Wirklich mit einer neuen Gruppe beginnen?"},
       [&] {
         return DialogTexts{t("Neu beginnen"), t("Wirklich mit einer neuen Gruppe beginnen?"), ""};
       },
       DialogYesNo},
      {"pick up first",
       {"Hinweis", "Bevor ihr etwas aufnehmen könnt, müßt ihr den", "als Cursor aktiven Gegenstang ablegen."},
       [&] {
         return DialogTexts{t("Hinweis"), t("Bevor ihr etwas aufnehmen könnt, müßt ihr den"),
                            t("als Cursor aktiven Gegenstang ablegen.")};
       },
       DialogOk},
      {"rename",
       {"Den Namen von %1 ändern", "Geben Sie den neuen Namen ein (max. 11 Buchstaben):"},
       [&] {
         // The title is filled with the longest name, because it has to fit its bar beside the
         // close box. In German it is 14 + 11 + 7 = 32 characters, which needs 6 + 256 + 23 = 285
         // pixels from the left to the right edge of the dialog.
         return DialogTexts{fill(t("Den Namen von %1 ändern"), {LongestName}),
                            t("Geben Sie den neuen Namen ein (max. 11 Buchstaben):"), ""};
       },
       DialogOkCancelInput},
      {"values",
       {"Werte von %1 zeigen", "Gesundheit: %1 von %2", "Ausdauer: %1 von %2", "Zauberkraft: %1 von %2"},
       [&] {
         // Two lines go to the first body text and one to the second, each with both values at
         // three digits.
         return DialogTexts{
             fill(t("Werte von %1 zeigen"), {LongestName}),
             fill(t("Gesundheit: %1 von %2"), {value, value}) + "\r" + fill(t("Ausdauer: %1 von %2"), {value, value}),
             fill(t("Zauberkraft: %1 von %2"), {value, value})};
       },
       DialogOkCancel},
      {"more values",
       {"erweiterte Werte von %1 zeigen",
        "Stärke: ", "Intelligenz: ", "Geschicklichkeit: ", "Schnelligkeit: ", "Karma: "},
       [&] {
         // Five values are split three and two between the body texts, and the title carries the
         // longest name after the longer wording. The labels' keys end in a blank, which keeps
         // them apart from the figure that follows.
         return DialogTexts{
             fill(t("erweiterte Werte von %1 zeigen"), {LongestName}),
             t("Stärke: ") + value + "\r" + t("Intelligenz: ") + value + "\r" + t("Geschicklichkeit: ") + value,
             t("Schnelligkeit: ") + value + "\r" + t("Karma: ") + value};
       },
       DialogOkCancel},
      {"save a game",
       {"Ein Spiel speichern", "Name des Spielstands:"},
       [&] {
         return DialogTexts{t("Ein Spiel speichern"), t("Name des Spielstands:"), ""};
       },
       DialogOkCancelInputSearch},
      {"load a game",
       {"Ein Spiel laden"},
       [&] {
         return DialogTexts{t("Ein Spiel laden"), t("Name des Spielstands:"), ""};
       },
       DialogOkCancelInputSearch},
      {"load a game without a save",
       {"Ein Spiel laden", "Noch kein Spielstand"},
       [&] {
         return DialogTexts{t("Ein Spiel laden"), t("Name des Spielstands:"), t("Noch kein Spielstand")};
       },
       DialogOkCancelInputSearch},
      {"load a game from the longest list",
       {"Feld %1,%2", "* automatisch gespeichert"},
       [&] {
         // One row of the list at its widest: 25 characters for name, mark, date and time, then
         // the field. In German "Feld 999,999" adds 12, so the row has 37 characters and reaches 5
         // + 296 = 301 pixels from the dialog's left edge.
         std::string line = "AUTOSAVE* 05.01.27 00:20 " + fill(t("Feld %1,%2"), {"999", "999"});
         std::string list = line;
         // The loop adds five rows to the first, making six, and the footnote below is the seventh
         // line. This case tries the height of the dialog as much as its width.
         for (int k = 1; k < 6; ++k) list += "\r" + line;
         list += "\r" + t("* automatisch gespeichert");
         return DialogTexts{t("Ein Spiel laden"), t("Name des Spielstands:"), list};
       },
       DialogOkCancelInputSearch},
      {"not a name",
       {"Kein gültiger Name", "Ein Name hat 1 bis 8 Buchstaben, Ziffern oder _-!#$%&'()@^`{}~,",
        "oder er ist ein ganzer Pfad wie C:\\SPIELE\\NAME.SAV."},
       [&] {
         return DialogTexts{t("Kein gültiger Name"),
                            t("Ein Name hat 1 bis 8 Buchstaben, Ziffern oder _-!#$%&'()@^`{}~,"),
                            t("oder er ist ein ganzer Pfad wie C:\\SPIELE\\NAME.SAV.")};
       },
       DialogOk},
      {"replace a save",
       {"Spielstand ersetzen", "Den Spielstand %1 ersetzen?"},
       [&] {
         return DialogTexts{t("Spielstand ersetzen"), fill(t("Den Spielstand %1 ersetzen?"), {"AUTOSAVE"}), ""};
       },
       DialogYesNo},
      {"not saved",
       {"Nicht gespeichert", "Der Spielstand konnte nicht geschrieben werden:"},
       [&] {
         // Two lines of 60 characters reach 5 + 480 = 485 pixels from the left edge, so the dialog
         // must begin at pixel 154 or further left for them to end on the screen. The same body is
         // used for the other two messages about a game that was not stored.
         return DialogTexts{t("Nicht gespeichert"), t("Der Spielstand konnte nicht geschrieben werden:"),
                            std::string(60, 'x') + "\r" + std::string(60, 'x')};
       },
       DialogOk},
      {"not kept automatically",
       {"Nicht gespeichert", "Das Spiel konnte nicht automatisch gespeichert werden:"},
       [&] {
         return DialogTexts{t("Nicht gespeichert"), t("Das Spiel konnte nicht automatisch gespeichert werden:"),
                            std::string(60, 'x') + "\r" + std::string(60, 'x')};
       },
       DialogOk},
      {"no new game",
       {"Kein neues Spiel", "Das Spiel konnte nicht gesichert werden:"},
       [&] {
         return DialogTexts{t("Kein neues Spiel"), t("Das Spiel konnte nicht gesichert werden:"),
                            std::string(60, 'x') + "\r" + std::string(60, 'x')};
       },
       DialogOk},
      {"continue without a save",
       {"Weiterspielen", "Es gibt noch keinen Spielstand.", "Ein neues Spiel beginnt."},
       [&] {
         return DialogTexts{t("Weiterspielen"), t("Es gibt noch keinen Spielstand."), t("Ein neues Spiel beginnt.")};
       },
       DialogOk},
      {"refused: Es gibt keinen Spielstand %1.",
       {"Nicht geladen", "Es gibt keinen Spielstand %1.", "Das Spiel geht weiter, wie es war."},
       [&] {
         // The refusals share their title and last line and differ in the sentence between. Each
         // has its own case, so a failure names the sentence that is too long.
         return DialogTexts{t("Nicht geladen"), fill(t("Es gibt keinen Spielstand %1."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: %1 ist keine Datei.",
       {"Nicht geladen", "%1 ist keine Datei.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), fill(t("%1 ist keine Datei."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: %1 kann nicht gelesen werden.",
       {"Nicht geladen", "%1 kann nicht gelesen werden.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), fill(t("%1 kann nicht gelesen werden."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: %1 ist kein Spielstand.",
       {"Nicht geladen", "%1 ist kein Spielstand.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), fill(t("%1 ist kein Spielstand."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: Der Spielstand %1 ist beschädigt.",
       {"Nicht geladen", "Der Spielstand %1 ist beschädigt.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), fill(t("Der Spielstand %1 ist beschädigt."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: %1 stammt von einer neueren Version.",
       {"Nicht geladen", "%1 stammt von einer neueren Version.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), fill(t("%1 stammt von einer neueren Version."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: Die Gruppe stünde in einer Wand.",
       {"Nicht geladen", "Die Gruppe stünde in einer Wand.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), fill(t("Die Gruppe stünde in einer Wand."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: Die Blickrichtung ist keine der vier.",
       {"Nicht geladen", "Die Blickrichtung ist keine der vier.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), t("Die Blickrichtung ist keine der vier."),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: Ein Gegenstand ist unbekannt oder falsch getragen.",
       {"Nicht geladen", "Ein Gegenstand ist unbekannt oder falsch getragen.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"),
                            fill(t("Ein Gegenstand ist unbekannt oder falsch getragen."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: Ein Name ist zu lang.",
       {"Nicht geladen", "Ein Name ist zu lang.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), fill(t("Ein Name ist zu lang."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: Das Labyrinth passt nicht zu diesem Spiel.",
       {"Nicht geladen", "Das Labyrinth passt nicht zu diesem Spiel.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), fill(t("Das Labyrinth passt nicht zu diesem Spiel."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: Ein Wert verstößt gegen die Regeln.",
       {"Nicht geladen", "Ein Wert verstößt gegen die Regeln.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), fill(t("Ein Wert verstößt gegen die Regeln."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"refused: Das Labyrinth konnte nicht geschrieben werden.",
       {"Nicht geladen", "Das Labyrinth konnte nicht geschrieben werden.", "Das Spiel geht weiter, wie es war."},
       [&] {
         return DialogTexts{t("Nicht geladen"), fill(t("Das Labyrinth konnte nicht geschrieben werden."), {"AUTOSAVE"}),
                            t("Das Spiel geht weiter, wie es war.")};
       },
       DialogOk},
      {"drive letter",
       {"Laufwerk ändern", "Geben Sie den Laufwerksbuchstaben ein:"},
       [&] {
         return DialogTexts{t("Laufwerk ändern"), t("Geben Sie den Laufwerksbuchstaben ein:"), ""};
       },
       DialogOkCancelInput},
  };
  for (const DialogCase& d : dialogs) {
    SCOPED_TRACE(d.what);
    // The keys are recorded before anything is measured, once for both languages.
    for (const char* key : d.keys) covered.insert(cp437::fromUtf8(key));
    for (Language which : {Language::German, Language::English}) {
      // The language must be set before texts() and the layout run, as both depend on what the
      // current language gives.
      setLanguage(which);
      DialogTexts texts = d.texts();
      ScreenRect w = layoutMessageDialog(texts.title, texts.text1, texts.text2, d.kind);
      SCOPED_TRACE(cp437::toUtf8(texts.title));
      // The screen is 640 by 480 pixels and the corners are inclusive, so the last allowed ones
      // are 639 and 479. A dialog too wide or too high shows itself by a corner beyond these
      // limits.
      EXPECT_GE(w.x1, 0);
      EXPECT_LE(w.x2, 639);
      EXPECT_GE(w.y1, 0);
      EXPECT_LE(w.y2, 479);
      // A dialog can lie within the screen and still cover too much of it, because the picture
      // below has to be kept while it is open. The size grows with the area, so a long line and
      // many lines together can pass 65300 where either alone would not. A size of 0 fails as
      // well.
      uint32_t size = imageSize(w.x1, w.y1, w.x2, w.y2);
      EXPECT_TRUE(size > 0 && size <= 65300) << "the screen under it must be saved: " << size;
      // Every line of the body reaches no further than the screen's right edge.
      for (const std::string* text : {&texts.text1, &texts.text2}) {
        // Walks through the lines between the '\r' marks. In "ab\rc" the first line runs from 0 to
        // 2 and the second from 3 to 4; then start becomes 5, past the size of 4, and the loop
        // ends.
        std::size_t start = 0;
        // The comparison includes the size itself, so an empty text makes one pass with a line of
        // length 0 instead of none.
        while (start <= text->size()) {
          // On the last line find gives npos, which min brings down to the end of the text.
          std::size_t end = std::min(text->find('\r', start), text->size());
          EXPECT_LE(w.x1 + 5 + 8 * static_cast<int>(end - start), 639);
          start = end + 1;
        }
      }
      // And the title stays inside its bar beside the close box.
      EXPECT_LE(w.x1 + 6 + 8 * static_cast<int>(texts.title.size()), w.x2 - 23);
    }
    // The next case's trace and keys do not depend on the language, but the code after the loop
    // and the checks that follow expect German.
    setLanguage(Language::German);
  }
  // Every cause a refusal may name, under the longest sentence it follows and above the line that
  // follows it.
  for (const char* cause :
       {"Datei nicht gefunden", "Kein Platz mehr auf dem Datenträger", "Keine Berechtigung", "Schreibgeschützt",
        "Name oder Pfad zu lang", "Datei zu groß", "Datei beschädigt", "Keine gewöhnliche Datei",
        "Kein Ordner, sondern eine Datei", "Lese- oder Schreibfehler", "Vom System verweigert"}) {
    // The causes are translated through t(), which records nothing, so each is entered here.
    covered.insert(cp437::fromUtf8(cause));
    for (Language which : {Language::German, Language::English}) {
      setLanguage(which);
      const std::string sentence = t("Das Spiel konnte nicht automatisch gespeichert werden:");
      // The cause stands on the first line of the second body text and the closing sentence on the
      // next, so the dialog has three lines of body and the longest of them decides its width.
      const std::string below = t(cause) + "\r" + t("Das Spiel geht weiter, wie es war.");
      ScreenRect w = layoutMessageDialog(t("Nicht gespeichert"), sentence, below, DialogOk);
      // The dialog is measured as a whole, by its left and right edge and by the size of the
      // picture it covers.
      EXPECT_TRUE(w.x1 >= 0 && w.x2 <= 639 && imageSize(w.x1, w.y1, w.x2, w.y2) <= 65300) << cause;
    }
  }
  setLanguage(Language::German);
  // A rejected item names itself in the notice: the longest English name still opens it.
  covered.insert(trKey("Oops"));
  // Both texts of the notice are looked up through t() below, so their keys are entered by hand.
  covered.insert(trKey("%1 können Sie dort nicht plazieren!"));
  // Set once for the whole loop: t() and itemName then both answer in English, and the name can go
  // into the pattern without a detour over its key.
  setLanguage(Language::English);
  for (uint8_t item = 1; item <= ItemCount; ++item) {
    ScreenRect w =
        layoutMessageDialog(t("Oops"), fill(t("%1 können Sie dort nicht plazieren!"), {itemName(item)}), "", DialogOk);
    EXPECT_TRUE(w.x1 >= 0 && w.x2 <= 639) << cp437::toUtf8(itemName(item));
  }
  // The last test runs the checks one after another with no TearDown between them, so each has to
  // leave German behind itself.
  setLanguage(Language::German);
}

void checkTextScreen() {
  // A file name with its path, 26 characters long. The German message around it comes to 12 + 26 +
  // 16 = 54 characters.
  const std::string path = "C:\\TARVOSK\\PIC\\LLLR1R2.TI1";
  // Each key with its values in the order of the marks: the first replaces %1, the second %2. An
  // empty list means a line shown as it stands. The memory line with four six-digit figures is 41
  // characters long in German.
  std::vector<std::pair<std::string, std::vector<std::string>>> lines = {
      {trKey("Speicher: %1/%2 von %3/%4"), {"560000", "560000", "560000", "560000"}},
      {trKey("Speicher: %1/%2"), {"560000", "560000"}},
      {trKey("tarvosk wurde normal beendet."), {}},
      {trKey("tarvosk wurde gelöst. Ihr findet die ewige Freiheit."), {}},
      {trKey("Punkte: 100/100"), {}},
      {trKey("Punkte: 80/100"), {}},
      {trKey("Es stehen nur %1 KB Heap zur Verfügung, es werden aber mindestens"), {"99999"}},
      {trKey("100000 KB an Heap-Speicher benötigt!"), {}},
      {trKey("Entfernen Sie alle speicherresidenten Programme, oder benutzen Sie eine"), {}},
      {trKey("Bootdiskette mit viel konventionellen Speicher. Es müßten 550 KB ausreichen!"), {}},
      {trKey("Im Verzeichnis TEMPORY darf nicht geschrieben werden."), {}},
      {trKey("In diesem Verzeichnis läuft schon ein anderes tarvosk."), {}},
      {trKey("Der Grafikmodus konnte nicht eingeschaltet werden."), {}},
      {trKey("Wahrscheinlich ist ihre Grafikkarte nicht VESA-kompatibel."), {}},
      {trKey("Laden Sie vorher den Treiber UNIVBE.EXE in diesem Verzeichnis."), {}},
      {trKey("Die Grafikpalette PALETTE.POF im Verz. GRAPH konnte nicht geladen werden."), {}},
      {trKey("Grafikdatei %1 nicht gefunden."), {path}},
      {trKey("Die Datei %1.LAB konnte nicht geändert werden."), {"001"}},
      {trKey("Im Verzeichnis TEMPORY konnte die Datei LAB.TMP nicht angelegt werden."), {}},
      {trKey("Im Verzeichnis TEMPORY konnte die Datei LAB.TMP nicht gefunden werden."), {}},
      // The usage of --help.
      {trKey("Aufruf: tarvosk [OPTION]..."), {}},
      {trKey("Ein Rollenspiel im Labyrinth von Vurmhal."), {}},
      {trKey("  --help         diese Hilfe zeigen"), {}},
      {trKey("  --version      die Version zeigen"), {}},
      {trKey("  --message-box  eine Fehlermeldung auch in einem Fenster zeigen"), {}},
      {trKey("  --continue     das zuletzt gespeicherte Spiel fortsetzen"), {}},
      {trKey("Sprache, Vollbild und Ton merkt sich das Spiel in"), {}},
      {trKey("$XDG_CONFIG_HOME/tarvosk/settings.ini (sonst ~/.config/tarvosk/)."), {}},
      {trKey("%APPDATA%\\tarvosk\\settings.ini."), {}},
      // What is wrong with a command line, before the usage.
      {trKey("%1: der Wert fehlt"), {"--scale"}},
      {trKey("%1: erwartet keinen Wert"), {"--fullscreen"}},
      {trKey("%1: %2: weder %3 noch %4"), {"--lang", "fr", "de", "en"}},
      {trKey("%1: %2: keine ganze Zahl von %3 bis %4"), {"--scale", "100", "1", "99"}},
      {trKey("%1: unbekannte Option"), {"--fullscreen-on-second-monitor"}},
  };
  // The usage's lines of the settings' options.
  for (const Setting& setting : settingTable())
    for (const std::string& line : setting.usage) lines.push_back({line, {}});
  for (const auto& [key, values] : lines) {
    // Just the English text is held to the width; the lookup also covers the key, for the usage
    // lines taken from the settings as well.
    std::string english = en(key);
    // A translation that drops a mark would lose a value without becoming too long, so the marks
    // are looked for before the width is measured. They may stand in a different order than in
    // German.
    for (std::size_t i = 0; i < values.size(); ++i)
      EXPECT_NE(english.find("%" + std::to_string(i + 1)), std::string::npos) << "every value has its place";
    std::string shown = english;
    // The values are put in by hand, one mark at a time. EXPECT_NE does not stop the test, so for
    // a mark that was reported missing find gives npos here and replace throws std::out_of_range,
    // which ends the test as failed.
    for (std::size_t i = 0; i < values.size(); ++i) {
      std::string mark = "%" + std::to_string(i + 1);
      shown.replace(shown.find(mark), mark.size(), values[i]);
    }
    // Measured after filling, since the values can be much longer than their marks:
    // "--fullscreen-on-second-monitor" puts 30 characters where %1 took two.
    EXPECT_LE(shown.size(), ConsoleWidth) << cp437::toUtf8(shown);
  }
}

// The help's lines keep to their two columns, its title to its bar; the line in the info dialog is
// checked with the dialog.
void checkHelpTexts() {
  // The lines come from the help dialog's own table, so a line added there is measured at once.
  // Both columns are translated texts, the names of the keys included.
  for (const HelpLine& line : helpLines()) {
    for (Language which : {Language::German, Language::English}) {
      // The rooms are cast because size() is unsigned, and a comparison of mixed signs would draw
      // a warning.
      EXPECT_LE(in(which, line.keys).size(), static_cast<std::size_t>(HelpKeysRoom)) << cp437::toUtf8(line.keys);
      EXPECT_LE(in(which, line.action).size(), static_cast<std::size_t>(HelpActionRoom)) << cp437::toUtf8(line.action);
    }
    // in() does not record what it reads, so both texts of the line are entered here.
    covered.insert(line.keys);
    covered.insert(line.action);
  }
  EXPECT_LE(en(trKey("Hilfe: Tasten und Maus")).size(), 40u);
  EXPECT_NE(en(trKey("%1: %2.")).find("%2"), std::string::npos);
}

// The words speech says of a place are shown nowhere: no room to keep, but every value said.
void checkPlaceWords() {
  // The number beside each key says how many marks, %1 upwards, its translation has to contain.
  // With 0 the text just has to be there.
  const std::vector<std::pair<std::string, int>> texts = {
      {trKey("%1, Knopf"), 1},
      {trKey("%1, Porträt"), 1},
      {trKey("rechte Hand"), 0},  // the hands' names, in the party's words (F4) too
      {trKey("linke Hand"), 0},
      {trKey("%1, Name"), 1},
      {trKey("%1, %2, %3, %4"), 4},
      {trKey("%1 %2 von %3"), 3},
      {trKey("%1, Rucksack %2, %3"), 3},
      {trKey("%1, %2, %3"), 3},
      {trKey("leer"), 0},
      {trKey("Gesundheit"), 0},
      {trKey("Ausdauer"), 0},
      {trKey("Zauberkraft"), 0},
      {trKey("Kopf"), 0},
      {trKey("Oberkörper"), 0},
      {trKey("Beine"), 0},
      {trKey("Füße"), 0},
      {trKey("Eingabefeld, %1"), 1},
      {trKey("Schließen"), 0},
      {trKey("hoch"), 0},
      {trKey("runter"), 0},
  };
  for (const auto& [key, values] : texts) {
    const std::string english = en(key);
    EXPECT_FALSE(english.empty());
    // The marks are looked for one by one and may stand in a different order, as word order
    // differs between the languages. A count must stay below 10 for this search, since "%1" is
    // also found within "%10".
    for (int i = 1; i <= values; ++i)
      EXPECT_NE(english.find("%" + std::to_string(i)), std::string::npos) << cp437::toUtf8(key);
  }
}

// What is only spoken has no room to keep, but every value keeps its place in the words.
void checkSpokenTexts() {
  // Kept like the table of place words: the key, then the number of values that are filled in when
  // it is spoken. A new sentence with marks needs its true count here, because a count too low
  // would let a lost value pass.
  const std::vector<std::pair<std::string, std::size_t>> spoken = {
      {trKey("Sprachausgabe an"), 0},
      {trKey("Sprachausgabe aus"), 0},
      {trKey("weiter mit einer Taste"), 0},
      {trKey("weiter mit Enter"), 0},
      {trKey("Eingabefeld leer."), 0},
      {trKey("Eingabefeld: %1."), 1},
      {trKey("Knöpfe: %1."), 1},
      {trKey("Enter wählt %1."), 1},
      {trKey("Norden"), 0},
      {trKey("Osten"), 0},
      {trKey("Süden"), 0},
      {trKey("Westen"), 0},
      {trKey("frei"), 0},
      {trKey("ein Tor"), 0},
      {trKey("ein Stein"), 0},
      {trKey("ein Felsbrocken"), 0},
      {trKey("eine Kiste"), 0},
      {trKey("eine bemalte Wand"), 0},
      {trKey("Geröll"), 0},
      {trKey("Bäume"), 0},
      {trKey("Wasser"), 0},
      {trKey("Wand"), 0},
      {trKey("Ansicht aller Charaktere geschlossen."), 0},
      {trKey("%1. vorn %2, links %3, rechts %4"), 4},
      {trKey("%1. vorn %2, links %3, rechts %4, hinten %5. %6"), 6},
      {trKey("Geradeaus geht es nicht weiter."), 0},
      {trKey("Geradeaus mindestens %1 Felder frei."), 1},
      {trKey("Geradeaus 1 Feld frei."), 0},
      {trKey("Geradeaus %1 Felder frei."), 1},
      {trKey("%1, %2, %3 %4, %5 %6."), 6},
      {trKey("Nichts am Mauszeiger."), 0},
      {trKey("Am Mauszeiger: %1."), 1},
      {trKey("keine"), 0},
      {trKey("Auswahl: %1."), 1},
      {trKey("Gewählt: %1."), 1},
      {trKey("Dateiauswahl. Verzeichnis %1. Dateien: %2. Verzeichnisse: %3. Auswahl: %4."), 4},
  };
  for (const auto& [key, values] : spoken) {
    // The English text is read once and tested for being there and for its marks; reading it also
    // covers the key.
    std::string english = en(key);
    EXPECT_FALSE(english.empty()) << cp437::toUtf8(key);
    // Counted from 0, so the mark looked for is i + 1. A count of 0 skips the loop.
    for (std::size_t i = 0; i < values; ++i)
      EXPECT_NE(english.find("%" + std::to_string(i + 1)), std::string::npos) << cp437::toUtf8(key);
  }
}

// The fixture holds no data of its own; it is there to put the language back after each test.
class Limits : public ::testing::Test {
 protected:
  // The checks restore German themselves, but one that is left early by an exception would not.
  // Without this, the next test would start in whatever language was set at that moment.
  void TearDown() override { setLanguage(Language::German); }
};

// The checks are plain functions and not test bodies, so that the last test can run them again to
// collect their keys.
TEST_F(Limits, LogLinesKeepTheWidthAndTheSound) { checkLogLines(); }
TEST_F(Limits, LabelsFitTheirButtonsAndFields) { checkLabels(); }
TEST_F(Limits, SheetTextsKeepTheGermanWidths) { checkSheetTexts(); }
TEST_F(Limits, SettingsTextsKeepInsideTheirRows) { checkSettingsDialog(); }
TEST_F(Limits, DialogsOpenWholeOnTheScreen) { checkDialogs(); }
TEST_F(Limits, TextScreenLinesFitTheTerminal) { checkTextScreen(); }
TEST_F(Limits, SpokenWordsSayEveryValue) { checkPlaceWords(); }
TEST_F(Limits, HelpLinesKeepToTheirColumns) { checkHelpTexts(); }
TEST_F(Limits, SpokenTextsKeepTheirValues) { checkSpokenTexts(); }

// Every text of the template is named by one of the tables.
TEST_F(Limits, EveryTextHasItsPlaceInATable) {
  // Tests that ran earlier in the process have filled the set. It is emptied and rebuilt by
  // running every check here, so the result is the same whether this test runs alone, first or
  // last. The expectations in the checks are tried again too, so a text that is too long fails
  // both in its own test and in this one.
  covered.clear();
  checkLogLines();
  checkLabels();
  checkSheetTexts();
  checkSettingsDialog();
  checkDialogs();
  checkTextScreen();
  checkPlaceWords();
  checkHelpTexts();
  checkSpokenTexts();
  // The comparison goes one way: each text of the template must be in covered. A key that a table
  // names but the template lacks is not reported here.
  for (const std::string& text : templateTexts())
    EXPECT_TRUE(covered.count(text)) << "no limit known for \"" << cp437::toUtf8(text) << "\"";
}

}  // namespace
