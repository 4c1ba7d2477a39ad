// placewords.cpp -- the panels' places as words: "Tisi, rechte Hand, Kurzschwert".
#include "party/placewords.h"

#include "lang/translate.h"
#include "party/catalogue.h"
#include "party/party.h"

namespace {

// An item as said: its name without the letter of its size class ("Kurzschwert (K)"), or empty.
std::string itemWords(uint8_t item) {
  // Code 0 is an empty place, so it is answered before any catalogue lookup.
  if (item == 0) return tr("leer");
  std::string name = itemName(item);
  // The length test keeps the indexes valid and leaves at least one character. "Kurzschwert (K)"
  // has 15, so the cut at 11 leaves "Kurzschwert".
  if (name.size() > 4 && name[name.size() - 4] == ' ' && name[name.size() - 3] == '(' && name.back() == ')')
    name.resize(name.size() - 4);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::string valueWords(const std::string& label, const ValuePair& v) {
  return fill(tr("%1 %2 von %3"), {label, std::to_string(v.current), std::to_string(v.maximum)});
}

}  // namespace

std::string portraitWords(int number) { return fill(tr("%1, Porträt"), {character(number).name}); }

// Any hand but 1 is called the left one here, while heldWords indexes the hands and needs exactly
// 1 or 2.
std::string handName(int hand) { return hand == 1 ? tr("rechte Hand") : tr("linke Hand"); }

std::string heldWords(int number, int hand) { return itemWords(handItem(number, hand)); }

std::string healthWords(int number) { return valueWords(tr("Gesundheit"), character(number).health); }

std::string handWords(int number, int hand) {
  return fill(tr("%1, %2, %3"), {character(number).name, handName(hand), heldWords(number, hand)});
}

std::string nameBoxWords(int number) { return fill(tr("%1, Name"), {character(number).name}); }

std::string valueBarsWords(int number) {
  const Character& c = character(number);
  // Health goes through healthWords, so the bars and the spoken party use the same phrase.
  return fill(tr("%1, %2, %3, %4"), {c.name, healthWords(number), valueWords(tr("Ausdauer"), c.stamina),
                                     valueWords(tr("Zauberkraft"), c.magic)});
}

std::string backpackWords(int number, int row, int column) {
  // Cells are counted through both rows, 1 to 14: row 2, column 3 is said as 10.
  return fill(tr("%1, Rucksack %2, %3"), {character(number).name, std::to_string((row - 1) * 7 + column),
                                          itemWords(backpackItem(number, row, column))});
}

std::string slotWords(int number, int slot) {
  // The order follows the equipment array, slot 1 being the head; a slot outside 1..4 would read
  // past the table.
  static const std::string Slots[] = {trKey("Kopf"), trKey("Oberkörper"), trKey("Beine"), trKey("Füße")};
  return fill(tr("%1, %2, %3"),
              {character(number).name, trText(Slots[slot - 1]), itemWords(equipmentItem(number, slot))});
}
