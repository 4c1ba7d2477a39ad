// screen_fixture.h -- a small game directory with the graphics mode on, for the screen tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/harness.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "shell/game.h"
#include "support/game_dir.h"
#include "support/probes.h"

class ScreenTest : public ::testing::Test {
 protected:
  std::unique_ptr<TempGameDir> gameDirectory;
  std::filesystem::path dir;

  void SetUp() override {
    gameDirectory = std::make_unique<TempGameDir>("screen");
    dir = gameDirectory->path;
    // A plain 3 x 3 cursor of colour 15.
    writeFile("PIC/000.POF", pofRows({"\x0F\x0F\x0F", "\x0F\x0F\x0F", "\x0F\x0F\x0F"}));
    start({});
  }

  void TearDown() override { gameDirectory.reset(); }

  // Resets the platform with this script and switches the graphics mode on.
  void start(const std::vector<ScriptEvent>& script, uint32_t heapSize = 560000) {
    HarnessSetup setup;
    setup.heapSize = heapSize;
    setup.script = script;
    startInGraphicsMode(dir, setup);
  }

  RunResult run(const std::function<void()>& body) { return harnessRun(body); }

  void writeFile(const std::string& relative, const std::string& bytes) { gameDirectory->write(relative, bytes); }

  static std::string pofRows(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\r\n";
    return text;
  }

  // Polls until the scripted mouse has arrived there.
  static void pollUntilAt(int x, int y) {
    while (mouseState().mouseX != x || mouseState().mouseY != y) pollMouse();
  }

  static int countColour(int x1, int y1, int x2, int y2, uint8_t colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour;
    return n;
  }

  static void fillScreen(uint8_t colour) {
    setFill(colour);
    drawBar(0, 0, 639, 479);
  }
};
