// play_script.h -- a game as the player plays it: arrow keys, the keys the story waits for, clicks.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/harness.h"

class PlayScript {
 public:
  // F a step forward, B a step back, L and R a quarter turn: one arrow key each.
  PlayScript& walk(const std::string& moves);
  // One key for each "[Taste]" the story stops at.
  PlayScript& pauses(int count = 1);
  // Enter: closes a notice, ends the victory screen.
  PlayScript& enter(int count = 1);
  // The restart key: a new party on the start square.
  PlayScript& restart();
  // A left click, made once everything before it has been shown and sounded.
  PlayScript& click(int x, int y);
  PlayScript& then(const PlayScript& more);

  // The command bar, the door buttons and the panels, by what they are.
  PlayScript& search() { return click(510, 360); }
  PlayScript& pickLock() { return click(180, 377); }
  PlayScript& force() { return click(260, 377); }
  PlayScript& useKey() { return click(340, 377); }
  PlayScript& quit() { return click(60, 470); }
  // "Ja" of the quit question.
  PlayScript& yes() { return click(265, 259); }
  // The portrait of character n opens the view of all characters, and closes it again.
  PlayScript& portrait(int n);
  // Hand 1 or 2 on the side panel of character n.
  PlayScript& hand(int n, int which);
  // A backpack cell of character n while that view is open.
  PlayScript& backpack(int n, int row, int column);

  std::vector<ScriptEvent> events;
};

// What a play-through left behind: the run, the log as it stood, the map's working copy.
struct PlayOutcome {
  RunResult run;
  std::array<std::string, 6> log;
  std::string workCopy;
  std::string cursorItem;
  bool autosaveLeft = false;  // AUTOSAVE.SAV is in the save folder after the run
};

// Plays the script from the start of the program in a fresh copy of the game directory.
// A script that stops before the game's end leaves the game waiting: the run is cut off a
// moment later, and screen and log show that moment.
PlayOutcome play(const PlayScript& script);

// The same game kept half-way: `before` is played in one game directory and ended with the right
// button (the game keeps itself in AUTOSAVE.SAV), then a new start in a fresh game directory
// with --continue takes that save up and plays `after`. `save` gets the file in between.
PlayOutcome playResumed(const PlayScript& before, const PlayScript& after, std::string& save);

// The last n lines of the log the play-through left, oldest first.
std::vector<std::string> logTail(const PlayOutcome& o, std::size_t n);
// The moment is reached and the game waits there; it did not end or stop on its own, and the
// route never ran into a wall.
void expectWaiting(const PlayOutcome& o);

// The map square of row and column in the working copy ('\0' when the row is missing).
char mapSquare(const std::string& workCopy, int row, int column);

// Where the snapshots of the key moments go: the build's test-output folder.
std::string snapshotFile(const std::string& name);
