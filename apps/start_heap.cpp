#include "apps/start_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace apps {

namespace {

// What a start allocates, with room to spare; the pages are only taken as they are touched.
constexpr std::size_t kStartHeap = std::size_t(8) << 20;
constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;

} // namespace

void ReserveStartHeap() {
  // The stretch is made by moving the heap's end once, so the block that makes it must not get
  // a mapping of its own.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kStartHeap * 2));
  // Freed space at the heap's end is kept rather than given back: the stretch stays, and a
  // block freed there is not taken anew, small page by small page.
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kStartHeap * 4));
  const auto from = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* stretch = std::malloc(kStartHeap);
  const auto to = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t first = (from + kLargePage - 1) & ~(kLargePage - 1);
  // Only a hint: where the system has no large pages to give, small ones serve as before.
  if (stretch && to > first) madvise(reinterpret_cast<void*>(first), to - first, MADV_HUGEPAGE);
  std::free(stretch);
  // Later blocks of up to half the stretch (the main window's picture among them) come from the
  // heap too.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kStartHeap / 2));
}

} // namespace apps
