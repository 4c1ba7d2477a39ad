// catalogue_test.cpp -- item names, picture names, slots and protection.
#include "party/catalogue.h"

#include <gtest/gtest.h>

#include "party/inventory.h"
#include "platform/files/cp437.h"

namespace {

TEST(Catalogue, NamesKeepTheirExactText) {
  const std::string separator(24, '-');
  struct Case {
    uint8_t item;
    std::string name;
  } cases[] = {
      {1, "Schwert (L)"},
      {4, "Schwert \"Treffer\" (L)"},
      {13,
       "S\x84"
       "bel (L)"},
      {32, separator},
      {36, "\"Schl\x94sserknacker-Set\""},
      {40, "Schl\x81ssel"},
      {43, "Schl\x81ssel"},
      {49, "Schl\x81ssel"},
      {53, separator},
      {61, "verst. Armschutz +5 "},  // the trailing blank belongs to the name
      {74, "\"Eisentreter\" +6"},
      {75, separator},
      {76, "mag. Spruch \"Feuerball\""},
      {81, "mag. Spruch \"h\xFD-Bombe\""},  // superscript two
      {108, "pal. Spruch \"Eisschutz\""},
      {109, separator},
      {110, "Lampe"},
  };
  for (const Case& c : cases) EXPECT_EQ(itemName(c.item), c.name) << int(c.item);
  EXPECT_EQ(itemName(ItemSmallKey), "Schl\x81ssel");
  EXPECT_EQ(itemName(ItemFireballSpell), "mag. Spruch \"Feuerball\"");
  EXPECT_EQ(itemName(ItemLamp), "Lampe");
}

TEST(Catalogue, EveryNameFitsAndOnlyTheFourSeparatorsAreDashes) {
  for (int item = 1; item <= ItemCount; ++item) {
    std::string name = itemName(static_cast<uint8_t>(item));
    EXPECT_FALSE(name.empty()) << item;
    EXPECT_LE(name.size(), 27u) << item;
    bool separator = item == 32 || item == 53 || item == 75 || item == 109;
    EXPECT_EQ(name == std::string(24, '-'), separator) << item;
  }
}

TEST(Catalogue, PictureNamesHaveThreeDigitsBothWays) {
  struct Case {
    uint8_t item;
    const char* picture;
  } cases[] = {{0, "000"}, {1, "001"}, {43, "043"}, {110, "110"}};
  for (const Case& c : cases) {
    EXPECT_EQ(itemPictureName(c.item), c.picture);
    EXPECT_EQ(itemFromPictureName(c.picture), c.item);
  }
  for (int item = 0; item <= ItemCount; ++item)
    EXPECT_EQ(itemFromPictureName(itemPictureName(static_cast<uint8_t>(item))), item);
}

// The protection is the number after "+" in a wearable item's name.
int plusValue(const std::string& name) {
  std::size_t plus = name.rfind('+');
  return plus == std::string::npos ? -1 : std::stoi(name.substr(plus + 1));
}

TEST(Catalogue, WearableItemsFollowThePlacementRule) {
  // Where a piece goes, by what its name says it is: cap and helmets on the head, shirts and
  // upper armour on the body, trousers and lower armour on the legs, shoes on the feet. The
  // words are ends of the names without their umlauts. Rings, harnesses and arm guards carry a
  // "+" as well but go in no slot.
  struct Garment {
    std::string word;
    int slot;
  };
  const Garment garments[] = {
      {"tze +", 1},   {"elm +", 1},    {"emd +", 2},  {"stung O", 2}, {"ose +", 3},    {"Fell +", 3},
      {"stung U", 3}, {"Sandalen", 4}, {"Schuhe", 4}, {"Stiefel", 4}, {"treter\"", 4},
  };
  auto expectedSlot = [&](int item) {
    const std::string name = itemName(static_cast<uint8_t>(item));
    for (const Garment& g : garments)
      if (name.find(g.word) != std::string::npos) return g.slot;
    return 0;
  };
  int protectionSum[5] = {};
  for (int item = 0; item <= ItemCount; ++item) {
    auto v = static_cast<uint8_t>(item);
    int slot = expectedSlot(item);
    EXPECT_EQ(equipmentSlotOf(v), slot) << item;
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(fitsEquipmentSlot(v, s), s == slot) << item << " slot " << s;
    if (slot != 0) {
      EXPECT_EQ(protectionValue(v), plusValue(itemName(v))) << item;
      protectionSum[slot] = std::max<int>(protectionSum[slot], protectionValue(v));
    } else {
      EXPECT_EQ(protectionValue(v), 0) << item;
    }
  }
  // The strongest piece of each slot: 5 + 9 + 8 + 6.
  EXPECT_EQ(protectionSum[1] + protectionSum[2] + protectionSum[3] + protectionSum[4], 28);
}

}  // namespace
