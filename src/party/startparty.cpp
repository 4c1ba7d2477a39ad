// startparty.cpp -- a new game's party, rolled and shown.
#include "party/startparty.h"

#include "party/panels.h"
#include "party/party.h"

// The panels show no backpack cell, so they look the same before and after the lamp is put
// there; the party itself knows nothing of its panels.
void initParty() {
  rollStartingParty();
  for (int n = 1; n <= 6; ++n) drawCharacterPanel(n);
}
