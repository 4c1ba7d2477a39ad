// spokenparty.h -- the party in words: each character's name and health, and the carried item.
#pragma once

// F4: "Tisi, Gesundheit 84 von 100. ... Am Mauszeiger: Kurzschwert."
void sayTheParty();
