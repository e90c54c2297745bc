#include "platform/process/heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
namespace {
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
// Kept for the program's life: it holds the heap's unaligned stretch below the large pages,
// which nothing ever writes, so that the next blocks begin on a large page.
void* volatile alignment;
} // namespace

void prepareHeap() {
  // The heap grows 32 MB of address space at a time, so that it grows once in a start, and
  // blocks up to 8 MB (a window's picture) come from it rather than from a mapping of their own.
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
  mallopt(M_TOP_PAD, 32 << 20);
  // A block a little larger than the heap's free top makes it grow now.
  const std::size_t probeSize = mallinfo2().keepcost + 64;
  char* probe = static_cast<char*>(std::malloc(probeSize));
  if (!probe) return;
  const auto at = reinterpret_cast<std::uintptr_t>(probe);
  // Past the probe and the header written after it: a large page counts only where no 4 KB
  // page of its span has been touched.
  const std::uintptr_t from = (at + probeSize + 64 + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kLargePage - 1);
  std::free(probe);
  if (to <= from || madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) != 0) return;
  // The freed probe is the heap's free top again; the first block taken from it fills up to
  // the first large page (malloc's chunk header is 16 bytes).
  alignment = std::malloc(from - at - 16);
}
#else
void prepareHeap() {}
#endif

} // namespace platform
