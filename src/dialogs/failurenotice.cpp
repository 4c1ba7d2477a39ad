// failurenotice.cpp -- a notice of something the host refused: the game's sentence and the cause in the player's words.
#include "dialogs/failurenotice.h"

#include "dialogs/messagedialog.h"
#include "lang/translate.h"

std::string failureWords(FailureKind kind) {
  switch (kind) {
    case FailureKind::None:
      break;
    case FailureKind::NotFound:
      return tr("Datei nicht gefunden");
    case FailureKind::NoSpace:
      return tr("Kein Platz mehr auf dem Datenträger");
    case FailureKind::NoPermission:
      return tr("Keine Berechtigung");
    case FailureKind::ReadOnly:
      return tr("Schreibgeschützt");
    case FailureKind::NameTooLong:
      return tr("Name oder Pfad zu lang");
    case FailureKind::TooLarge:
      return tr("Datei zu groß");
    case FailureKind::BadContents:
      return tr("Datei beschädigt");
    case FailureKind::NotAFile:
      return tr("Keine gewöhnliche Datei");
    case FailureKind::NotAFolder:
      return tr("Kein Ordner, sondern eine Datei");
    case FailureKind::DiskError:
      return tr("Lese- oder Schreibfehler");
    case FailureKind::Other:
      return tr("Vom System verweigert");
  }
  // Reached by None through its break and by a value that matches no case, as the switch has no
  // default; failureNotice takes the empty string as no cause to show.
  return {};
}

// The box takes two texts and sentence fills the first, so the cause and after have to share the
// second.
void failureNotice(const std::string& title, const std::string& sentence, FailureKind kind, const std::string& after) {
  std::string below = failureWords(kind);
  // The carriage return goes in only between two texts: NotFound with "X" gives the cause, "\r"
  // and "X", while None gives "X" alone, without an empty line above it.
  if (!after.empty()) below += (below.empty() ? "" : "\r") + after;
  messageDialog(title, sentence, below, DialogOk);
}
