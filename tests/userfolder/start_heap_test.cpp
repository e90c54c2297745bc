// The heap that the program's start works in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>
#include <unistd.h>

#include "apps/start_heap.h"

namespace {

// A mapping of the process, as /proc/self/smaps tells it.
struct Mapping {
  std::uintptr_t start = 0, end = 0;
  std::string flags;   // VmFlags
};

std::vector<Mapping> mappings() {
  std::vector<Mapping> all;
  std::ifstream smaps("/proc/self/smaps");
  for (std::string line; std::getline(smaps, line);) {
    const std::size_t dash = line.find('-');
    if (dash != std::string::npos && dash > 0 && line.find(' ') > dash &&
        line.find_first_not_of("0123456789abcdef") == dash) {
      Mapping m;
      m.start = std::stoull(line.substr(0, dash), nullptr, 16);
      m.end = std::stoull(line.substr(dash + 1, line.find(' ') - dash - 1), nullptr, 16);
      all.push_back(m);
    } else if (line.rfind("VmFlags:", 0) == 0 && !all.empty()) {
      all.back().flags = line.substr(8);
    }
  }
  return all;
}

// The start's heap is one stretch of several megabytes, right where the heap ended, that the
// system is told it may back with large pages; blocks the start allocates come from it, and
// freeing them gives nothing back to the system.
TEST(StartHeap, TheStartAllocatesFromOneStretchThatLargePagesMayBack) {
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
    GTEST_SKIP() << "this system has no large pages for the heap";
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  apps::ReserveStartHeap();
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  ASSERT_GE(after - before, std::uintptr_t(6) << 20) << "the stretch is on the heap, and kept";

  bool advised = false;
  for (const Mapping& m : mappings())
    if (m.start >= before && m.end <= after && m.flags.find(" hg") != std::string::npos &&
        m.end - m.start >= (std::uintptr_t(4) << 20))
      advised = true;
  EXPECT_TRUE(advised) << "a large part of the stretch may be backed by large pages";

  // A main window's picture (a megabyte and more) and a data file's text come from the heap, not
  // from mappings of their own (which lie far above it).
  void* picture = std::malloc(std::size_t(1400) << 10);
  void* text = std::malloc(std::size_t(300) << 10);
  ASSERT_TRUE(picture && text);
  for (void* block : {picture, text}) {
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    EXPECT_LT(at, after);
  }
  std::free(picture);
  std::free(text);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(sbrk(0)), after) << "nothing was given back";
}

} // namespace
