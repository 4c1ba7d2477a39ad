// playthrough_test.cpp -- the whole game played from the title screens to its end, by keys and clicks only.
//
// Each key moment is reached by playing the game from the start again up to there; the
// run is cut off while the game waits, and the log, the map and the screen of that moment
// are looked at. The routes below follow the shipped map.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/files/cp437.h"
#include "platform/headless/harness.h"
#include "play_script.h"
#include "routes.h"
#include "support/probes.h"

namespace {

using Lines = std::vector<std::string>;

const std::string Separator(1, '\xFF');
const std::string Moved = "Bewegt.";

// The end report of a won game, exactly.
void expectVictory(const PlayOutcome& o, const std::string& score) {
  EXPECT_TRUE(o.run.ended);
  EXPECT_EQ(o.run.exitCode, 0);
  EXPECT_FALSE(harnessGraphicsOpen());
  EXPECT_EQ(logTail(o, 3), (Lines{Separator, "Ihr habt die Freiheit gefunden.", "[Enter]"}));
  std::regex report("Speicher: [0-9]+/[0-9]+\n\ntarvosk wurde gel\x94st\\. Ihr findet die ewige Freiheit\\.\n" + score +
                    "\n");
  EXPECT_TRUE(std::regex_match(o.run.console, report)) << cp437::toUtf8(o.run.console);
  EXPECT_EQ(o.run.console.find("normal beendet"), std::string::npos);
  // The window keeps the report on the text screen until the key after Enter.
  ASSERT_EQ(o.run.shownTextScreen.size(), 25u);
  const std::string console = o.run.console;
  Lines lines = {console.substr(0, console.find('\n')), "", "tarvosk wurde gelöst. Ihr findet die ewige Freiheit."_cp,
                 score};
  EXPECT_EQ(Lines(o.run.shownTextScreen.begin(), o.run.shownTextScreen.begin() + 4), lines);
  EXPECT_EQ(std::count(o.run.shownTextScreen.begin(), o.run.shownTextScreen.end(), ""), 22);
}

// "<name> nimmt <damage> Schaden." for character n of the panels; the damage drawn.
int damageIn(const std::string& line, int n) {
  const char* names[] = {"Tisi", "Malth", "Elster", "Monica", "Karoline", "Haasi"};
  std::smatch m;
  if (!std::regex_match(line, m, std::regex(std::string(names[n - 1]) + " nimmt ([0-9]+) Schaden\\."))) return -1;
  return std::stoi(m[1]);
}

TEST(Playthrough, TakingTheSpellWinsFullMarks) {
  PlayScript game = titles();

  game.walk(ToIronGate);
  {
    SCOPED_TRACE("the gate question");
    PlayOutcome at = play(game);
    expectWaiting(at);
    EXPECT_EQ(logTail(at, 6), (Lines{Separator, "Als ihr müden Schrittes ein paar vage Bewegungen"_cp,
                                     "vollbringt, nehmt ihr ein Eisentor wahr, daß ver-"_cp,
                                     "schlossen ist. In dieser Einöde ist es das einzige"_cp,
                                     "Zeugnis von Leben, wo sonst nur Stille und Dunkel-"_cp, "heit vorherrscht."_cp}));
    harnessWritePng(snapshotFile("play-1-gate-question.png"));
  }

  game.pickLock().pauses(2).walk(PastTheCorpses).walk(IntoTheTrap).pauses(2);
  {
    SCOPED_TRACE("the ceiling trap");
    PlayOutcome at = play(game);
    expectWaiting(at);
    EXPECT_EQ(mapSquare(at.workCopy, 9, 8), ' ') << "the iron gate was picked open";
    EXPECT_EQ(mapSquare(at.workCopy, 11, 7), ' ') << "the ceiling broke the wall open";
    EXPECT_EQ(countTones(at.run, 10000, 40), 1) << "the chime of the picked lock's line";
    EXPECT_EQ(countTones(at.run, 666, 400), 1) << "the figures behind the gate";
    EXPECT_EQ(countTones(at.run, 333, 800), 1);
    EXPECT_EQ(countTones(at.run, 600, 80), 6) << "one sound per damage";
    ASSERT_FALSE(at.run.tones.empty());
    EXPECT_EQ(at.run.tones.back().frequency, 400u);
    EXPECT_EQ(at.run.tones.back().duration, 80u);
    // Characters 4 and 5, the pause, character 6, the party gets up and one of them noticed something.
    for (auto [line, n] : {std::pair{0, 4}, {1, 5}, {3, 6}}) {
      int damage = damageIn(at.log[static_cast<std::size_t>(line)], n);
      EXPECT_TRUE(damage >= 4 && damage <= 23) << cp437::toUtf8(at.log[static_cast<std::size_t>(line)]);
    }
    EXPECT_EQ(at.log[2], "");
    EXPECT_EQ(at.log[4], "Ihr rappelt euch auf.");
    EXPECT_TRUE(std::regex_match(at.log[5], std::regex("(Tisi|Malth|Elster|Monica|Karoline|Haasi) hat etwas seltsames "
                                                       "bemerkt\\.")))
        << at.log[5];
    harnessWritePng(snapshotFile("play-2-ceiling-trap.png"));
  }

  game.walk(ToTheSpell).search().portrait(1).backpack(1, 1, 2);
  {
    SCOPED_TRACE("the spell put into Tisi's backpack in the view of all characters");
    PlayOutcome at = play(game);
    expectWaiting(at);
    EXPECT_EQ(logTail(at, 5), (Lines{Moved, Separator, "mag. Spruch \"Feuerball\" aufgenommen.",
                                     "Ansicht aller Charaktere angezeigt.", "mag. Spruch \"Feuerball\" abgelegt."}));
    EXPECT_EQ(at.cursorItem, "000");
    harnessWritePng(snapshotFile("play-3-all-characters.png"));
  }

  game.portrait(1).then(pastTheStones()).then(outThroughTheForest()).enter().pauses(1);
  PlayOutcome end = play(game);
  expectVictory(end, "Punkte: 100/100");
  for (auto [row, column] : {std::pair{9, 8}, {11, 7}, {11, 23}, {11, 24}, {13, 18}, {9, 24}})
    EXPECT_EQ(mapSquare(end.workCopy, row, column), ' ') << row << "," << column;
  EXPECT_EQ(end.cursorItem, "043") << "the key is still carried";
  EXPECT_EQ(countTones(end.run, 440, 80), 0) << "the route never runs into a wall";
}

TEST(Playthrough, SkippingTheSpellWinsEightyPoints) {
  PlayScript game = titles();
  game.then(straightToTheBoulder());
  {
    SCOPED_TRACE("daylight behind the boulder");
    PlayOutcome at = play(game);
    expectWaiting(at);
    EXPECT_EQ(mapSquare(at.workCopy, 13, 18), ' ');
    EXPECT_EQ(logTail(at, 6), (Lines{"ihr hört noch ein paar Vögel singen, sonst ist es"_cp, "",
                                     "völlig still. Vor euch könnt ihr einen regelrechten"_cp,
                                     "Urwald ausmachen, der so riesig und komplex er-"_cp,
                                     "scheint, er vielmehr, so überkommen euch eure Ge-"_cp,
                                     "danken, riesig groß und kaum überwindbar sein muß."_cp}));
    harnessWritePng(snapshotFile("play-4-daylight.png"));
  }

  // On the victory screen other keys and a click change nothing; Enter ends it.
  game.then(outThroughTheForest()).walk("LR").click(320, 200).pauses(1).enter().click(320, 200);
  PlayOutcome end = play(game);
  expectVictory(end, "Punkte: 80/100");
  // The gate opened by the key, then a single report for the whole walk out.
  EXPECT_EQ(logTail(end, 6), (Lines{Separator, "Ihr seid aus dem Vurmhal entkommen.", Moved, Separator,
                                    "Ihr habt die Freiheit gefunden.", "[Enter]"}));
  EXPECT_EQ(end.cursorItem, "043") << "the key is still carried";
  EXPECT_EQ(countTones(end.run, 600, 80), 0) << "the trap never fired";
  EXPECT_EQ(countTones(end.run, 440, 80), 0) << "the route never runs into a wall";
  EXPECT_EQ(mapSquare(end.workCopy, 11, 7), '\xB1') << "the wall before the spell stayed whole";
  for (auto [row, column] : {std::pair{9, 8}, {13, 18}, {9, 24}})
    EXPECT_EQ(mapSquare(end.workCopy, row, column), ' ') << row << "," << column;
}

TEST(Playthrough, AGameControllerAloneWinsEightyPoints) {
  PlayScript game;
  game.withPad();
  game.enter(3).walk(ToIronGate).pickLock().pauses(2).walk(PastTheCorpses).walk(AlongTheCorridor);
  game.walk(DownToTheBoulder).search().pauses(1);
  game.walk(ThroughTheForest).walk(ToTheStoneHeap).search().walk(BackToTheLatticeGate).useKey().walk(ToFreedom);
  // Start ends the victory screen, and once more the report on the text screen.
  game.enter(2);
  PlayOutcome end = play(game);
  expectVictory(end, "Punkte: 80/100");
  EXPECT_EQ(end.cursorItem, "043") << "the key is still carried";
  EXPECT_EQ(countTones(end.run, 440, 80), 0) << "the route never runs into a wall";
}

TEST(Playthrough, EndAndYesGiveTheNormalReport) {
  PlayScript game = titles();
  game.walk("FF").quit().click(375, 259);  // "Nein" first: the game goes on
  game.walk("R").quit().yes();
  PlayOutcome end = play(game);
  EXPECT_TRUE(end.run.ended) << end.run.errorText;
  EXPECT_EQ(end.run.exitCode, 0);
  EXPECT_FALSE(harnessGraphicsOpen());
  EXPECT_EQ(logTail(end, 4), (Lines{Moved, "game exitet.", Moved, "game exitet."}));
  std::regex report("Speicher: ([0-9]+)/([0-9]+) von ([0-9]+)/([0-9]+)\n\ntarvosk wurde normal beendet\\.\n");
  EXPECT_TRUE(std::regex_match(end.run.console, report)) << cp437::toUtf8(end.run.console);
}

TEST(Playthrough, RestartKeepsTheOpenedGateTheLogAndTheCarriedItem) {
  PlayScript game = titles();
  game.walk(ToIronGate).pickLock().pauses(2).hand(1, 1).restart();
  std::string carried;
  {
    SCOPED_TRACE("just after the restart");
    PlayOutcome at = play(game);
    expectWaiting(at);
    carried = at.cursorItem;
    EXPECT_NE(carried, "000") << "Tisi's weapon is on the cursor";
    // Nothing is logged for the restart: the encounter's end, its pause, the weapon taken.
    EXPECT_EQ(logTail(at, 3)[0], "vor und die vierte verschwindet in der Dunkelheit."_cp);
    EXPECT_EQ(logTail(at, 3)[1], "");
    EXPECT_TRUE(std::regex_match(at.log[5], std::regex(".+ aufgenommen\\."))) << at.log[5];
    EXPECT_EQ(mapSquare(at.workCopy, 9, 8), ' ');
  }

  // The new party meets the gate closed by its flags, though the square is open, and walks through.
  game.walk(ToIronGate).walk("F");
  PlayOutcome at = play(game);
  expectWaiting(at);
  EXPECT_EQ(logTail(at, 3),
            (Lines{"Zeugnis von Leben, wo sonst nur Stille und Dunkel-"_cp, "heit vorherrscht."_cp, Moved}));
  EXPECT_EQ(at.cursorItem, carried) << "still carried";
}

}  // namespace
