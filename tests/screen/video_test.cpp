// video_test.cpp -- the palette file's fields, its failure, and the speaker's wait.
#include "screen/video.h"
#include "screen/exitcodes.h"

#include "platform/files/cp437.h"
#include "screen_fixture.h"

namespace {

using VideoTest = ScreenTest;

struct PaletteCase {
  const char* line;
  uint8_t red, green, blue;
};

TEST_F(VideoTest, PaletteLinesAreGreenBlueRedWithTheirNumberRules) {
  const PaletteCase cases[] = {
      {"63 00 00", 0, 63, 0},          // the first field is green
      {"00 63 00", 0, 0, 63},          // the second blue
      {"00 00 63", 63, 0, 0},          // the third red
      {"99 00 00", 0, 63, 0},          // above 63 is clamped
      {"-5 10 20", 20, 0, 10},         // below 0 gives 0
      {" 9 00 00", 0, 9, 0},           // a leading blank is allowed
      {"9 x12x34", 34, 0, 12},         // a digit followed by a blank is no number
      {"  |  |  ", 0, 0, 0},           // two blanks read as 0
      {"+7|-0|07", 7, 7, 0},           // signs and leading zeros
      {"1-|x5|5x", 0, 0, 0},           // neither is a number
      {"12/34/56/63/63", 56, 12, 34},  // the separators are not read, nor anything after the eighth
      {"- 7 - 7 ", 0, 0, 0},           // a sign must be followed by a digit
  };
  std::string file;
  for (int index = 0; index < 256; ++index) {
    if (index < static_cast<int>(std::size(cases)))
      file += std::string(cases[index].line) + "\r\n";
    else
      file += index == 255 ? "01 02 03\r\n" : "00 00 00\r\n";
  }
  file += "63 63 63\r\n40 40 40\r\n";  // lines after the 256th do not exist for the palette
  writeFile("GRAPH/PALETTE.POF", file);
  RunResult r = run([] { loadPalette(); });
  ASSERT_FALSE(r.ended) << r.console;
  const DacColour* dac = dacRegisters();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(dac[k].red, cases[k].red) << cases[k].line;
    EXPECT_EQ(dac[k].green, cases[k].green) << cases[k].line;
    EXPECT_EQ(dac[k].blue, cases[k].blue) << cases[k].line;
  }
  EXPECT_EQ(dac[255].red, 3);
  EXPECT_EQ(dac[255].green, 1);
  EXPECT_EQ(dac[255].blue, 2);
}

TEST_F(VideoTest, ShortPaletteFilesLeaveTheMissingFieldsAtZero) {
  // Fewer than 256 lines and lines shorter than eight characters still give every
  // register a value: what is missing reads as 0.
  writeFile("GRAPH/PALETTE.POF",
            "10 20\r\n5\r\n\x1A"
            "63 63 63\r\n");
  run([] {
    for (int index = 0; index < 256; ++index) writeDacRegister(static_cast<uint8_t>(index), 9, 9, 9);
  });
  RunResult r = run([] { loadPalette(); });
  ASSERT_FALSE(r.ended) << r.console;
  const DacColour* dac = dacRegisters();
  EXPECT_EQ(dac[0].green, 10);
  EXPECT_EQ(dac[0].blue, 20);
  EXPECT_EQ(dac[0].red, 0);
  EXPECT_EQ(dac[1].green, 5);  // a field of one character
  for (int index = 2; index < 256; ++index) {
    EXPECT_EQ(dac[index].red + dac[index].green + dac[index].blue, 0) << index;
  }
}

TEST_F(VideoTest, PaletteThatCannotBeOpenedEndsTheGameInTextMode) {
  for (bool asDirectory : {false, true}) {
    start({});
    std::filesystem::remove_all(dir / "GRAPH" / "PALETTE.POF");
    if (asDirectory) std::filesystem::create_directories(dir / "GRAPH" / "PALETTE.POF");
    RunResult r = run([] { loadPalette(); });
    EXPECT_TRUE(r.ended) << asDirectory;
    EXPECT_EQ(r.exitCode, ExitNoPalette) << asDirectory;
    EXPECT_FALSE(harnessGraphicsOpen()) << asDirectory;
    EXPECT_EQ(r.console, "Die Grafikpalette PALETTE.POF im Verz. GRAPH konnte nicht geladen werden.\a\n"_cp)
        << asDirectory;
  }
}

TEST_F(VideoTest, BiosWaitLetsExactlyItsTimePassAndTonesLastAsLong) {
  uint32_t afterZero = 0;
  uint32_t afterEighty = 0;
  uint32_t begin = 0;
  RunResult r = run([&] {
    begin = harnessClock();
    biosWait(0);
    afterZero = harnessClock();
    biosWait(80);
    afterEighty = harnessClock();
    playTone(440, 25);
  });
  EXPECT_EQ(afterZero, begin);
  EXPECT_EQ(afterEighty, begin + 80);
  ASSERT_EQ(r.tones.size(), 1u);
  EXPECT_EQ(r.tones[0].frequency, 440u);
  EXPECT_EQ(r.tones[0].start, afterEighty);
  EXPECT_EQ(r.tones[0].duration, 25u);
}

}  // namespace
