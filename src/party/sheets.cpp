// sheets.cpp -- a character's values over its portrait and in its cell, renaming, value dialogs.
#include <cmath>
#include <cstdio>
#include <string>

#include "dialogs/background.h"
#include "dialogs/messagedialog.h"
#include "party/inventory.h"
#include "party/panelinput.h"
#include "party/panels.h"
#include "party/party.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/text.h"

namespace {

const std::string RaceNames[10] = {
    "Mensch"_cp, "Zwerg"_cp, "Echse"_cp, "Drache"_cp, "Murrikon"_cp,
    "Wulffion"_cp, "Elf"_cp, "Fee"_cp, "Hobbit"_cp, "Gnom"_cp,
};

const std::string ProfessionNames[10] = {
    "Kämpfer"_cp, "Dieb"_cp, "Samurai"_cp, "Ninja"_cp, "Ranger"_cp,
    "Magier"_cp, "Alchimist"_cp, "Psioniker"_cp, "Mönch"_cp, "Bischof"_cp,
};

std::string codeName(const std::string (&names)[10], uint8_t code) {
  if (code < 10 || code > 19) return {};
  return names[code - 10];
}

std::string number(unsigned value) { return std::to_string(value); }

std::string valuePair(const ValuePair& v) { return number(v.current) + "/" + number(v.maximum); }

// Right-aligned in six characters, no decimals, halves away from zero.
std::string experienceText(double experience) {
  char text[32];
  std::snprintf(text, sizeof text, "%6.0f", std::round(experience));
  return text;
}

// A shadow one pixel right of and below the text, then the text itself.
void shadowedText(int c, int y, uint8_t shadowColour, uint8_t colour, const std::string& text) {
  setColour(shadowColour);
  drawText(static_cast<int16_t>(538 * c + 4), static_cast<int16_t>(y + 1), text);
  setColour(colour);
  drawText(static_cast<int16_t>(538 * c + 3), static_cast<int16_t>(y), text);
}

}  // namespace

std::string raceName(int number) { return codeName(RaceNames, party[number].race); }
std::string professionName(int number) { return codeName(ProfessionNames, party[number].profession); }
std::string sexLetter(int number) { return party[number].sex == SexFemale ? "F" : "M"; }

void drawCharacterSheet(int n) {
  const Character& member = party[n];
  int c = (n - 1) % 2;
  int dy = 110 * ((n - 1) / 2);
  setTextSize(0);
  shadowedText(c, dy + 22, 34, 82, valuePair(member.health));
  shadowedText(c, dy + 30, 37, 85, valuePair(member.stamina));
  shadowedText(c, dy + 38, 41, 105, valuePair(member.magic));
  shadowedText(c, dy + 54, 40, 80, "STR " + number(member.strength));
  shadowedText(c, dy + 62, 40, 80, "INT " + number(member.intelligence));
  shadowedText(c, dy + 70, 40, 80, "GES " + number(member.dexterity));
  shadowedText(c, dy + 78, 40, 80, "SCH " + number(member.speed));
  shadowedText(c, dy + 86, 40, 80, "KAR " + number(member.karma));
  shadowedText(c, dy + 100, 40, 80, "SEX " + sexLetter(n));
  setColour(96);
  int16_t x = static_cast<int16_t>(219 * c);
  drawText(x + 182, static_cast<int16_t>(dy + 83), "ERF " + experienceText(member.experience));
  drawText(x + 243, static_cast<int16_t>(dy + 22), member.name);
  drawText(x + 103, static_cast<int16_t>(dy + 113), "Rasse: " + raceName(n));
  drawText(x + 103, static_cast<int16_t>(dy + 121), "Beruf: " + professionName(n));
  setTextSize(2);
  drawInventoryItems(n);
  hideCursor();
  updateProtection(n);
}

void renameCharacter(int n) {
  Character& member = party[n];
  // Logged before the dialog, with the old name, whatever the answer.
  appendMessage("Name von " + member.name + " geändert."_cp);
  DialogAnswer answer = askForText("Den Namen von " + member.name + " ändern"_cp,
                                   "Geben Sie den neuen Namen ein (max. 11 Buchstaben):", "", DialogOkCancelInput,
                                   MessageDialogBackgroundFile);
  if (!answer.confirmed) return;
  member.name = answer.text.substr(0, 11);
  drawNameBox(n);
}

void showCharacterValues(int n) {
  const Character& member = party[n];
  appendMessage("Werte von " + member.name + " angezeigt.");
  messageDialog("Werte von " + member.name + " zeigen",
                "Gesundheit: " + number(member.health.current) + " von " + number(member.health.maximum) + "\r" +
                    "Ausdauer: " + number(member.stamina.current) + " von " + number(member.stamina.maximum),
                "Zauberkraft: " + number(member.magic.current) + " von " + number(member.magic.maximum),
                DialogOkCancel);
  messageDialog("erweiterte Werte von " + member.name + " zeigen",
                "Stärke: "_cp + number(member.strength) + "\r" + "Intelligenz: " +
                    number(member.intelligence) + "\r" + "Geschicklichkeit: " + number(member.dexterity),
                "Schnelligkeit: " + number(member.speed) + "\r" + "Karma: " + number(member.karma),
                DialogOkCancel);
}
