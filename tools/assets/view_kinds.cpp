// view_kinds.cpp -- the list of special square kinds, each with its shader.
#include "view_kinds.h"

#include "view_kinds_gates.h"
#include "view_kinds_outside.h"
#include "view_kinds_things.h"
#include "view_kinds_walls.h"

// Builds the table of kinds once, on the first call, and hands out the same list afterwards. The
// face writer runs each shader over every face place and puts the code into its file names, so
// codes must stay distinct.
const std::vector<ViewKind>& viewKinds() {
  static const std::vector<ViewKind> kinds = {
      {"EIS", "iron gate", ironGate},
      {"GIT", "lattice gate, the woods beyond", latticeGateToTheWoods},
      {"GID", "lattice gate, the corridor beyond", latticeGateToTheDark},
      {"STE", "round stone", roundStone},
      {"FEL", "boulder", boulder},
      {"KIS", "small chest in its niche", smallChest},
      {"MAL", "painted wall", paintedWall},
      {"GER", "rubble and bare rock", rubble},
      {"WAL", "forest", forest},
      {"WAS", "water", water},
  };
  return kinds;
}
