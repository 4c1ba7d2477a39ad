// listening_player.h -- a player who only hears the game: the plan is a walkthrough in words, and
// every key is chosen from what the game said since the last one, never from the screen or its state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/harness.h"

// What the words of a step or turn say of the party's place: "Osten. vorn frei, links Wand,
// rechts ein Tor" (F6 adds what lies behind and how far the way runs).
struct HeardPlace {
  std::string facing, ahead, left, right;
  bool known = false;
};
// The place in words, or one not known when the words are not a place's.
HeardPlace heardPlace(const std::string& words);

class ListeningPlayer {
 public:
  // The legs of the plan, played in order. Wherever the game says "weiter mit einer Taste" the
  // player presses Space before anything else.

  // Enter once a dialog said which button Enter takes.
  ListeningPlayer& answerDialog();
  // F6: where the party stands, said afresh.
  ListeningPlayer& listen();
  // Steps forward while the way ahead is said to be free, at least one, until something said
  // since the leg began holds the words ("vorn ein Tor", "klimpern").
  ListeningPlayer& walkUntil(const std::string& words);
  // That many steps forward, each onto a square said to be free.
  ListeningPlayer& forward(int steps);
  // Turns the shorter way until the place's words name the facing ("Süden").
  ListeningPlayer& face(const std::string& facing);
  // A quarter turn to the one side said to be free.
  ListeningPlayer& turnToTheOpenSide();
  // Along a winding way: forward while the way ahead is free, else a turn to the one free side,
  // until something said holds the words.
  ListeningPlayer& follow(const std::string& words);
  // Tab (or Shift+Tab from the end) until the focused control's words begin with `control` and
  // end with `holding`, then Enter on it.
  ListeningPlayer& press(const std::string& control, const std::string& holding = {});
  ListeningPlayer& pressFromTheEnd(const std::string& control);
  // Waits until something said holds the words.
  ListeningPlayer& await(const std::string& words);
  // The key once something said holds the words.
  ListeningPlayer& keyAfter(const std::string& words, uint8_t code);

  // The harness's question for the next events (HarnessSetup::player).
  std::vector<ScriptEvent> next();

  bool finished() const { return leg == legs.size(); }
  // Why the player stopped before its plan's end, and the leg it was on; empty while it did not.
  std::string failure;
  std::vector<ScriptEvent> sent;  // every event the player sent, in order
  // What was heard and pressed, a line each in order ("> Tab" for a key), as a record of the game.
  std::vector<std::string> transcript;

 private:
  enum class Kind { AnswerDialog, Listen, WalkUntil, Forward, Face, TurnToOpenSide, Follow, Press, Await, KeyAfter };
  struct Leg {
    Kind kind;
    std::string words, holding;
    int count = 0;
    bool back = false;
    uint8_t code = 0;
  };
  ListeningPlayer& add(Leg l);
  // One leg's next events; done is set when it is over.
  std::vector<ScriptEvent> play(const Leg& l, bool& done);
  std::vector<ScriptEvent> send(ScriptEvent e, bool expectPlace);
  void note(const ScriptEvent& e);
  std::vector<ScriptEvent> move(uint8_t scan);
  std::vector<ScriptEvent> giveUp(const std::string& why);
  bool heardSinceKey(const std::string& words) const;
  void hear();

  std::vector<Leg> legs;
  std::size_t leg = 0;
  // What was said since the last key of the plan (a key for "weiter mit einer Taste" is none),
  // and the keys the leg under way sent.
  std::vector<std::string> saidSinceKey;
  int keysInLeg = 0;
  int waited = 0;  // calls since the last key
  // Where the party stands, as last said; and whether a move still waits for those words.
  HeardPlace place;
  bool awaitingPlace = false;
  bool awaitingReply = false;  // a key that makes the game say something (Tab) waits for it
  std::string newest;          // the last thing said
  bool keyWanted = false;      // "weiter mit einer Taste" was said and not answered yet
  std::size_t read = 0;        // the utterances heard so far
};
