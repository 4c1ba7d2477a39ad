// tis_reader_fuzz.cpp -- any bytes as a TIS block, read for rectangles of several sizes.
#include "fuzz_game_dir.h"
#include "screen/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  prepareFuzzRun("F.TIS", data, size);
  harnessRun([] {
    drawTisPicture({0, 0, 15, 15}, "F");
    drawTisPicture({101, 21, 539, 130}, "F");
    drawTisPicture({600, 470, 639, 479}, "F");
    drawTisPicture({0, 0, 3, 0}, "F");
  });
  return 0;
}
