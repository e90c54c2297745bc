#include "apps/start_heap.h"

#include <dlfcn.h>
#include <malloc.h>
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

namespace apps {

namespace {

#ifndef ALDEV_FOREIGN_ALLOCATOR
// What a start allocates, with room to spare; the pages are only taken as they are touched.
constexpr std::size_t kStartHeap = std::size_t(8) << 20;
constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
// glibc's own thresholds, which it starts with: blocks from 128 KiB on get mappings of their own,
// and free space at the heap's end beyond 128 KiB goes back to the system.
constexpr int kDefaultMmapThreshold = 128 * 1024;
constexpr int kDefaultTrimThreshold = 128 * 1024;

// Whether the program's allocations reach glibc's allocator, not one linked or preloaded before it.
bool glibcAllocates() {
  void* libc = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!libc) return false;
  const bool own = dlsym(libc, "malloc") == dlsym(RTLD_DEFAULT, "malloc") &&
                   dlsym(libc, "free") == dlsym(RTLD_DEFAULT, "free");
  dlclose(libc);
  return own;
}
#endif

} // namespace

StartHeap::StartHeap() {
#ifndef ALDEV_FOREIGN_ALLOCATOR
  if (!glibcAllocates()) return;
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
  reserved_ = true;
#endif
}

void StartHeap::release() {
#ifndef ALDEV_FOREIGN_ALLOCATOR
  if (!reserved_) return;
  reserved_ = false;
  // glibc's starting values. Once they are set it no longer raises them by itself as large blocks
  // are freed: it keeps less memory for that, never more.
  mallopt(M_MMAP_THRESHOLD, kDefaultMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, kDefaultTrimThreshold);
  malloc_trim(0);
#endif
}

} // namespace apps
