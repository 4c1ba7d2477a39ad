// party.h -- the six characters and the starting party.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ValuePair {
  uint8_t current;
  uint8_t maximum;
};

struct Character {
  std::string name;    // at most 11 characters
  uint8_t race;        // 10..19
  uint8_t profession;  // 10..19
  uint8_t strength;
  uint8_t intelligence;
  uint8_t dexterity;
  uint8_t speed;
  uint8_t karma;
  uint8_t portrait;  // 1..3
  uint8_t sex;       // 10 male, 11 female
  ValuePair health;
  ValuePair stamina;
  ValuePair magic;
  std::array<uint8_t, 2> hands;                    // [0] hand 1 (upper), [1] hand 2
  std::array<std::array<uint8_t, 7>, 2> backpack;  // [row - 1][column - 1]
  std::array<uint8_t, 4> equipment;                // [slot - 1]: head, upper body, legs, feet
  double experience;
  uint8_t protection;  // sum of the worn items' protection
};

constexpr uint8_t SexMale = 10;
constexpr uint8_t SexFemale = 11;

// What the game gives a character and never raises: a value past these comes from no game.
constexpr uint8_t HealthGiven = 100;
constexpr uint8_t StaminaGiven = 100;
constexpr uint8_t MagicGiven = 0;
// The base values (strength, intelligence, dexterity, speed, karma) are rolled in this range.
constexpr uint8_t LowestBaseValue = 8;
constexpr uint8_t HighestBaseValue = 17;

// Characters are numbered 1 to 6 and kept by the party alone; what changes them is named below.
using PartyMembers = std::array<Character, 6>;  // character 1 first
const Character& character(int number);
const PartyMembers& partyMembers();

// A new game's party: names and codes, then the rolled values and hand items, the lamp in the
// first backpack cell. Nothing is drawn (initParty in party/startparty.h draws the panels too).
void rollStartingParty();
// Six characters with every value zero, as before the first new game.
void clearParty();
// The party as a loaded game brings it, whole.
void restoreParty(const PartyMembers& members);

void setCharacterName(int number, const std::string& name);
// Health lowered by the damage, without a floor: nothing else lowers it.
void damageCharacter(int number, uint8_t damage);
// The item in hand 1 or 2, in the backpack cell of row 1..2 and column 1..7, in slot 1..4.
uint8_t handItem(int number, int hand);
uint8_t backpackItem(int number, int row, int column);
uint8_t equipmentItem(int number, int slot);
void setHandItem(int number, int hand, uint8_t item);
void setBackpackItem(int number, int row, int column, uint8_t item);
void setEquipmentItem(int number, int slot, uint8_t item);
// The protection figure summed again from the worn items.
void recountProtection(int number);
