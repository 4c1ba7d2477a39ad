// party.cpp -- the six characters and the state of a new game.
#include "party/party.h"

#include "party/catalogue.h"
#include "platform/machine/machine.h"

namespace {

PartyMembers members{};

Character& member(int number) { return members[static_cast<std::size_t>(number - 1)]; }

uint8_t& handPlace(int number, int hand) { return member(number).hands[static_cast<std::size_t>(hand - 1)]; }
uint8_t& backpackPlace(int number, int row, int column) {
  return member(number).backpack[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}
uint8_t& equipmentPlace(int number, int slot) { return member(number).equipment[static_cast<std::size_t>(slot - 1)]; }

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

uint8_t rollBaseValue() {
  return static_cast<uint8_t>(LowestBaseValue + randomNumber(HighestBaseValue - LowestBaseValue + 1));
}

}  // namespace

void rollStartingParty() {
  for (int n = 1; n <= 6; ++n) {
    const StartingMember& start = StartingParty[n - 1];
    Character& c = member(n);
    c.name = start.name;
    c.race = start.race;
    c.profession = start.profession;
    c.sex = start.sex;
    c.portrait = start.portrait;
  }
  // The draws must stay in this order: five base values, then the hand item, per character.
  for (int n = 1; n <= 6; ++n) {
    Character& c = member(n);
    c.strength = rollBaseValue();
    c.intelligence = rollBaseValue();
    c.dexterity = rollBaseValue();
    c.speed = rollBaseValue();
    c.karma = rollBaseValue();
    c.health = {HealthGiven, HealthGiven};
    c.stamina = {StaminaGiven, StaminaGiven};
    c.magic = {MagicGiven, MagicGiven};
    c.hands[0] = static_cast<uint8_t>(1 + randomNumber(30));
    c.hands[1] = 0;
    for (auto& row : c.backpack) row.fill(0);
    c.equipment.fill(0);
    c.experience = 0;
  }
  member(1).backpack[0][0] = ItemLamp;
}

const Character& character(int number) { return member(number); }

const PartyMembers& partyMembers() { return members; }

void clearParty() { members = {}; }

void restoreParty(const PartyMembers& loaded) { members = loaded; }

void setCharacterName(int number, const std::string& name) { member(number).name = name; }

void damageCharacter(int number, uint8_t damage) {
  // Health never drops below nothing: a party loaded with little health left would otherwise
  // wrap round to more than its maximum, and its next save could not be read again.
  ValuePair& health = member(number).health;
  health.current = damage >= health.current ? 0 : static_cast<uint8_t>(health.current - damage);
}

uint8_t handItem(int number, int hand) { return handPlace(number, hand); }
uint8_t backpackItem(int number, int row, int column) { return backpackPlace(number, row, column); }
uint8_t equipmentItem(int number, int slot) { return equipmentPlace(number, slot); }

void setHandItem(int number, int hand, uint8_t item) { handPlace(number, hand) = item; }
void setBackpackItem(int number, int row, int column, uint8_t item) { backpackPlace(number, row, column) = item; }
void setEquipmentItem(int number, int slot, uint8_t item) { equipmentPlace(number, slot) = item; }

void recountProtection(int number) {
  Character& c = member(number);
  c.protection = 0;
  for (uint8_t item : c.equipment) c.protection = static_cast<uint8_t>(c.protection + protectionValue(item));
}
