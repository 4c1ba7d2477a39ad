// catalogue.cpp -- the 110 item names and the few number ranges that carry rules.
#include "party/catalogue.h"

#include <array>
#include <cstdio>

#include "lang/translate.h"

namespace {

// Entry 0 stands for the empty place and is never shown. Some names keep their quirks on
// purpose: inner quotes, the blank at the end of 61 and the superscript two of 81.
const std::array<std::string, ItemCount + 1> ItemCatalogue = {
    "",
    // Weapons.
    trKey("Schwert (L)"),
    trKey("Goldschwert (L)"),
    trKey("Eisenschwert (L)"),
    trKey("Schwert \"Treffer\" (L)"),
    trKey("Schwert \"Ticker\" (L)"),
    trKey("Kurzschwert (K)"),
    trKey("Kurzschwert \"Ida\" (K)"),
    trKey("Dolch (A)"),
    trKey("Messer (A)"),
    trKey("Dolch \"Isobarde\" (A)"),
    trKey("Messer aus Gold (A)"),
    trKey("Dolch mit Diamanten (A)"),
    trKey("Säbel (L)"),
    trKey("Säbel \"Schnitt\" (L)"),
    trKey("gebrochener Säbel (K)"),
    trKey("Axt (L)"),
    trKey("zweiseitige Axt (L)"),
    trKey("Axt \"Org\" (L)"),
    trKey("Kolben (K)"),
    trKey("Flegel (K)"),
    trKey("Platinaxt (L)"),
    trKey("Stab (L)"),
    trKey("gebrochener Stab (K)"),
    trKey("Stab der Verdammnis (L)"),
    trKey("Stock (L)"),
    trKey("gebrochener Stock (K)"),
    trKey("Wurfaxt x2 (A)"),
    trKey("Wurfdolch x2 (A)"),
    trKey("Shuriken (A)"),
    trKey("Bogen (A)"),
    trKey("Langbogen -2 (A)"),
    trKey("------------------------"),
    // Other things.
    trKey("Stein"),
    trKey("Nachricht"),
    trKey("magischer Staub"),
    trKey("\"Schlösserknacker-Set\""),
    trKey("Schriftrolle"),
    trKey("Ring des Schutzes +2"),
    trKey("Ring der verb. Magie +5"),
    trKey("Schlüssel"),
    trKey("Schlüssel"),
    trKey("Schlüssel"),
    trKey("Schlüssel"),
    trKey("Schlüssel"),
    trKey("Schlüssel"),
    trKey("Schlüssel"),
    trKey("Schlüssel"),
    trKey("Schlüssel"),
    trKey("Schlüssel"),
    trKey("Trank der Heilung"),
    trKey("Trank d. mag. Kraft"),
    trKey("Trank der Ausdauer"),
    trKey("------------------------"),
    // Clothing and armour.
    trKey("Fellmütze +1"),
    trKey("Helm +3"),
    trKey("verstärkter Helm +4"),
    trKey("Eisenhelm +5"),
    trKey("Fellharnisch +1"),
    trKey("Lederharnisch +2"),
    trKey("Eisenarmschutz +4"),
    trKey("verst. Armschutz +5 "),
    trKey("Hose +1"),
    trKey("Lederhose +2"),
    trKey("Fell +3"),
    trKey("Kettenrüstung U +5"),
    trKey("Eisenrüstung U +8"),
    trKey("Hemd +1"),
    trKey("Lederhemd +2"),
    trKey("Kettenhemd +5"),
    trKey("Eisenrüstung O +9"),
    trKey("Sandalen +1"),
    trKey("Schuhe +2"),
    trKey("Stiefel +3"),
    trKey("\"Eisentreter\" +6"),
    trKey("------------------------"),
    // Spells.
    trKey("mag. Spruch \"Feuerball\""),
    trKey("mag. Spruch \"Feuerwand\""),
    trKey("mag. Spruch \"Feuerschutz\""),
    trKey("mag. Spruch \"Blitze\""),
    trKey("mag. Spruch \"Energie\""),
    trKey("mag. Spruch \"h²-Bombe\""),
    trKey("mag. Spruch \"Wind\""),
    trKey("mag. Spruch \"Orkan\""),
    trKey("mag. Spruch \"Hilfe\""),
    trKey("mag. Spruch \"Giftwolke\""),
    trKey("mag. Spruch \"Frost\""),
    trKey("mag. Spruch \"Eisball\""),
    trKey("mag. Spruch \"Einfrieren\""),
    trKey("mag. Spruch \"Eisschutz\""),
    trKey("mag. Spruch \"Lähmung\""),
    trKey("mag. Spruch \"Lähm. heil\""),
    trKey("mag. Spruch \"Ausdauer\""),
    trKey("mag. Spruch \"Schwäche\""),
    trKey("pal. Spruch \"Schlaf\""),
    trKey("pal. Spruch \"Heilen\""),
    trKey("pal. Spruch \"Geheimnis\""),
    trKey("pal. Spruch \"Illusion\""),
    trKey("pal. Spruch \"Auferstehung\""),
    trKey("pal. Spruch \"geistl.Hilfe\""),
    trKey("pal. Spruch \"Magieschutz\""),
    trKey("pal. Spruch \"Terror\""),
    trKey("pal. Spruch \"Feuerball\""),
    trKey("pal. Spruch \"Feuerschutz\""),
    trKey("pal. Spruch \"Hauch\""),
    trKey("pal. Spruch \"Hilfe\""),
    trKey("pal. Spruch \"Eisball\""),
    trKey("pal. Spruch \"Flutwelle\""),
    trKey("pal. Spruch \"Eisschutz\""),
    trKey("------------------------"),
    // Light.
    trKey("Lampe"),
};

// A run of consecutive item numbers that are worn in the same equipment slot.
struct Wearable {
  uint8_t first, last;  // inclusive item range
  uint8_t slot;
};
// The ranges don't overlap, so their order here is free. Numbers in the gaps, such as 58..61,
// match no range and so count as not wearable. The lowest and highest numbers, 54 and 74, are also
// the bounds of the Protection table, so widening a range beyond them means extending that table
// too.
constexpr std::array<Wearable, 4> WearableRanges = {{
    {54, 57, 1},
    {67, 70, 2},
    {62, 66, 3},
    {71, 74, 4},
}};

// Protection of the wearable items 54..74; the harnesses and arm guards 58..61 give none.
constexpr std::array<uint8_t, 21> Protection = {
    1, 3, 4, 5,     // 54..57 head
    0, 0, 0, 0,     // 58..61 fit nowhere
    1, 2, 3, 5, 8,  // 62..66 legs
    1, 2, 5, 9,     // 67..70 upper body
    1, 2, 3, 6,     // 71..74 feet
};

}  // namespace

// The item number is the index into the catalogue, so the order of the names there must not
// change. Item 0 gives the empty entry, which trText hands back untouched, and numbers above 110
// give an empty string instead of reading past the array. The catalogue holds the German keys and
// the translation happens on each call, so a change of language shows with the next drawing.
std::string itemName(uint8_t item) {
  if (item > ItemCount) return {};
  return trText(ItemCatalogue[item]);
}

// Three digits and the closing zero fill the buffer exactly; a uint8_t ends at 255, so nothing is
// cut off. Item 7 becomes "007".
std::string itemPictureName(uint8_t item) {
  char digits[4];
  std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(item));
  return digits;
}

// The inverse of itemPictureName: "043" gives 43. Reading stops at the first character that is not
// a digit, so an empty name or one that begins with a letter gives 0, which the inventory takes as
// no item. Names made by itemPictureName stay within 255, so the cast at the end loses nothing for
// them.
uint8_t itemFromPictureName(const std::string& pictureName) {
  unsigned value = 0;
  for (char c : pictureName) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return static_cast<uint8_t>(value);
}

// Both ends of a range belong to it: 57 gives slot 1, while 58 falls through to 0. Item 0 gives 0
// as well.
uint8_t equipmentSlotOf(uint8_t item) {
  for (const Wearable& w : WearableRanges)
    if (item >= w.first && item <= w.last) return w.slot;
  return 0;
}

// The slot test also guards the array access: it lets through only numbers within 54..74, which
// become the indexes 0..20. Item 66, for example, reads index 12 and gives 8, while item 53 would
// have become index -1.
uint8_t protectionValue(uint8_t item) {
  if (equipmentSlotOf(item) == 0) return 0;
  return Protection[item - 54];
}
