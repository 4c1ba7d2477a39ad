// window_test_main.cpp -- runs the window backend's tests without any display or audio device.
#include <SDL.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The software renderer on a surface needs no video driver; keep SDL from looking for one.
  SDL_SetMainReady();
  return RUN_ALL_TESTS();
}
