// The heap that the program's start works in: once the start is over, the program keeps no more
// memory than with the allocator's defaults, and under another allocator nothing is changed.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "app/shell/frmTips.h"
#include "apps/start_heap.h"
#include "benchmarks/creation_setup.h"
#include "tests/shell/shell_support.h"
#include "tests/support/program_fixture.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ALDEV_TEST_FOREIGN_ALLOCATOR 1
#endif

namespace {

// What the process keeps of the system's memory: what its allocator holds (the heap and the
// blocks mapped on their own), and what is resident.
struct Kept {
  std::int64_t allocator = -1;
  std::int64_t resident = -1;
};

std::int64_t residentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
  return -1;
}

// The program's start, then a creation of 64 wings, in a process of their own that the allocator
// starts afresh in, with the start heap made first and released once the start is over, or
// without it; what the process keeps afterwards.
Kept keptAfterAStartAndACreation(bool withStartHeap) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    Kept kept;
    bool ok = false;
    {
      std::optional<apps::StartHeap> heap;
      if (withStartHeap) heap.emplace();
      testing_support::ProgramFixture fx;
      fx.host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
      app::frmMain* main = shell_test::start(fx);
      if (heap) heap->release();
      if (main && fx.dialogs.shown().empty()) {
        bench::SetUpCreation(fx);
        main->cmdMakeMission.Press();
        ok = fx.dialogs.shown().empty() && !fx.program().gCacheName.empty();
      }
      const struct mallinfo2 info = mallinfo2();
      kept.allocator = static_cast<std::int64_t>(info.arena + info.hblkhd);
      kept.resident = residentBytes();
    }
    const bool said = ok && write(ends[1], &kept, sizeof kept) == static_cast<ssize_t>(sizeof kept);
    _exit(said ? 0 : 1);
  }
  close(ends[1]);
  Kept kept;
  const bool read = ::read(ends[0], &kept, sizeof kept) == static_cast<ssize_t>(sizeof kept);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return kept;
}

// The start heap kept after the start would hold its stretch below the heap's end for good;
// released, the program keeps what it would with the allocator's defaults, or less.
TEST(StartHeap, AfterTheStartTheProgramAndACreationKeepNoMoreMemoryThanWithTheDefaults) {
#ifdef ALDEV_TEST_FOREIGN_ALLOCATOR
  GTEST_SKIP() << "another allocator than glibc's serves this program: the start heap stands aside (next test)";
#endif
  const Kept defaults = keptAfterAStartAndACreation(false);
  const Kept startHeap = keptAfterAStartAndACreation(true);
  ASSERT_GT(defaults.allocator, 0) << "the start or the creation failed";
  ASSERT_GT(startHeap.allocator, 0) << "the start or the creation failed";
  // Slack for where the blocks happen to lie; the stretch alone is 6 MB.
  constexpr std::int64_t kSlack = std::int64_t(1) << 20;
  EXPECT_LE(startHeap.allocator, defaults.allocator + kSlack);
  EXPECT_LE(startHeap.resident, defaults.resident + kSlack);
  RecordProperty("allocator_bytes_with_defaults", std::to_string(defaults.allocator));
  RecordProperty("allocator_bytes_with_the_start_heap", std::to_string(startHeap.allocator));
}

// Under the sanitizers another allocator than glibc's serves the program: the start heap stands
// aside, and the heap's end stays where it was.
TEST(StartHeap, StandsAsideWhereAnotherAllocatorServesTheProgram) {
#ifdef ALDEV_TEST_FOREIGN_ALLOCATOR
  void* const end = sbrk(0);
  apps::StartHeap heap;
  EXPECT_FALSE(heap.reserved());
  heap.release();
  EXPECT_EQ(sbrk(0), end);
#else
  apps::StartHeap heap;
  EXPECT_TRUE(heap.reserved()) << "glibc's allocator serves this program";
  heap.release();
#endif
}

} // namespace
