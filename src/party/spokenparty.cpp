// spokenparty.cpp -- the party in words, as its panels and the cursor show it.
#include "party/spokenparty.h"

#include <string>

#include "lang/translate.h"
#include "party/catalogue.h"
#include "party/party.h"
#include "platform/speech/speech.h"
#include "screen/cursor.h"

void sayTheParty() {
  std::string words;
  for (int number = 1; number <= 6; ++number) {
    const Character& member = character(number);
    words += fill(tr("%1, Gesundheit %2 von %3."),
                  {member.name, std::to_string(member.health.current), std::to_string(member.health.maximum)}) +
             " ";
  }
  uint8_t carried = itemFromPictureName(cursorItem());
  words += carried == 0 ? tr("Nichts am Mauszeiger.") : fill(tr("Am Mauszeiger: %1."), {itemName(carried)});
  speak(words);
}
