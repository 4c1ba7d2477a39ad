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

// Characters are numbered 1 to 6.
struct Party {
  std::array<Character, 6> members;
  Character& operator[](int number) { return members[number - 1]; }
};
extern Party party;

void initParty();
