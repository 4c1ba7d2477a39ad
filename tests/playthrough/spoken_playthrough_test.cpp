// spoken_playthrough_test.cpp -- the whole game won with full marks by a player who never sees the
// screen: every key is chosen from what the game said, and every control is reached by Tab.
//
// The plan is what a walkthrough would tell a player in words; where to turn, when the way
// ends, which control has the focus and when the game waits for a key the player learns only
// from the speech (ListeningPlayer). No mouse event is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "listening_player.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "shell/game.h"
#include "support/game_dir.h"
#include "support/probes.h"

namespace {

// The walkthrough: the iron gate picked, the trap sprung, the spell kept in Tisi's backpack, both
// stones and the boulder moved, the key from the stone heap, the lattice gate opened with it.
ListeningPlayer walkthrough() {
  ListeningPlayer p;
  // The title's three notices.
  p.answerDialog().answerDialog().answerDialog();
  // Follow the corridor to the iron gate and pick its lock; the figures behind it have their say.
  p.listen().follow("vorn ein Tor").await("Was tun? Tür öffnen").pressFromTheEnd("Knacken");
  p.await("verschwindet in der Dunkelheit");
  // East past the corpses to the first crossing, south, and along the way to its end: the trap.
  p.listen().walkUntil("links frei, rechts frei").face("Süden").follow("vorn Geröll");
  p.await("Ihr rappelt euch auf");
  // The ceiling broke the wall open: one step into the gap, face north and search: the spell.
  p.listen().forward(1).face("Norden").pressFromTheEnd("Suchen").await("Feuerball\" aufgenommen");
  // Into the first empty cell of Tisi's backpack, in the view of all characters.
  p.press("Tisi, Porträt").await("Ansicht aller Charaktere angezeigt");
  p.press("Tisi, Rucksack", "leer").await("abgelegt").press("Tisi, Porträt");
  p.await("Ansicht aller Charaktere geschlossen");
  // Back to the crossing, east to the way south, down it and east to the stones: both pushed.
  p.face("Osten").follow("links frei, rechts frei").face("Osten").walkUntil("rechts frei");
  p.face("Süden").walkUntil("links frei").face("Osten").walkUntil("vorn ein Stein");
  p.pressFromTheEnd("Suchen").await("verschiebt alle zusammen den Stein");
  p.listen().forward(1).pressFromTheEnd("Suchen").await("verschiebt alle zusammen auch diesen Stein");
  // West to the way's end, south to the boulder: searched, it lets the daylight in.
  p.face("Westen").walkUntil("vorn Wand").face("Süden").walkUntil("vorn ein Felsbrocken");
  p.pressFromTheEnd("Suchen").await("kaum überwindbar");
  // Through the forest: south to the trees, east to the trees, south, west, south to the jingling.
  p.listen().walkUntil("vorn Bäume").face("Osten").walkUntil("vorn Bäume").turnToTheOpenSide();
  p.walkUntil("vorn Bäume").face("Westen").walkUntil("vorn Bäume").turnToTheOpenSide().walkUntil("klimpern");
  // On south to the rubble, one step west, and search the stone heap south of it: the key.
  p.walkUntil("vorn Geröll").face("Westen").forward(1).face("Süden").pressFromTheEnd("Suchen");
  p.await("Schlüssel aufgenommen");
  // The same way back to the boulder's gap, north through it to the corridor, east to the lattice gate.
  p.face("Osten").forward(1).face("Norden").walkUntil("vorn Bäume").turnToTheOpenSide().walkUntil("links frei");
  p.face("Norden").walkUntil("vorn Bäume").turnToTheOpenSide().forward(3);
  p.face("Norden").walkUntil("vorn Wand").face("Osten").walkUntil("vorn ein Tor");
  // The key opens the lattice gate; the way behind it winds out into freedom.
  p.await("Was tun? Tür öffnen").pressFromTheEnd("Schlüssel").await("entkommen");
  p.listen().follow("Freiheit gefunden");
  // The victory waits for Enter; the report after it asks for a key, which the player gives as at
  // every "weiter mit einer Taste".
  p.keyAfter("weiter mit Enter", KeyEnter);
  return p;
}

// The game from the start in a fresh game directory, on a desktop whose screen reader runs: speech
// starts by itself, and the player is asked once the game has been quiet a while.
RunResult playByEar(ListeningPlayer& player, bool classic) {
  settings = Settings{};
  settings.classic = classic;
  TempGameDir dir("play", true);
  HarnessSetup setup = dir.setup({});
  setup.screenReader = true;
  setup.player = [&player] { return player.next(); };
  setup.playerPatience = 500;
  setup.idleLimit = 30000;
  harnessStart(setup);
  RunResult r = runInGameDir(dir, [] { runGame(); });
  settings = Settings{};
  return r;
}

bool isMouse(const ScriptEvent& e) {
  return e.kind == ScriptEvent::MouseMove || e.kind == ScriptEvent::MouseButtons || e.kind == ScriptEvent::MouseTap;
}

// The walkthrough played by ear to its end, the dialogue kept in the test output as `record`.
void expectFullMarksByEar(bool classic, const std::string& record) {
  ListeningPlayer player = walkthrough();
  RunResult r = playByEar(player, classic);
  {
    std::ofstream out(testOutputPath(record));
    for (const std::string& line : player.transcript) out << line << "\n";
  }
  ASSERT_TRUE(player.failure.empty()) << player.failure;
  EXPECT_TRUE(player.finished());
  EXPECT_TRUE(r.ended) << r.errorText;
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_FALSE(r.scriptExhausted);
  EXPECT_TRUE(std::none_of(player.sent.begin(), player.sent.end(), isMouse));
  // The ending said with its score, and that the report waits for a key.
  std::vector<std::string> said;
  for (const Utterance& u : r.utterances) {
    EXPECT_TRUE(u.voiced) << u.text;
    said.push_back(u.text);
  }
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(said.end() - 3, said.end()),
            (std::vector<std::string>{"tarvosk wurde gelöst. Ihr findet die ewige Freiheit.", "Punkte: 100/100",
                                      "weiter mit einer Taste"}));
  EXPECT_EQ(player.sent.back().kind, ScriptEvent::Key) << "the key that closed the report";
  EXPECT_EQ(std::count(said.begin(), said.end(), "Wand"), 0) << "no step ran into a wall";
  EXPECT_EQ(countTones(r, 440, 80), 0) << "nor beeped at one";
}

TEST(SpokenPlaythrough, ByEarAndKeysAloneToFullMarks) { expectFullMarksByEar(false, "spoken-playthrough.txt"); }

// Speech and the focus are in the classic game too, changing nothing until they are used.
TEST(SpokenPlaythrough, ByEarAndKeysAloneToFullMarksInTheClassicGame) {
  expectFullMarksByEar(true, "spoken-playthrough-classic.txt");
}

}  // namespace
