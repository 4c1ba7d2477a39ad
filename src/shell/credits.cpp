// credits.cpp -- the game's name, credit and copyright, as the information dialogs and the greeting show them.
#include "shell/credits.h"

#include "lang/translate.h"

namespace {

const std::string GameName = "tarvosk";
const std::string CreditLine = trKey("a role-playing game by the tarvosk developers");
const std::string GermanCreditLine = trKey("- ein Rollenspiel der tarvosk-Entwickler -");
const std::string CopyrightLine = trKey("Copyright (c) 2026 the tarvosk developers");
const std::string RightsLine = trKey("All rights reserved.");

}  // namespace

std::string infoText1() { return GameName + "\r" + trText(CreditLine) + "\r"; }
std::string infoText2() { return trText(CopyrightLine) + "\r" + trText(RightsLine); }

std::string germanCreditLine() { return trText(GermanCreditLine); }
std::string copyrightLine() { return trText(CopyrightLine); }
std::string rightsLine() { return trText(RightsLine); }
