// sheets.cpp -- a character's values over its portrait and in its cell, renaming, value dialogs.
#include "party/sheets.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "dialogs/messagedialog.h"
#include "lang/translate.h"
#include "party/inventory.h"
#include "party/panels.h"
#include "party/party.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/text.h"

namespace {

// Shows a character's values on the screen and in dialogs, and renames it. drawCharacterSheet
// writes the figures over the portrait and the labels into the cell, then leaves items and
// protection to the inventory's routines. showCharacterValues puts the figures into two dialogs,
// and renameCharacter stores the typed name before the name box is redrawn from it. Race and
// profession are kept as codes, which codeName turns into words through the two tables here.
const std::string RaceNames[10] = {
    trKey("Mensch"),   trKey("Zwerg"), trKey("Echse"), trKey("Drache"), trKey("Murrikon"),
    trKey("Wulffion"), trKey("Elf"),   trKey("Fee"),   trKey("Hobbit"), trKey("Gnom"),
};

// The position is the code less 10, so Ranger at index 4 is code 14. Characters store these codes,
// so reordering the entries would change what they are called.
const std::string ProfessionNames[10] = {
    trKey("Kämpfer"), trKey("Dieb"),      trKey("Samurai"),   trKey("Ninja"), trKey("Ranger"),
    trKey("Magier"),  trKey("Alchimist"), trKey("Psioniker"), trKey("Mönch"), trKey("Bischof"),
};

std::string codeName(const std::string (&names)[10], uint8_t code) {
  // A code outside the table gives an empty word instead of a read past its ends.
  if (code < 10 || code > 19) return {};
  return trText(names[code - 10]);
}

// Widening to unsigned makes a uint8_t come out as digits; added to a string directly, it would be
// appended as a single character.
std::string number(unsigned value) { return std::to_string(value); }

std::string valuePair(const ValuePair& v) { return number(v.current) + "/" + number(v.maximum); }

// Right-aligned in six characters, no decimals, halves away from zero.
std::string experienceText(double experience) {
  char text[32];
  // Rounded beforehand because printf may take a half to the even neighbour: 2.5 must show as 3,
  // not 2. Six is a minimum width, so a longer figure is not cut to it.
  std::snprintf(text, sizeof text, "%6.0f", std::round(experience));
  return text;
}

// A shadow one pixel right of and below the text, then the text itself.
void shadowedText(int c, int y, uint8_t shadowColour, uint8_t colour, const std::string& text) {
  // The shadow goes first so that the text covers it where they overlap.
  setColour(shadowColour);
  drawText(static_cast<int16_t>(538 * c + 4), static_cast<int16_t>(y + 1), text);
  setColour(colour);
  drawText(static_cast<int16_t>(538 * c + 3), static_cast<int16_t>(y), text);
}

}  // namespace

std::string raceName(int number) { return codeName(RaceNames, character(number).race); }
std::string professionName(int number) { return codeName(ProfessionNames, character(number).profession); }
std::string sexLetter(int number) { return character(number).sex == SexFemale ? tr("F") : tr("M"); }

void drawCharacterSheet(int n) {
  const Character& member = character(n);
  // The column is 0 or 1 and the row offset 0, 110 or 220: character 4 has c = 1 and dy = 110, so
  // its health stands at x 541, y 132.
  int c = (n - 1) % 2;
  int dy = 110 * ((n - 1) / 2);
  {
    // Lives to the end of this block, so it is gone before the inventory draws.
    SmallText small;
    // For health, stamina and magic, the shadow and text colours match the background and filled
    // colours of that value's bar in the panel.
    shadowedText(c, dy + 22, 34, 82, valuePair(member.health));
    shadowedText(c, dy + 30, 37, 85, valuePair(member.stamina));
    shadowedText(c, dy + 38, 41, 105, valuePair(member.magic));
    shadowedText(c, dy + 54, 40, 80, tr("STR ") + number(member.strength));
    shadowedText(c, dy + 62, 40, 80, tr("INT ") + number(member.intelligence));
    shadowedText(c, dy + 70, 40, 80, tr("GES ") + number(member.dexterity));
    shadowedText(c, dy + 78, 40, 80, tr("SCH ") + number(member.speed));
    shadowedText(c, dy + 86, 40, 80, tr("KAR ") + number(member.karma));
    shadowedText(c, dy + 100, 40, 80, tr("SEX ") + sexLetter(n));
    setColour(96);
    // The cells of the two columns lie 219 pixels apart, so the name starts at x 243 or 462.
    int16_t x = static_cast<int16_t>(219 * c);
    drawText(x + 182, static_cast<int16_t>(dy + 83), tr("ERF ") + experienceText(member.experience));
    drawText(x + 243, static_cast<int16_t>(dy + 22), member.name);
    drawText(x + 103, static_cast<int16_t>(dy + 113), tr("Rasse: ") + raceName(n));
    drawText(x + 103, static_cast<int16_t>(dy + 121), tr("Beruf: ") + professionName(n));
  }
  drawInventoryItems(n);
  updateProtection(n);
}

void renameCharacter(int n) {
  const std::string oldName = character(n).name;
  // Logged before the dialog, with the old name, whatever the answer.
  appendMessage(fill(tr("Name von %1 geändert."), {oldName}));
  DialogAnswer answer =
      askForText(fill(tr("Den Namen von %1 ändern"), {oldName}),
                 tr("Geben Sie den neuen Namen ein (max. 11 Buchstaben):"), "", DialogOkCancelInput, "");
  if (!answer.confirmed) return;
  // Cuts the answer to the name's limit of 11; a shorter one is taken whole, and a confirmed empty
  // one gives an empty name.
  setCharacterName(n, answer.text.substr(0, 11));
  // Must follow the change, since the box reads the name from the party.
  drawNameBox(n);
}

void showCharacterValues(int n) {
  const Character& member = character(n);
  appendMessage(fill(tr("Werte von %1 angezeigt."), {member.name}));
  messageDialog(
      fill(tr("Werte von %1 zeigen"), {member.name}),
      fill(tr("Gesundheit: %1 von %2"), {number(member.health.current), number(member.health.maximum)}) + "\r" +
          fill(tr("Ausdauer: %1 von %2"), {number(member.stamina.current), number(member.stamina.maximum)}),
      fill(tr("Zauberkraft: %1 von %2"), {number(member.magic.current), number(member.magic.maximum)}), DialogOkCancel);
  // Nothing is taken from the first dialog's answer, so this one follows whichever button closed
  // it.
  messageDialog(fill(tr("erweiterte Werte von %1 zeigen"), {member.name}),
                tr("Stärke: ") + number(member.strength) + "\r" + tr("Intelligenz: ") + number(member.intelligence) +
                    "\r" + tr("Geschicklichkeit: ") + number(member.dexterity),
                tr("Schnelligkeit: ") + number(member.speed) + "\r" + tr("Karma: ") + number(member.karma),
                DialogOkCancel);
}
