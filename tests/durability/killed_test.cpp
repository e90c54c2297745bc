// A program killed at any moment of its saves: a set-up, a briefing, a rule set and a creation
// with its delivery, many times over at random moments; and a creation killed at each moment
// that its work files in the staging folder change. After each kill every file is the one of
// before or the one the saves make, never a cut one, and each play menu holds a mission.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <random>
#include <thread>

#include "app/common/staging.h"
#include "app/writer/flights/clones.h"
#include "tests/durability/durability_support.h"
#include "tests/support/traced_child.h"

namespace durability_test {
namespace {

using Killed = UserSaves;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 30;
constexpr int kMostKills = 120;
constexpr int kTimedRuns = 3;

// Runs the saves in a process of its own (a copy of this one, program and all); returns its pid.
pid_t startSaving(Killed& test) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Nothing of the test's own ending runs here: no folder is removed, no result written.
    bool saved = false;
    try {
      saved = test.saveAll();
    } catch (...) {
    }
    ::_exit(saved ? 0 : 1);
  }
  return pid;
}

TEST_F(Killed, EveryFileIsTheOldOneOrTheNewOne) {
  // Before: a mission in the menus, the user's set-up and briefing saved once.
  ASSERT_TRUE(saveEverything("before"));
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  testing_support::FolderReader folders(fx.root.path());
  const Tree before = folders.files();

  // The saves to their end, in a process of their own: what they make, and how long they take.
  // A machine busy with other work may stretch one run many times over, so the saves run a few
  // times and the quickest run sets the span that the kills are drawn in.
  Tree after;
  Clock::duration took = Clock::duration::max();
  for (int run = 0; run < kTimedRuns; ++run) {
    const auto started = Clock::now();
    const pid_t reference = startSaving(*this);
    int status = 0;
    ASSERT_EQ(::waitpid(reference, &status, 0), reference);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saves failed";
    took = std::min(took, Clock::now() - started);
    after = folders.files();
    for (const std::string& changed : {std::string("mine.vxmg"), std::string("game/Missions/mine.properties")})
      ASSERT_NE(before.at(changed), after.at(changed)) << changed;
    restoreTree(fx.root.path(), before, after);
  }

  // ALDEV_KILL_SEED repeats the kill moments of a run that failed (as near as the machine's
  // speed allows).
  const char* given = std::getenv("ALDEV_KILL_SEED");
  const unsigned seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long long> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(took).count() * 11 / 10);
  // At least kKills kills; where the machine's load put none of them between the first and the
  // last change, more, up to kMostKills.
  int kills = 0, cut = 0, mixed = 0;
  int status = 0;
  const auto killing = Clock::now();
  for (; kills < kKills || (mixed == 0 && kills < kMostKills); ++kills) {
    const long long at = moment(random);
    SCOPED_TRACE("kill " + std::to_string(kills) + " after " + std::to_string(at) + " us");
    const pid_t pid = startSaving(*this);
    std::this_thread::sleep_for(std::chrono::microseconds(at));
    ::kill(pid, SIGKILL);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);

    const Tree& now = folders.files();
    const KillLeft left = whatAKillLeft(now, before, after);
    for (const std::string& fault : left.faults) ADD_FAILURE() << fault;
    cut += left.cut;
    mixed += left.mixed;
    restoreTree(fx.root.path(), before, now);
  }
  std::cout << kills << " kills at random moments of saves that take "
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms (seed " << seed << "), "
            << mixed << " between old files and new ones, " << std::fixed << std::setprecision(1)
            << std::chrono::duration<double>(Clock::now() - killing).count() << " s\n";
  expectWholeTree(fx.root.path(), before);
  EXPECT_EQ(cut, 0);
  // The kills came between the first and the last change, not only before or after the saves.
  EXPECT_GT(mixed, 0);
}

// Whether a call names the seeds' wing list in the staging folder, or its new or old content
// beside it.
bool namesTheSeedsList(const testing_support::SystemCall& call) {
  for (const std::string& path : testing_support::ChildPaths(call))
    if (fs::path(path).filename().string().rfind(app::kSeedsUsedFile, 0) == 0) return true;
  return false;
}

// The seeds' wing list is the first of the work files that a creation writes into the staging
// folder for its later steps, and replaces as the others (the clones' lists).
TEST_F(Killed, AtEachChangeOfTheSeedsListEveryFileIsTheOldOneOrTheNewOne) {
  using testing_support::AtCall;
  using testing_support::SystemCall;
  // The work files of an earlier creation are there; the next one replaces each with another.
  ASSERT_TRUE(create());
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  main->lblMissionName.setCaption("The next one");
  cloneFlights("3", "1");
  const testing_support::WatchedCalls changes{
      {testing_support::kRenameCalls, testing_support::kLinkCalls, testing_support::kDeleteCalls},
      {},
      false,
      testing_support::kFlushCalls};
  testing_support::FolderReader folders(fx.root.path());
  const Tree before = folders.files();
  int points = 0;
  const testing_support::TracedEnd whole = testing_support::RunTraced(
      [&] { return create() ? 0 : 1; }, changes, [&](const SystemCall& call) {
        points += namesTheSeedsList(call);
        return AtCall::Go;
      });
  ASSERT_EQ(whole.exitCode, 0) << "the creation failed";
  const Tree after = folders.files();
  for (const std::string work : {app::kSeedsUsedFile, app::kTotalUsedFile, app::kCloneUsedFile, "Seed1Clone.ini"}) {
    const std::string name = fs::relative(stagedPath(work), fx.root.path()).generic_string();
    ASSERT_TRUE(before.count(name) && after.count(name)) << work;
    EXPECT_NE(before.at(name), after.at(name)) << work;
  }
  // The list is renamed, linked or deleted on its way, under its name or beside it; a kill just
  // before each of those calls.
  EXPECT_GE(points, 2);
  const Tree* now = &after;   // what the folders hold, as last read
  for (int k = 1; k <= points; ++k) {
    SCOPED_TRACE("killed at change " + std::to_string(k) + " of " + std::to_string(points) + " of the seeds' list");
    restoreTree(fx.root.path(), before, *now);
    int seen = 0;
    const testing_support::TracedEnd end = testing_support::RunTraced(
        [&] { return create() ? 0 : 1; }, changes,
        [&](const SystemCall& call) { return namesTheSeedsList(call) && ++seen == k ? AtCall::Kill : AtCall::Go; });
    EXPECT_TRUE(end.killed);
    now = &folders.files();
    for (const std::string& fault : whatAKillLeft(*now, before, after).faults) ADD_FAILURE() << fault;
  }
  restoreTree(fx.root.path(), before, *now);
  expectWholeTree(fx.root.path(), before);
}

} // namespace
} // namespace durability_test
