// routes.h -- the legs of the way through the shipped map, shared by the play-throughs in every language.
#pragma once

#include "play_script.h"

// The legs of the way out. Each names where it ends: row, column, facing.
inline const char* const ToIronGate = "FFRF";                      // 9,7 O: the iron gate ahead
inline const char* const PastTheCorpses = "FFFFFF";                // 9,13 O, the corpses told on 9,11
inline const char* const IntoTheTrap = "RFFRFFFFF";                // 11,8 W: the trap
inline const char* const ToTheSpell = "FR";                        // 11,7 N, in the broken wall
inline const char* const BackToTheCorridor = "RFFFFFFLFFR";        // 9,13 O
inline const char* const AlongTheCorridor = "FFFFF";               // 9,18 O
inline const char* const DownToTheStones = "RFFLFFFF";             // 11,22 O: the first stone, the second behind it
inline const char* const BackFromTheStones = "RRFFFFFLF";          // 12,18 S: the boulder, from 11,23 O
inline const char* const DownToTheBoulder = "RFFF";                // 12,18 S: the boulder, from 9,18 O
inline const char* const ThroughTheForest = "FFFFLFFFRFFFRFLFFF";  // 22,20 S: the jingling
inline const char* const ToTheStoneHeap = "FFFRFL";                // 25,19 S
inline const char* const BackToTheLatticeGate = "LFLFFFFFFRFLFFFLFFFRFFFFFFFRFFFFF";  // 9,23 O
inline const char* const ToFreedom = "FFLFFRFFLFFRFFFFFFF";                           // 5,34: out

// The two information dialogs and the closing note, each closed with Enter.
inline PlayScript titles() {
  PlayScript s;
  s.enter(3);
  return s;
}

// From the start, the spell left where it lies: the iron gate picked, the corpses passed, the
// boulder searched, the daylight told behind it.
inline PlayScript straightToTheBoulder() {
  PlayScript s;
  s.walk(ToIronGate)
      .pickLock()
      .pauses(2)
      .walk(PastTheCorpses)
      .walk(AlongTheCorridor)
      .walk(DownToTheBoulder)
      .search()
      .pauses(1);
  return s;
}

// From the view of all characters closed on the spell's square: back along the corridor, both
// stones and the boulder searched, the daylight told behind it.
inline PlayScript pastTheStones() {
  PlayScript s;
  s.walk(BackToTheCorridor)
      .walk(AlongTheCorridor)
      .walk(DownToTheStones)
      .search()
      .walk("F")
      .search()
      .walk(BackFromTheStones)
      .search()
      .pauses(1);
  return s;
}

// From behind the boulder: through the forest, the key from the stone heap, the lattice gate
// opened with it, and out; the victory screen waits.
inline PlayScript outThroughTheForest() {
  PlayScript s;
  s.walk(ThroughTheForest).walk(ToTheStoneHeap).search().walk(BackToTheLatticeGate).useKey().walk(ToFreedom);
  return s;
}
