// The heap as a program's main leaves it: the blocks of a start lie in large pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/process/heap.h"

namespace {

struct Mapping {
  bool found = false;
  bool largePages = false;      // marked for large pages
  long largePagesKb = 0;        // and holding that many kilobytes of them
};

// The mapping of this process that holds the address, as the kernel reports it.
Mapping mappingOf(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream maps("/proc/self/smaps");
  Mapping result;
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t from = 0, to = 0;
    char dash = 0;
    if (line.find(':') > line.find(' ') && std::sscanf(line.c_str(), "%lx%c%lx", &from, &dash, &to) == 3 && dash == '-') {
      if (inside) break;
      inside = at >= from && at < to;
      result.found = result.found || inside;
    } else if (inside && line.rfind("AnonHugePages:", 0) == 0) {
      result.largePagesKb = std::strtol(line.c_str() + 14, nullptr, 10);
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      result.largePages = line.find(" hg") != std::string::npos;
    }
  }
  return result;
}

bool systemGivesLargePages() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string text;
  std::getline(setting, text);
  return !text.empty() && text.find("[never]") == std::string::npos;
}

// Each case runs in a fresh child, as a program's main would.
void blocksOfAStartLieInLargePages() {
  platform::prepareHeap();
  // A catalogue's records, a window's controls, a window's picture.
  for (std::size_t size : {std::size_t{200}, std::size_t{64} << 10, std::size_t{1300} << 10, std::size_t{3} << 20}) {
    char* block = static_cast<char*>(std::malloc(size));
    std::memset(block, 1, size);
    const Mapping mapping = mappingOf(block);
    if (!mapping.found || !mapping.largePages) std::_Exit(10);
  }
  // The first of them filled what the heap gives in large pages; none of its span was touched
  // before it.
  char* first = static_cast<char*>(std::malloc(std::size_t{1} << 20));
  std::memset(first, 1, std::size_t{1} << 20);
  if (systemGivesLargePages() && mappingOf(first).largePagesKb < 2048) std::_Exit(11);
  std::_Exit(0);
}

TEST(Heap, BlocksOfAStartLieInLargePages) {
  if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled")) GTEST_SKIP() << "no large pages on this system";
  EXPECT_EXIT(blocksOfAStartLieInLargePages(), testing::ExitedWithCode(0), "");
}

} // namespace
