// spokenplace.h -- where the party stands, in words: its facing and the squares around it.
// Only what the mini-map shows is said, nothing the player could not have seen.
#pragma once

// After a step or a turn: "Norden. vorn Wand, links frei, rechts ein Tor".
void sayWhereThePartyIs();
// A step against what stands in the way, beside its beep.
void sayBump();
// F6: the facing, all four sides and how far the way runs straight ahead.
void sayThePartysSurroundings();
