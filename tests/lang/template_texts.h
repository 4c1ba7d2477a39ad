// template_texts.h -- the texts of po/tarvosk.pot, in code page 437 as the game holds them.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> templateTexts();
