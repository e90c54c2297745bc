// A program killed at any moment of its saves: a set-up, a briefing, a rule set and a creation
// with its delivery, many times over at random moments. After each kill every file is the one
// of before or the one the saves make, never a cut one, and each play menu holds a mission.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "tests/durability/durability_support.h"

namespace durability_test {
namespace {

using Killed = UserSaves;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 30;

// Names that the program writes on the way and that are no file of anyone's: a new content
// not yet in place, an old one kept for a moment, a staged mission being written, the work
// copy of a rewrite, the record of the change under way.
bool onTheWay(const std::string& name) {
  for (const char* end : {".~new", ".~old", ".new", ".copy", ".cpy", ".~journal"})
    if (name.size() > std::string(end).size() && name.compare(name.size() - std::string(end).size(), std::string::npos, end) == 0)
      return true;
  return false;
}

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
  const Tree before = readTree(fx.root.path());

  // The saves once to their end, in a process of their own: what they make.
  const auto started = Clock::now();
  const pid_t reference = startSaving(*this);
  int status = 0;
  ASSERT_EQ(::waitpid(reference, &status, 0), reference);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saves failed";
  const auto took = Clock::now() - started;
  const Tree after = readTree(fx.root.path());
  for (const std::string& changed : {std::string("mine.vxmg"), std::string("game/Missions/mine.properties")})
    ASSERT_NE(before.at(changed), after.at(changed)) << changed;
  restoreTree(fx.root.path(), before);

  // ALDEV_KILL_SEED repeats the kill moments of a run that failed (as near as the machine's
  // speed allows).
  const char* given = std::getenv("ALDEV_KILL_SEED");
  const unsigned seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long long> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(took).count() * 11 / 10);
  int cut = 0, mixed = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const long long at = moment(random);
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(at) + " us");
    const pid_t pid = startSaving(*this);
    std::this_thread::sleep_for(std::chrono::microseconds(at));
    ::kill(pid, SIGKILL);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);

    const Tree now = readTree(fx.root.path());
    bool someOld = false, someNew = false;
    for (const auto& [name, bytes] : now) {
      const auto old = before.find(name);
      const auto made = after.find(name);
      if ((old != before.end() && old->second == bytes) || (made != after.end() && made->second == bytes)) {
        if (old == before.end() || old->second != bytes) someNew = true;
        if (made == after.end() || made->second != bytes) someOld = true;
        continue;
      }
      if (onTheWay(name)) continue;
      ADD_FAILURE() << name << " is neither the old file nor the new one (" << bytes.size() << " bytes)";
      ++cut;
    }
    // A file is gone only where the saves remove it.
    for (const auto& [name, bytes] : before)
      if (!now.count(name) && after.count(name)) ADD_FAILURE() << name << " is missing";
    // Each play menu holds a mission of its own, the old one or the new one.
    for (const std::string& menu : menusWithoutMission(now, before)) ADD_FAILURE() << menu << " has no mission";
    if (someOld && someNew) ++mixed;
    restoreTree(fx.root.path(), before);
  }
  EXPECT_EQ(cut, 0);
  // The kills came between the first and the last change, not only before or after the saves.
  EXPECT_GT(mixed, 0);
}

} // namespace
} // namespace durability_test
