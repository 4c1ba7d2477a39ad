// startparty.h -- a new game's party, rolled and shown.
#pragma once

// A new game's party: names and codes, then the rolled values and hand items, the panels drawn.
void initParty();
