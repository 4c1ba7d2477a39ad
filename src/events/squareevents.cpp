// squareevents.cpp -- the event table of the squares: story texts, the gates, the trap, the way out.
#include "events/squareevents.h"

#include <optional>
#include <string>

#include "events/doors.h"
#include "events/ending.h"
#include "events/maprewrite.h"
#include "events/openedsquares.h"
#include "events/storyflags.h"
#include "events/storytexts.h"
#include "labyrinth/position.h"
#include "lang/translate.h"
#include "party/panels.h"
#include "party/party.h"
#include "platform/machine/machine.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/video.h"

namespace {

// Each call to runSquareEvents compares the party's square, its facing and a story flag with a
// table, runs the first row that fits and stops there; when none fits, reportMove logs the step
// and takes a leftover door question off the screen. The actions tell texts, show the door
// question, spring the trap or end the game through finishGame, which does not return. The trap
// sets its own flag, while those of the iron gate, the stones and the boulder are changed by
// pickLock and the searches.
constexpr std::optional<Facing> AnyFacing = std::nullopt;

struct SquareEvent {
  uint8_t row, column;
  std::optional<Facing> facing;
  uint8_t StoryFlags::*flag;  // nullptr: no condition
  uint8_t flagValue;          // the value the flag must have
  void (*action)();
};

void tellStoneLine() {
  appendMessage(LogSeparator);
  appendMessage(tr("Ihr seht vor euch einen großen runden Stein."));
}

void tellChestLine() {
  appendMessage(LogSeparator);
  // "Kleine" with a capital letter as the game has always written it.
  appendMessage(tr("Ihr seht hier eine Kleine Kiste stehen."));
}

void tellJingling() {
  appendMessage(LogSeparator);
  appendMessage(tr("Ihr hört weiter südlich etwas klimpern.."));
}

void springCeilingTrap() {
  setStoryFlag(&StoryFlags::ceilingTrapSprung, 1);
  tellStory(ceilingTrapText());
  // Opens row 11, column 7, the square ahead of a party facing west on column 8; a search there
  // facing north turns up the fireball spell.
  openMapSquare(CeilingTrapSquare.row, CeilingTrapSquare.column);
  for (int number = 1; number <= 6; ++number) {
    auto damage = static_cast<uint8_t>(4 + randomNumber(20));
    appendMessage(fill(tr("%1 nimmt %2 Schaden."), {character(number).name, std::to_string(damage)}));
    // No check for zero: nothing else lowers health, so it stays well above.
    damageCharacter(number, damage);
    {
      CursorHidden hidden;
      drawValueBars(number);
    }
    if (number == 5) waitForKeyPrompt();
  }
  appendMessage(tr("Ihr rappelt euch auf."));
  int hinting = 1 + static_cast<int>(randomNumber(6));
  appendMessage(fill(tr("%1 hat etwas seltsames bemerkt."), {character(hinting).name}));
  playTone(400, 80);
}

// Gate rows ask for 1 and act while their flag says closed; the trap, stone and boulder rows ask
// for 0 and fall silent once their flag is set. The stone and boulder rows repeat squares, facings
// and flags of Spots in search.cpp and must change with them.
const SquareEvent Events[] = {
    {9, 7, Facing::East, &StoryFlags::ironGateClosed, 1,
     [] {
       tellStory(ironGateText());
       showDoorQuestion();
     }},
    {9, 23, Facing::East, &StoryFlags::latticeGateClosed, 1,
     [] {
       tellStory(latticeGateText());
       showDoorQuestion();
     }},
    {11, 8, Facing::West, &StoryFlags::ceilingTrapSprung, 0, springCeilingTrap},
    {11, 22, Facing::East, &StoryFlags::firstStoneMoved, 0, tellStoneLine},
    {10, 23, Facing::South, &StoryFlags::firstStoneMoved, 0, tellStoneLine},
    {11, 23, Facing::East, &StoryFlags::secondStoneMoved, 0, tellStoneLine},
    {12, 18, Facing::South, &StoryFlags::boulderMoved, 0, [] { tellStory(boulderText()); }},
    {6, 8, Facing::West, nullptr, 0, [] { tellStory(spiderRoomText()); }},
    {9, 11, Facing::East, nullptr, 0, [] { tellStory(corpsesText()); }},
    {11, 25, Facing::East, nullptr, 0, [] { tellStory(paintedRoomText()); }},
    {11, 25, Facing::South, nullptr, 0, tellChestLine},
    {25, 34, Facing::South, nullptr, 0, [] { tellStory(beachText()); }},
    {22, 20, Facing::South, nullptr, 0, tellJingling},
    {5, 34, AnyFacing, nullptr, 0, [] { finishGame(); }},
};

bool matches(const SquareEvent& event) {
  if (event.row != labPosition().row || event.column != labPosition().column) return false;
  if (event.facing && *event.facing != labPosition().facing) return false;
  // The null test has to come first, as applying a null member pointer is undefined behaviour.
  return event.flag == nullptr || storyFlags().*event.flag == event.flagValue;
}

void reportMove() {
  // A long walk leaves a single "Bewegt." in the log.
  if (newestMessage() != tr("Bewegt.")) appendMessage(tr("Bewegt."));
  // Asked first because hideDoorQuestion fills the question's area with a bar whether or not a
  // question is there.
  if (storyFlags().doorQuestionShown) hideDoorQuestion();
}

}  // namespace

void runSquareEvents() {
  for (const SquareEvent& event : Events) {
    if (matches(event)) {
      event.action();
      // Leaving here skips reportMove, which would hide the door question a gate row has just
      // shown.
      return;
    }
  }
  reportMove();
}
