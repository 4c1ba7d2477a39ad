// textline_reader_fuzz.cpp -- any bytes as a text file: the reader must give exactly the lines of
// the line rules, each at most 255 characters, and reach the end.
#include <cstdlib>

#include "fuzz_game_dir.h"
#include "line_rules.h"
#include "platform/files/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  prepareFuzzRun("F.TXT", data, size);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  RunResult r = harnessRun([&] {
    TextFile file;
    if (!textOpenRead(file, gameDir() + "PIC\\F.TXT")) std::abort();
    // At least one line, as every reader of the game takes one before it asks for the end.
    do {
      lines.push_back(textReadLine(file));
      if (lines.size() > size + 1) std::abort();  // more lines than bytes: the end was missed
    } while (!textEof(file));
    if (!textReadLine(file).empty()) std::abort();  // past the end a line is empty
    textClose(file);
  });
  if (r.ended) std::abort();
  if (lines != modelLines(bytes)) std::abort();
  for (const std::string& line : lines)
    if (line.size() > 255 || line.find('\r') != std::string::npos) std::abort();
  return 0;
}
