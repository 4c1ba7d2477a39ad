// pof_reader_fuzz.cpp -- any bytes as a POF picture, drawn at places around the screen's edges.
#include "fuzz_game_dir.h"
#include "screen/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  prepareFuzzRun("F.POF", data, size);
  harnessRun([] {
    drawPofPicture(0, 0, "F", PictureNormal);
    drawPofPicture(630, 470, "F", PictureNormal);
    drawPofPicture(-20, -5, "F", PictureNormal);
  });
  return 0;
}
