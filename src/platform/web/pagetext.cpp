// pagetext.cpp -- the text screen's lines as UTF-8 text for the end page.
#include "platform/web/pagetext.h"

#include "platform/core/textscreen.h"
#include "platform/files/cp437.h"

std::string textScreenPageText() {
  std::string all, blankRun;
  for (int row = 0; row < TextRows; ++row) {
    std::string line = textScreenRow(row);
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) {
      blankRun += '\n';
      continue;
    }
    all += blankRun + cp437::toUtf8(line) + '\n';
    blankRun.clear();
  }
  return all;
}
