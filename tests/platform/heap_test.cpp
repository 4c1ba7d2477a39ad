// heap_test.cpp -- first fit, merging of free neighbours, the figures, and misuse of the heap.
#include "platform/machine/heap.h"
#include "platform/machine/failure.h"
#include "platform/machine/machine.h"
#include "platform_fixture.h"

namespace {

using HeapTest = PlatformTest;

TEST_F(HeapTest, FirstFitReusesTheFirstHoleAndMergesNeighbours) {
  start({}, 1000);
  RunResult r = run([] {
    EXPECT_EQ(heapTotalFree(), 1000);
    uint8_t* a = heapTake(100);
    uint8_t* b = heapTake(100);
    uint8_t* c = heapTake(100);
    uint8_t* d = heapTake(100);
    EXPECT_EQ(b - a, 104);  // blocks come in units of 8 bytes
    heapGive(b, 100);
    heapGive(d, 100);
    EXPECT_EQ(heapTotalFree(), 1000 - 2 * 104);
    EXPECT_EQ(heapLargestFree(), 1000 - 3 * 104);  // d merged with the free rest
    EXPECT_EQ(heapTake(50), b);                    // the first hole that fits
    uint8_t* e = heapTake(60);                     // too big for what is left of b's hole
    EXPECT_EQ(e, c + 104);
    heapGive(a, 100);
    heapGive(b, 50);
    heapGive(e, 60);
    heapGive(c, 100);  // closes the gap between both sides
    EXPECT_EQ(heapTotalFree(), 1000);
    EXPECT_EQ(heapLargestFree(), 1000);
  });
  EXPECT_FALSE(r.ended) << r.errorText;
}

TEST_F(HeapTest, MisuseStopsTheProgramWithARunTimeError) {
  struct Case {
    const char* what;
    void (*body)();
    int code;
  } cases[] = {
      {"more than the largest block", [] { heapTake(1001); }, ErrorHeapOverflow},
      {"a size whose rounding would wrap", [] { heapTake(0xFFFFFFFFu); }, ErrorHeapOverflow},
      {"fragmented: enough in total, not in one piece",
       [] {
         uint8_t* a = heapTake(400);
         heapTake(200);
         heapGive(a, 400);
         heapTake(500);
       },
       ErrorHeapOverflow},
      {"given back twice",
       [] {
         uint8_t* a = heapTake(40);
         heapGive(a, 40);
         heapGive(a, 40);
       },
       ErrorInvalidPointer},
      {"given back with another size",
       [] {
         uint8_t* a = heapTake(40);
         heapGive(a, 80);
       },
       ErrorInvalidPointer},
      {"not a block of the heap",
       [] {
         uint8_t* a = heapTake(40);
         heapGive(a + 8, 32);
       },
       ErrorInvalidPointer},
  };
  for (const Case& c : cases) {
    start({}, 1000);
    RunResult r = run(c.body);
    EXPECT_TRUE(r.ended) << c.what;
    EXPECT_EQ(r.exitCode, c.code) << c.what;
    EXPECT_NE(r.errorText.find("Runtime error " + std::to_string(c.code)), std::string::npos) << c.what;
  }
}

}  // namespace
