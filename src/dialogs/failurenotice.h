// failurenotice.h -- a notice of something the host refused: the game's sentence and the cause in the player's words.
#pragma once

#include <string>

#include "platform/files/failurekind.h"

// The cause of a refusal of this kind in the player's language ("Datei nicht gefunden");
// empty for None.
std::string failureWords(FailureKind kind);
// A notice with an OK: the game's sentence, under it the cause in the player's words, then the
// line that follows, if any. No host path and no words of the system: those are for standard
// error, which the caller writes.
void failureNotice(const std::string& title, const std::string& sentence, FailureKind kind,
                   const std::string& after = {});
