// platform_fixture.h -- a fresh game directory and a reset platform for each platform test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/harness.h"
#include "support/game_dir.h"

class PlatformTest : public ::testing::Test {
 protected:
  std::unique_ptr<TempGameDir> dir;

  // The directory is named after the running test. The plain start gives tests without a script a
  // ready platform.
  void SetUp() override {
    dir = std::make_unique<TempGameDir>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    start({});
  }

  // May be called again within a test; the directory and its files stay, while script and settings
  // are replaced.
  void start(const std::vector<ScriptEvent>& script, uint32_t heapSize = 560000, bool display = true) {
    HarnessSetup setup = dir->setup(script);
    setup.heapSize = heapSize;
    setup.displayAvailable = display;
    setup.idleLimit = 1000;
    harnessStart(setup);
  }

  RunResult run(const std::function<void()>& body) { return harnessRun(body); }
};
