// gamefiles.cpp -- where the game's own files lie: the start directory and the folders under it.
#include "screen/gamefiles.h"

std::string gameDir{};

std::string picPath(const std::string& fileName) { return gameDir + "PIC\\" + fileName; }
std::string graphPath(const std::string& fileName) { return gameDir + "GRAPH\\" + fileName; }
std::string temporyPath(const std::string& fileName) { return gameDir + "TEMPORY\\" + fileName; }
