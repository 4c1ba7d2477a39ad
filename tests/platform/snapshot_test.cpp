// snapshot_test.cpp -- the harness's PNG snapshots: a whole picture, or an error when the disk is full.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/video/graphics.h"
#include "platform_fixture.h"

namespace {

using SnapshotTest = PlatformTest;

// Plain colours compress to a few hundred bytes; noise does not.
void paintScreen(bool noisy) {
  // Colour components of the DAC have six bits, hence the mask of 63. The factors 7 and 13 make
  // the three channels run differently.
  for (int c = 0; c < 256; ++c)
    writeDacRegister(static_cast<uint8_t>(c), static_cast<uint8_t>(c & 63), static_cast<uint8_t>((c * 7) & 63),
                     static_cast<uint8_t>((c * 13) & 63));
  // The fixed seed gives the same noise in every run.
  uint32_t r = 1;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      r = r * 1103515245u + 12345u;
      // Bits 16 to 23 are used because the low bits of such a generator repeat after a few steps.
      putPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), noisy ? static_cast<uint8_t>(r >> 16) : 7);
    }
}

// The inner casts prevent sign extension: 640 ends in the byte 0x80, which as a signed char would
// turn the result into a huge number.
uint32_t bigEndian(const std::string& s, std::size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8 | static_cast<uint8_t>(s[at + 3]);
}

TEST_F(SnapshotTest, WholePictureIsWrittenAndAFullDiskIsAnError) {
  for (bool noisy : {false, true}) {
    SCOPED_TRACE(noisy ? "noise" : "one colour");
    paintScreen(noisy);
    std::filesystem::path png = dir->path / "snapshot.png";
    harnessWritePng(png.string());
    std::ifstream in(png, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, with the width at 16 and the
    // height at 20.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(bigEndian(bytes, 16), static_cast<uint32_t>(ScreenWidth));
    EXPECT_EQ(bigEndian(bytes, 20), static_cast<uint32_t>(ScreenHeight));
    EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND");

    if (!std::filesystem::exists("/dev/full")) continue;
    // A small file may fail only when its buffer is flushed, a large one during writing; both must
    // throw.
    EXPECT_THROW(harnessWritePng("/dev/full"), std::runtime_error);
  }
}

}  // namespace
