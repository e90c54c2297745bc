// Giving back to the system the memory that the allocator holds free.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/process/memory.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__GLIBC__)
#define ALDEV_TEST_FOREIGN_ALLOCATOR 1
#endif

namespace {

std::int64_t residentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
  return -1;
}

constexpr std::int64_t kMegabyte = 1 << 20;

// Blocks of the heap, written to, of which every other one is freed: 16 MB free between blocks
// that stay, where the allocator cannot give it back by itself.
class Holes {
public:
  Holes() {
    // Below the size from which glibc gives a block a mapping of its own.
    constexpr std::size_t kBlock = 64 * 1024;
    for (int i = 0; i < 512; ++i) {
      char* block = static_cast<char*>(std::malloc(kBlock));
      std::memset(block, 1, kBlock);
      blocks_.push_back(block);
    }
    for (std::size_t i = 0; i < blocks_.size(); i += 2) {
      std::free(blocks_[i]);
      blocks_[i] = nullptr;
    }
  }
  ~Holes() {
    for (char* block : blocks_) std::free(block);
  }
  Holes(const Holes&) = delete;
  Holes& operator=(const Holes&) = delete;

private:
  std::vector<char*> blocks_;
};

TEST(GiveBackFreeMemory, TheFreeMemoryBetweenBlocksThatStayLeavesTheProcess) {
#ifdef ALDEV_TEST_FOREIGN_ALLOCATOR
  GTEST_SKIP() << "another allocator than glibc's serves this program";
#endif
  const Holes holes;
  const std::int64_t before = residentBytes();
  platform::GiveBackFreeMemory(std::size_t(8) << 20);
  const std::int64_t after = residentBytes();
  ASSERT_GT(before, 0);
  // The 16 MB but the blocks' heads and what the allocator took of it meanwhile.
  EXPECT_GE(before - after, 12 * kMegabyte);
}

TEST(GiveBackFreeMemory, NothingLeavesWhereNoMoreIsFreeThanMayBeKept) {
  const Holes holes;
  const std::int64_t before = residentBytes();
  platform::GiveBackFreeMemory(std::numeric_limits<std::size_t>::max());
  const std::int64_t after = residentBytes();
  ASSERT_GT(before, 0);
  EXPECT_LT(before - after, 4 * kMegabyte);
}

} // namespace
