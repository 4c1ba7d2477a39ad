// catalogue.cpp -- the 110 item names and the few number ranges that carry rules.
#include "party/catalogue.h"

#include <array>
#include <cstdio>

#include "platform/cp437.h"

namespace {

// Entry 0 stands for the empty place and is never shown. Some names keep their quirks on
// purpose: inner quotes, the blank at the end of 61 and the superscript two of 81.
const std::array<std::string, ItemCount + 1> ItemCatalogue = {
    "",
    // Weapons.
    "Schwert (L)"_cp,
    "Goldschwert (L)"_cp,
    "Eisenschwert (L)"_cp,
    "Schwert \"Treffer\" (L)"_cp,
    "Schwert \"Ticker\" (L)"_cp,
    "Kurzschwert (K)"_cp,
    "Kurzschwert \"Ida\" (K)"_cp,
    "Dolch (A)"_cp,
    "Messer (A)"_cp,
    "Dolch \"Isobarde\" (A)"_cp,
    "Messer aus Gold (A)"_cp,
    "Dolch mit Diamanten (A)"_cp,
    "Säbel (L)"_cp,
    "Säbel \"Schnitt\" (L)"_cp,
    "gebrochener Säbel (K)"_cp,
    "Axt (L)"_cp,
    "zweiseitige Axt (L)"_cp,
    "Axt \"Org\" (L)"_cp,
    "Kolben (K)"_cp,
    "Flegel (K)"_cp,
    "Platinaxt (L)"_cp,
    "Stab (L)"_cp,
    "gebrochener Stab (K)"_cp,
    "Stab der Verdammnis (L)"_cp,
    "Stock (L)"_cp,
    "gebrochener Stock (K)"_cp,
    "Wurfaxt x2 (A)"_cp,
    "Wurfdolch x2 (A)"_cp,
    "Shuriken (A)"_cp,
    "Bogen (A)"_cp,
    "Langbogen -2 (A)"_cp,
    "------------------------"_cp,
    // Other things.
    "Stein"_cp,
    "Nachricht"_cp,
    "magischer Staub"_cp,
    "\"Schlösserknacker-Set\""_cp,
    "Schriftrolle"_cp,
    "Ring des Schutzes +2"_cp,
    "Ring der verb. Magie +5"_cp,
    "Schlüssel"_cp,
    "Schlüssel"_cp,
    "Schlüssel"_cp,
    "Schlüssel"_cp,
    "Schlüssel"_cp,
    "Schlüssel"_cp,
    "Schlüssel"_cp,
    "Schlüssel"_cp,
    "Schlüssel"_cp,
    "Schlüssel"_cp,
    "Trank der Heilung"_cp,
    "Trank d. mag. Kraft"_cp,
    "Trank der Ausdauer"_cp,
    "------------------------"_cp,
    // Clothing and armour.
    "Fellmütze +1"_cp,
    "Helm +3"_cp,
    "verstärkter Helm +4"_cp,
    "Eisenhelm +5"_cp,
    "Fellharnisch +1"_cp,
    "Lederharnisch +2"_cp,
    "Eisenarmschutz +4"_cp,
    "verst. Armschutz +5 "_cp,
    "Hose +1"_cp,
    "Lederhose +2"_cp,
    "Fell +3"_cp,
    "Kettenrüstung U +5"_cp,
    "Eisenrüstung U +8"_cp,
    "Hemd +1"_cp,
    "Lederhemd +2"_cp,
    "Kettenhemd +5"_cp,
    "Eisenrüstung O +9"_cp,
    "Sandalen +1"_cp,
    "Schuhe +2"_cp,
    "Stiefel +3"_cp,
    "\"Eisentreter\" +6"_cp,
    "------------------------"_cp,
    // Spells.
    "mag. Spruch \"Feuerball\""_cp,
    "mag. Spruch \"Feuerwand\""_cp,
    "mag. Spruch \"Feuerschutz\""_cp,
    "mag. Spruch \"Blitze\""_cp,
    "mag. Spruch \"Energie\""_cp,
    "mag. Spruch \"h²-Bombe\""_cp,
    "mag. Spruch \"Wind\""_cp,
    "mag. Spruch \"Orkan\""_cp,
    "mag. Spruch \"Hilfe\""_cp,
    "mag. Spruch \"Giftwolke\""_cp,
    "mag. Spruch \"Frost\""_cp,
    "mag. Spruch \"Eisball\""_cp,
    "mag. Spruch \"Einfrieren\""_cp,
    "mag. Spruch \"Eisschutz\""_cp,
    "mag. Spruch \"Lähmung\""_cp,
    "mag. Spruch \"Lähm. heil\""_cp,
    "mag. Spruch \"Ausdauer\""_cp,
    "mag. Spruch \"Schwäche\""_cp,
    "pal. Spruch \"Schlaf\""_cp,
    "pal. Spruch \"Heilen\""_cp,
    "pal. Spruch \"Geheimnis\""_cp,
    "pal. Spruch \"Illusion\""_cp,
    "pal. Spruch \"Auferstehung\""_cp,
    "pal. Spruch \"geistl.Hilfe\""_cp,
    "pal. Spruch \"Magieschutz\""_cp,
    "pal. Spruch \"Terror\""_cp,
    "pal. Spruch \"Feuerball\""_cp,
    "pal. Spruch \"Feuerschutz\""_cp,
    "pal. Spruch \"Hauch\""_cp,
    "pal. Spruch \"Hilfe\""_cp,
    "pal. Spruch \"Eisball\""_cp,
    "pal. Spruch \"Flutwelle\""_cp,
    "pal. Spruch \"Eisschutz\""_cp,
    "------------------------"_cp,
    // Light.
    "Lampe"_cp,
};

struct Wearable {
  uint8_t first, last;  // inclusive item range
  uint8_t slot;
};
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

std::string itemName(uint8_t item) {
  if (item > ItemCount) return {};
  return ItemCatalogue[item];
}

std::string itemPictureName(uint8_t item) {
  char digits[4];
  std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(item));
  return digits;
}

uint8_t itemFromPictureName(const std::string& pictureName) {
  unsigned value = 0;
  for (char c : pictureName) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return static_cast<uint8_t>(value);
}

uint8_t equipmentSlotOf(uint8_t item) {
  for (const Wearable& w : WearableRanges)
    if (item >= w.first && item <= w.last) return w.slot;
  return 0;
}

uint8_t protectionValue(uint8_t item) {
  if (equipmentSlotOf(item) == 0) return 0;
  return Protection[item - 54];
}
