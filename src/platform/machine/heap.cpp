// heap.cpp -- the simulated heap: one fixed arena, first fit, free neighbours merged.
#include "platform/machine/heap.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/core/heap.h"
#include "platform/machine/failure.h"

namespace {

// Blocks are handed out in units of 8 bytes, which also keeps every block aligned for
// whatever record the game lays over it.
constexpr uint32_t Granule = 8;

struct HeapState {
  std::unique_ptr<uint8_t[]> arena;       // the memory itself
  uint32_t size = 0;                      // bytes of the arena
  bool ready = false;                     // arena made (lazily for a program that never reset)
  std::map<uint32_t, uint32_t> freeList;  // offset -> length of every free range, merged
  std::map<uint32_t, uint32_t> taken;     // offset -> rounded length of every block in use
};

HeapState heap;

uint32_t rounded(uint32_t size) { return (size + Granule - 1) / Granule * Granule; }

void ensureHeap() {
  if (!heap.ready) heapReset(DefaultHeapSize);
}

}  // namespace

void heapReset(uint32_t size) {
  size = size / Granule * Granule;
  // The same arena again when it fits: runs of a fuzzer reset the platform thousands of times.
  if (heap.arena && heap.size == size)
    std::fill_n(heap.arena.get(), std::max<uint32_t>(size, Granule), uint8_t{0});
  else
    heap.arena = std::make_unique<uint8_t[]>(std::max<uint32_t>(size, Granule));
  heap.size = size;
  heap.freeList.clear();
  heap.taken.clear();
  if (size > 0) heap.freeList[0] = size;
  heap.ready = true;
}

uint8_t* heapTake(uint32_t size) {
  ensureHeap();
  if (size == 0) return nullptr;
  // Beyond the arena no hole can fit; checked first so that the rounding cannot wrap.
  if (size > heap.size) runtimeError(ErrorHeapOverflow, "heap overflow", "", 0);
  uint32_t need = rounded(size);
  for (auto it = heap.freeList.begin(); it != heap.freeList.end(); ++it) {
    if (it->second < need) continue;
    uint32_t offset = it->first, length = it->second;
    heap.freeList.erase(it);
    if (length > need) heap.freeList[offset + need] = length - need;
    heap.taken[offset] = need;
    return heap.arena.get() + offset;
  }
  runtimeError(ErrorHeapOverflow, "heap overflow", "", 0);
}

void heapGive(uint8_t* block, uint32_t size) {
  ensureHeap();
  if (block == nullptr && size == 0) return;
  uint8_t* base = heap.arena.get();
  auto it = block >= base && block < base + heap.size ? heap.taken.find(static_cast<uint32_t>(block - base))
                                                      : heap.taken.end();
  if (it == heap.taken.end() || it->second != rounded(size))
    runtimeError(ErrorInvalidPointer, "invalid pointer operation", "", 0);
  uint32_t offset = it->first, length = it->second;
  heap.taken.erase(it);
  auto next = heap.freeList.lower_bound(offset);
  if (next != heap.freeList.end() && next->first == offset + length) {
    length += next->second;
    next = heap.freeList.erase(next);
  }
  if (next != heap.freeList.begin()) {
    auto prev = std::prev(next);
    if (prev->first + prev->second == offset) {
      prev->second += length;
      return;
    }
  }
  heap.freeList[offset] = length;
}

int32_t heapTotalFree() {
  ensureHeap();
  uint32_t total = 0;
  for (const auto& [offset, length] : heap.freeList) total += length;
  return static_cast<int32_t>(total);
}

int32_t heapLargestFree() {
  ensureHeap();
  uint32_t largest = 0;
  for (const auto& [offset, length] : heap.freeList) largest = std::max(largest, length);
  return static_cast<int32_t>(largest);
}
