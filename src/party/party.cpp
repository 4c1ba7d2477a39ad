// party.cpp -- the six characters and the state of a new game.
#include "party/party.h"

#include "party/catalogue.h"
#include "party/panels.h"
#include "platform/machine.h"

Party party{};

namespace {

struct StartingMember {
  const char* name;
  uint8_t race;
  uint8_t profession;
  uint8_t sex;
  uint8_t portrait;
};

const StartingMember StartingParty[6] = {
    {"Tisi", 14, 10, SexMale, 1},        // Murrikon, Kämpfer
    {"Malth", 15, 14, SexMale, 2},       // Wulffion, Ranger
    {"Elster", 19, 11, SexMale, 3},      // Gnom, Dieb
    {"Monica", 16, 16, SexFemale, 1},    // Elf, Alchimist
    {"Karoline", 18, 15, SexFemale, 2},  // Hobbit, Magier
    {"Haasi", 17, 19, SexFemale, 3},     // Fee, Bischof
};

uint8_t rollBaseValue() { return static_cast<uint8_t>(8 + randomNumber(10)); }

}  // namespace

void initParty() {
  for (int n = 1; n <= 6; ++n) {
    const StartingMember& start = StartingParty[n - 1];
    Character& c = party[n];
    c.name = start.name;
    c.race = start.race;
    c.profession = start.profession;
    c.sex = start.sex;
    c.portrait = start.portrait;
  }
  // The draws must stay in this order: five base values, then the hand item, per character.
  for (int n = 1; n <= 6; ++n) {
    Character& c = party[n];
    c.strength = rollBaseValue();
    c.intelligence = rollBaseValue();
    c.dexterity = rollBaseValue();
    c.speed = rollBaseValue();
    c.karma = rollBaseValue();
    c.health = {100, 100};
    c.stamina = {100, 100};
    c.magic = {0, 0};
    c.hands[0] = static_cast<uint8_t>(1 + randomNumber(30));
    c.hands[1] = 0;
    for (auto& row : c.backpack) row.fill(0);
    c.equipment.fill(0);
    c.experience = 0;
  }
  for (int n = 1; n <= 6; ++n) drawCharacterPanel(n);
  party[1].backpack[0][0] = ItemLamp;
}
