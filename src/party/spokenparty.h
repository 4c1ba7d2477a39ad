// spokenparty.h -- the party in words: each character's name, health and hands, and the carried item.
#pragma once

// F4: "Tisi, Gesundheit 84 von 100, rechte Hand Kurzschwert, linke Hand leer. ... Am Mauszeiger:
// Kurzschwert."
void sayTheParty();
