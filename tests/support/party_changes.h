// party_changes.h -- a character changed for a test's fixture: the party set whole, as a load sets it.
#pragma once

#include <cstddef>

#include "party/party.h"

template <typename Change>
void changeCharacter(int number, Change change) {
  PartyMembers members = partyMembers();
  change(members[static_cast<std::size_t>(number - 1)]);
  restoreParty(members);
}
