// pictures_test.cpp -- POF and TIS pictures: names, placement, transparency, edges and bad files.
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "screen/exitcodes.h"
#include "screen/pictures.h"
#include "screen/pof.h"

#include "platform/core/machine.h"
#include "platform/files/cp437.h"
#include "platform/machine/heap.h"
#include "screen/gamefiles.h"
#include "screen_fixture.h"

namespace {

using PictureTest = ScreenTest;

TEST(PictureFileName, DefaultExtensionOnlyWithoutOwnExtension) {
  struct Case {
    const char* name;
    const char* extension;
    const char* expected;
  } cases[] = {
      {"000", ".POF", "000.POF"}, {"title", ".TIS", "title.TIS"}, {"2L1R1.TI2", ".TIS", "2L1R1.TI2"},
      {".TI1", ".TIS", ".TI1"},   {"ab", ".TIS", "ab.TIS"},       {"a.b", ".POF", "a.b.POF"},
  };
  for (const Case& c : cases) EXPECT_EQ(pictureFileName(c.name, c.extension), c.expected) << c.name;
}

TEST_F(PictureTest, PofRowRunsOffTheRightEdge) {
  writeFile("PIC/row.POF", pofRows({std::string(10, '\x21')}));
  run([] {
    fillScreen(3);
    drawPofPicture(635, 100, "row", PictureNormal);
  });
  EXPECT_EQ(countColour(630, 100, 639, 100, 0x21), 5);
  EXPECT_EQ(pixel(634, 100), 3);
}

// A picture file that goes on far below the screen (here a terabyte hole after its rows, which
// the host gives as zeros without a line end) is read only down to the screen's last row.
TEST_F(PictureTest, PofIsReadNoFurtherThanTheScreensLastRow) {
  std::vector<std::string> rows(480, std::string(3, '\x21'));
  writeFile("PIC/long.POF", pofRows(rows));
  std::error_code error;
  std::filesystem::resize_file(dir / "PIC" / "long.POF", uint64_t{1} << 40, error);
  if (error) GTEST_SKIP() << "no sparse file of 1 TB here: " << error.message();
  run([] {
    placeMouse(600, 10);
    fillScreen(3);
    drawPofPicture(1, 1, "long", PictureNormal);
  });
  EXPECT_EQ(countColour(1, 1, 3, 479, 0x21), 3 * 479);
}

TEST_F(PictureTest, PofNeverSetsColumnZeroOrRowZeroButPaintsTheCorner) {
  writeFile("PIC/sq.POF", pofRows({"\x21\x21", "\x21\x21"}));
  run([] {
    placeMouse(600, 400);  // keep the cursor picture out of the corner
    fillScreen(3);
    setFill(7);
    drawPofPicture(0, 0, "sq", PictureNormal);
  });
  EXPECT_EQ(pixel(0, 0), 7);  // the fill colour, from the corner bar
  EXPECT_EQ(pixel(1, 0), 3);
  EXPECT_EQ(pixel(0, 1), 3);
  EXPECT_EQ(pixel(1, 1), 0x21);
}

TEST_F(PictureTest, TransparentPixelsKeepTheScreen) {
  writeFile("PIC/holes.POF", pofRows({"\xFE\x21\xFE", std::string(3, '\xFE')}));
  run([] {
    fillScreen(3);
    setFill(3);
    drawPofPicture(10, 10, "holes", PictureNormal);
    hideCursor();
  });
  EXPECT_EQ(countColour(0, 0, 639, 479, 3), 640 * 480 - 1);
  EXPECT_EQ(pixel(11, 10), 0x21);
}

TEST_F(PictureTest, PofLineRulesGiveDefinedPictures) {
  struct Case {
    const char* what;
    std::string file;
    int pixelsOfColour;  // colour 0x21 set in the rows 50..55 from x 100
  } cases[] = {
      {"empty file", "", 0},
      {"code 26 ends the picture", "\x21\x21\x1A\x21\r\n\x21\x21\r\n", 2},
      {"a long line keeps 255 pixels", std::string(300, '\x21') + "\r\n", 255},
      {"a lone line feed is a pixel of colour 10", "\x21\n\x21\r\n", 2},
      {"a last line without line end", "\x21\r\n\x21", 2},
  };
  for (const Case& c : cases) {
    writeFile("PIC/case.POF", c.file);
    RunResult r = run([] {
      fillScreen(3);
      drawPofPicture(100, 50, "case", PictureNormal);
    });
    EXPECT_FALSE(r.ended) << c.what;
    EXPECT_EQ(countColour(100, 50, 639, 55, 0x21), c.pixelsOfColour) << c.what;
  }
}

TEST_F(PictureTest, MissingPictureEndsTheGameWithItsMessage) {
  std::filesystem::create_directories(dir / "PIC" / "adir.POF");
  std::filesystem::create_directories(dir / "PIC" / "tdir.TIS");
  // The message names the picture as the game always did; standard error names the file that
  // was really tried (a name with its own extension gets no second one) and why it failed.
  struct Case {
    const char* name;
    bool pof;
    const char* tail;
    const char* cause;  // after the picture directory's host path
  } cases[] = {
      {"nope", true, "PIC\\nope.POF nicht gefunden.\a\n", "/NOPE.POF: No such file or directory"},
      {"x.TI1", true, "PIC\\x.TI1.POF nicht gefunden.\a\n", "/X.TI1: No such file or directory"},
      {"adir", true, "PIC\\adir.POF nicht gefunden.\a\n", "/adir.POF: it is a directory, not a regular file"},
      {"gone", false, "PIC\\gone.TIS nicht gefunden.\a\n", "/GONE.TIS: No such file or directory"},
      {"tdir", false, "PIC\\tdir.TIS nicht gefunden.\a\n", "/tdir.TIS: it is a directory, not a regular file"},
      {"y.TI2", false, "PIC\\y.TI2.TIS nicht gefunden.\a\n", "/Y.TI2: No such file or directory"},
  };
  for (const Case& c : cases) {
    start({});
    std::string name = c.name;
    bool pof = c.pof;
    RunResult r = run([&] {
      if (pof)
        drawPofPicture(10, 10, name, PictureNormal);
      else
        drawTisPicture({10, 10, 20, 20}, name);
    });
    EXPECT_TRUE(r.ended) << c.name;
    EXPECT_EQ(r.exitCode, ExitPictureMissing) << c.name;
    EXPECT_FALSE(harnessGraphicsOpen()) << c.name;
    EXPECT_EQ(r.console, "Grafikdatei "_cp + gameDir() + c.tail) << c.name;
    EXPECT_EQ(r.problems, "tarvosk: cannot open " + (dir / "PIC").string() + c.cause + "\n") << c.name;
  }
}

TEST_F(PictureTest, TisBlockIsDrawnByItsHeaderAndCutAtTheEdges) {
  writeFile("PIC/wide.TIS", tisBlock(640, 2, 0x22));
  writeFile("PIC/box.TIS", tisBlock(4, 4, 0x23));
  run([] {
    fillScreen(3);
    drawTisPicture({1, 10, 640, 11}, "wide");     // its right edge passes 639: nothing
    drawTisPicture({0, 20, 639, 21}, "wide");     // fits exactly
    drawTisPicture({100, 478, 103, 481}, "box");  // rows below 479 are cut
    drawTisPicture({200, 100, 230, 130}, "box");  // a larger read: the header decides the size
  });
  EXPECT_EQ(countColour(0, 10, 639, 11, 0x22), 0);
  EXPECT_EQ(countColour(0, 20, 639, 21, 0x22), 1280);
  EXPECT_EQ(countColour(100, 478, 103, 479, 0x23), 8);
  EXPECT_EQ(countColour(200, 100, 230, 130, 0x23), 16);
}

// A face drawn over the view keeps the screen under each of its transparent pixels and under
// nothing else, wherever they fall in a row and in any number side by side.
TEST_F(PictureTest, MaskedTisKeepsTheScreenUnderEveryTransparentPixel) {
  struct Case {
    const char* what;
    int width, height;
    std::function<bool(int)> transparent;  // by the pixel's place in the block
  };
  const Case cases[] = {
      {"none", 19, 3, [](int) { return false; }},
      {"all", 19, 3, [](int) { return true; }},
      {"every other", 17, 5, [](int k) { return k % 2 == 0; }},
      {"scattered", 23, 7, [](int k) { return (k * k + 3 * k) % 7 < 3; }},
      {"runs of nine", 41, 4, [](int k) { return k / 9 % 2 == 1; }},
      {"only the last", 9, 1, [](int k) { return k == 8; }},
      {"one pixel", 1, 1, [](int) { return false; }},
  };
  // Away from the cursor, whose hiding would put back what lay under it before.
  constexpr int16_t Left = 301, Top = 203;
  int named = 0;
  for (const Case& c : cases) {
    // A file of its own each: two writes within the clock's tick would look like one to the cache.
    const std::string name = "face" + std::to_string(named++);
    std::string block = tisBlock(c.width, c.height, 0);
    for (int k = 0; k < c.width * c.height; ++k)
      block[static_cast<size_t>(4 + k)] = static_cast<char>(c.transparent(k) ? TransparentColour : 0x40 + (k * 5) % 90);
    writeFile("PIC/" + name + ".TIS", block);
    auto under = [](int x, int y) { return static_cast<uint8_t>(1 + (x * 3 + y * 7) % 50); };
    RunResult r = run([&] {
      for (int y = Top; y < Top + 20; ++y)
        for (int x = Left; x < Left + 60; ++x) putPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), under(x, y));
      drawMaskedTisPicture(Left, Top, name);
    });
    ASSERT_FALSE(r.ended) << c.what << ": " << r.console;
    for (int k = 0; k < c.width * c.height; ++k) {
      const int x = Left + k % c.width, y = Top + k / c.width;
      const uint8_t expected = c.transparent(k) ? under(x, y) : static_cast<uint8_t>(0x40 + (k * 5) % 90);
      ASSERT_EQ(screenPixels()[y * ScreenWidth + x], expected) << c.what << " at " << x << "," << y;
    }
    EXPECT_EQ(screenPixels()[Top * ScreenWidth + Left + c.width], under(Left + c.width, Top)) << c.what;
  }
}

TEST_F(PictureTest, BrokenTisFilesDrawOnlyWhatTheyHold) {
  std::string shortFile = tisBlock(4, 4, 0x23).substr(0, 4 + 8);  // two of four rows
  std::string lying = tisBlock(2, 2, 0x23);
  lying[0] = static_cast<char>(0xFF);  // claims 256 x 2 pixels
  lying[1] = 0;
  writeFile("PIC/short.TIS", shortFile);
  writeFile("PIC/lying.TIS", lying);
  RunResult r = run([] {
    fillScreen(3);
    drawTisPicture({10, 10, 13, 13}, "short");
    drawTisPicture({10, 100, 11, 101}, "lying");
  });
  EXPECT_FALSE(r.ended);
  EXPECT_EQ(countColour(10, 10, 13, 11, 0x23), 8);
  EXPECT_EQ(countColour(10, 12, 13, 13, 0), 8);  // the unread rest of the block is black
  EXPECT_LE(countColour(0, 100, 639, 101, 0x23), 4);
}

TEST_F(PictureTest, DrawingLeavesTheHeapAsItWas) {
  writeFile("PIC/box.TIS", tisBlock(4, 4, 0x23));
  writeFile("PIC/dot.POF", pofRows({"\x21"}));
  int32_t before = 0;
  int32_t after = 0;
  run([&] {
    showCursor();
    before = heapTotalFree();
    drawTisPicture({10, 10, 13, 13}, "box");
    drawPofPicture(50, 50, "dot", PictureNormal);
    after = heapTotalFree();
  });
  EXPECT_EQ(before, after);
}

TEST_F(PictureTest, OrdinaryDrawingKeepsTheCursorsBackgroundTrueAndCursorDrawingLeavesItAlone) {
  writeFile("PIC/dot.POF", pofRows({"\x21\x21", "\x21\x21"}));
  struct Case {
    uint8_t mode;
    uint8_t underCursorAfterHide;  // what the hide puts back where the picture was drawn
  } cases[] = {
      {PictureNormal, 0x21},  // taken off before, saved again with the picture after
      {PictureCursor, 3},     // the background saved before the picture comes back over it
  };
  for (const Case& c : cases) {
    start({moveMouse(200, 200, 1)});
    uint8_t mode = c.mode;
    bool savedAfterDraw = false;
    uint8_t cursorPixelAfterDraw = 0;
    run([&] {
      fillScreen(3);
      pollUntilAt(200, 200);
      drawPofPicture(205, 205, "dot", mode);
      savedAfterDraw = cursorShown();
      cursorPixelAfterDraw = pixel(201, 201);
      hideCursor();
    });
    EXPECT_TRUE(savedAfterDraw) << int(c.mode);
    EXPECT_EQ(cursorPixelAfterDraw, 15) << int(c.mode);  // the cursor is on the screen
    EXPECT_EQ(pixel(201, 201), 3) << int(c.mode);
    EXPECT_EQ(pixel(205, 205), c.underCursorAfterHide) << int(c.mode);
  }
}

TEST_F(PictureTest, EveryDrawReadsItsFileAgain) {
  run([] { placeMouse(600, 400); });
  // The same names with other colours in them the second time.
  const struct { uint8_t pof, tis; } draws[] = {{0x21, 0x23}, {0x22, 0x24}};
  for (const auto& d : draws) {
    writeFile("PIC/dot.POF", pofRows({std::string(1, static_cast<char>(d.pof))}));
    writeFile("PIC/box.TIS", tisBlock(2, 2, d.tis));
    run([] {
      drawPofPicture(10, 10, "dot", PictureNormal);
      drawTisPicture({20, 20, 21, 21}, "box");
    });
    EXPECT_EQ(pixel(10, 10), d.pof);
    EXPECT_EQ(pixel(20, 20), d.tis);
  }
}

// Files a player can replace: whatever they hold, the draw ends normally, reads no more
// than the caller's rectangle sizes, and gives its buffer back.
TEST_F(PictureTest, DamagedTisFilesGiveDefinedPictures) {
  auto header = [](int widthLess1, int heightLess1) {
    return std::string{static_cast<char>(widthLess1 & 0xFF), static_cast<char>(widthLess1 >> 8),
                       static_cast<char>(heightLess1 & 0xFF), static_cast<char>(heightLess1 >> 8)};
  };
  struct Case {
    const char* what;
    std::string file;
    int x1, y1, x2, y2;
    int ofColour23;  // pixels of colour 0x23 in the area (5,5)-(300,300) afterwards
    int ofColour24;  // pixels of colour 0x24 there
    int ofColour0;   // pixels of colour 0 there
  } cases[] = {
      {"an empty file: a header of zeros, one pixel", "", 10, 10, 13, 13, 0, 0, 1},
      {"three bytes: the rest of the header is zero", std::string("\x03\x00\x03", 3), 10, 10, 13, 13, 0, 0, 16},
      {"only the header", header(3, 3), 10, 10, 13, 13, 0, 0, 16},
      {"more rows than the read holds", header(3, 7) + std::string(16, '\x23') + std::string(16, '\x24'), 10, 10, 13,
       13, 16, 2, 0},
      {"a header far taller than the block", header(3, 0xFFFF) + std::string(16, '\x23'), 10, 10, 13, 13, 16, 0, 2},
      {"a header wider than the screen", header(0xFFFF, 3) + std::string(16, '\x23'), 10, 10, 13, 13, 0, 0, 0},
      {"a rectangle above the size limit", tisBlock(4, 4, 0x23), 0, 0, 639, 479, 0, 0, 0},
      {"a rectangle with its corners swapped", tisBlock(4, 4, 0x23), 13, 13, 10, 10, 0, 0, 0},
      {"a file longer than the read", tisBlock(4, 4, 0x23) + std::string(500, '\x24'), 10, 10, 13, 13, 16, 0, 0},
  };
  for (const Case& c : cases) {
    writeFile("PIC/bad.TIS", c.file);
    int32_t freeBefore = 0;
    int32_t freeAfter = 0;
    RunResult r = run([&] {
      placeMouse(600, 400);  // the cursor stays out of the counted area
      fillScreen(3);
      freeBefore = heapTotalFree();
      drawTisPicture(rectOf(c.x1, c.y1, c.x2, c.y2), "bad");
      hideCursor();
      freeAfter = heapTotalFree();
    });
    EXPECT_FALSE(r.ended) << c.what << ": " << r.errorText;
    EXPECT_EQ(freeAfter, freeBefore) << c.what;
    EXPECT_EQ(countColour(5, 5, 300, 300, 0x23), c.ofColour23) << c.what;
    EXPECT_EQ(countColour(5, 5, 300, 300, 0x24), c.ofColour24) << c.what;
    EXPECT_EQ(countColour(5, 5, 300, 300, 0), c.ofColour0) << c.what;
  }
}

}  // namespace

namespace {

// What was opened for writing and what for reading in a folder while body ran.
struct Closes {
  int written = 0, read = 0;
};
Closes closesIn(const std::filesystem::path& folder, const std::function<void()>& body) {
  Closes closes;
  int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
    ADD_FAILURE() << "no watch on " << folder;
    return closes;
  }
  body();
  alignas(inotify_event) char events[4096];
  for (ssize_t n; (n = read(watch, events, sizeof events)) > 0;) {
    for (ssize_t at = 0; at < n;) {
      auto* e = reinterpret_cast<const inotify_event*>(events + at);
      if (e->mask & IN_CLOSE_WRITE) ++closes.written;
      if (e->mask & IN_CLOSE_NOWRITE) ++closes.read;
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  }
  close(watch);
  return closes;
}

// A picture the player may write to is still only read: a crash or a fault of the game cannot
// harm the files it draws from.
TEST_F(PictureTest, PicturesAreOpenedForReadingOnly) {
  writeFile("PIC/sq.POF", pofRows({"\x21\x21"}));
  writeFile("PIC/blk.TIS", tisBlock(4, 4, 0x22));
  writeFile("PIC/msk.TIS", tisBlock(4, 4, 0x23));
  Closes closes = closesIn(dir / "PIC", [&] {
    run([] {
      drawPofPicture(10, 10, "sq", PictureNormal);
      drawTisPicture({20, 20, 23, 23}, "blk");
      drawMaskedTisPicture(30, 30, "msk");
    });
  });
  EXPECT_EQ(closes.written, 0);
  EXPECT_GE(closes.read, 3);
}

// A picture read in many blocks serves a quit request between them, as a text file's refill does.
TEST_F(PictureTest, AQuitRequestEndsALongPictureReadBetweenBlocks) {
  writeFile("PIC/big.TIS", tisBlock(640, 480, 0x21));
  RunResult r = run([] {
    fillScreen(3);
    requestQuit();
    drawTisPicture({0, 0, 639, 479}, "big");
  });
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_LT(countColour(0, 0, 639, 479, 0x21), 640 * 480) << "the picture was not drawn to its end";
}

}  // namespace
