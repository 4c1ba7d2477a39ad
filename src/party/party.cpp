// party.cpp -- pending.
#include "party/party.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

Party party{};
void initParty() {}
