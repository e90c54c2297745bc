#include "apps/start_heap.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The sanitizers put allocators of their own in glibc's place.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ALDEV_FOREIGN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ALDEV_FOREIGN_ALLOCATOR 1
#endif
#endif
#if !defined(__GLIBC__) || defined(ALDEV_WITHOUT_START_HEAP)
#define ALDEV_FOREIGN_ALLOCATOR 1
#endif

// Linux 6.1 and later; older systems refuse them, and the stretch is then backed by small pages.
#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

namespace apps {

namespace {

#ifndef ALDEV_FOREIGN_ALLOCATOR
// What a start allocates (about 3 MB), with room to spare.
constexpr std::size_t kStretch = std::size_t(6) << 20;
// Each block below the 128 KiB from which glibc gives a block a mapping of its own, so that each
// comes from the heap and moves its end.
constexpr std::size_t kBlock = 120 * 1024;
constexpr int kMostBlocks = 2 * static_cast<int>(kStretch / kBlock);
constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;

// Whether the program's allocations reach glibc's allocator, not one linked or preloaded before it.
bool glibcAllocates() {
  void* libc = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!libc) return false;
  const bool own = dlsym(libc, "malloc") == dlsym(RTLD_DEFAULT, "malloc") &&
                   dlsym(libc, "free") == dlsym(RTLD_DEFAULT, "free");
  dlclose(libc);
  return own;
}

std::uintptr_t heapEnd() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }
#endif

} // namespace

StartHeap::StartHeap() {
#ifndef ALDEV_FOREIGN_ALLOCATOR
  if (!glibcAllocates()) return;
  // The heap's end is moved by blocks the allocator takes from it one after the other; the last,
  // which lies above all others, stays until the start is over, so that the others, freed, make
  // one free stretch below it that the allocator neither gives back nor maps anew. No setting of
  // the allocator's is changed.
  void* blocks[kMostBlocks];
  int count = 0;
  const std::uintptr_t from = heapEnd();
  while (count < kMostBlocks && heapEnd() < from + kStretch) {
    blocks[count] = std::malloc(kBlock);
    if (!blocks[count]) break;
    ++count;
  }
  // Where the heap cannot grow so (its end is taken, or the blocks get mappings of their own),
  // the start works as without.
  const bool grown = heapEnd() >= from + kStretch;
  if (grown) {
    // The stretch in large pages, made at once: a start touches about a thousand small pages
    // fewer, each of which costs several microseconds on a virtual machine. The blocks' heads
    // have touched some pages of each large one already, so the system is asked to make them
    // rather than left to make them as they are touched. Only a request: where the system has
    // none to give, small pages serve as before.
    const std::uintptr_t first = (from + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(blocks[count - 1]) & ~(kLargePage - 1);
    if (last > first && madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0)
      madvise(reinterpret_cast<void*>(first), last - first, MADV_COLLAPSE);
    guard_ = blocks[--count];
  }
  for (int i = 0; i < count; ++i) std::free(blocks[i]);
  reserved_ = grown;
#endif
}

void StartHeap::release() {
#ifndef ALDEV_FOREIGN_ALLOCATOR
  if (!reserved_) return;
  reserved_ = false;
  // The stretch's free end joins the heap's free end, which the allocator gives back to the
  // system as it always does.
  std::free(guard_);
  guard_ = nullptr;
#endif
}

} // namespace apps
