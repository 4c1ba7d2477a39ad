// name_probe.cpp -- the game as it ships, which on its way out also prints the first character's
// name as code page 437 codes: lets a window test see what typing into the real window made of it,
// in either language (--lang).
#include <cstdio>
#include <cstdlib>

#include "party/party.h"
#include "shell/commandline.h"
#include "shell/game.h"

namespace {

void printFirstName() {
  std::printf("name:");
  for (char c : character(1).name) std::printf(" %u", static_cast<unsigned>(static_cast<unsigned char>(c)));
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int code = startFromCommandLine(argc, argv, stdout, stderr);
  if (code >= 0) return code;
  std::atexit(printFirstName);
  runGame();
  return 0;
}
