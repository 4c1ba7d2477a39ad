// gamefiles.cpp -- where the game's own files lie: the start directory and the folders under it.
#include "screen/gamefiles.h"

namespace {

std::string startDir{};

}  // namespace

const std::string& gameDir() { return startDir; }

void setGameDir(const std::string& dosPrefix) { startDir = dosPrefix; }

std::string picPath(const std::string& fileName) { return startDir + "PIC\\" + fileName; }
std::string graphPath(const std::string& fileName) { return startDir + "GRAPH\\" + fileName; }
std::string temporyPath(const std::string& fileName) { return startDir + "TEMPORY\\" + fileName; }
