// A program killed at each rename and each delete of a change of several files, one kill point
// after the other - "Create Mission Now" with its delivery, a conversion of the mission
// manager, the tug delay, a custom rule set entered into the catalogue - and then started
// again: the files are all those of before the change or all those of after it, the game's
// menus with the program's own, and nothing stays beside them. Until the next start, each file
// is the old one or the new one, and each play menu that held a mission holds one.
#include <chrono>
#include <functional>
#include <iomanip>
#include <iostream>

#include "app/manager/frmVXMM.h"
#include "app/manager/frmVXMMf.h"
#include "app/random/frmDB1.h"
#include "app/writer/ground/delivery.h"
#include "tests/durability/durability_support.h"
#include "tests/support/traced_child.h"

namespace durability_test {
namespace {

using testing_support::AtCall;
using testing_support::kDeleteCalls;
using testing_support::kRenameCalls;
using testing_support::SystemCall;

// The kill points: the renames and deletes, the child stopped at nothing else; its flushes
// skipped, as a kill leaves what was written without them.
const testing_support::WatchedCalls kKillPoints{{kRenameCalls, kDeleteCalls}, {}, false, testing_support::kFlushCalls};

// The kill points tried, and the states that were neither before nor after.
struct Tried {
  int renames = 0, deletes = 0, incoherent = 0;
  double seconds = 0;   // the wall time of the kills, each run and start again
};

// The names of the files that differ between two trees, and what of each differs.
std::string differences(const Tree& now, const Tree& before, const Tree& after) {
  std::string text;
  Tree all = now;
  all.insert(before.begin(), before.end());
  all.insert(after.begin(), after.end());
  for (const auto& [name, bytes] : all) {
    const auto n = now.find(name), b = before.find(name), a = after.find(name);
    const bool asBefore = n == now.end() ? b == before.end() : b != before.end() && b->second == n->second;
    const bool asAfter = n == now.end() ? a == after.end() : a != after.end() && a->second == n->second;
    if (asBefore && asAfter) continue;
    text += "  " + name + (asBefore ? ": as before\n" : asAfter ? ": as after\n" : n == now.end() ? ": gone\n" : ": neither\n");
  }
  return text;
}

class Interrupted : public UserSaves {
protected:
  // Kills the change at each of its renames and deletes in turn, starts the program again each
  // time and compares.
  Tried killAtEveryPoint(const std::function<bool()>& change) {
    const auto started = std::chrono::steady_clock::now();
    testing_support::FolderReader folders(fx.root.path());
    const Tree before = folders.files();
    Tried tried;
    const testing_support::TracedEnd whole = testing_support::RunTraced(
        [&] { return change() ? 0 : 1; },
        kKillPoints, [&](const SystemCall& call) {
          tried.renames += kRenameCalls.has(call.number);
          tried.deletes += kDeleteCalls.has(call.number);
          return AtCall::Go;
        });
    EXPECT_FALSE(whole.killed);
    EXPECT_EQ(whole.exitCode, 0) << "the change failed";
    const Tree after = folders.files();
    EXPECT_NE(before, after);
    const int points = tried.renames + tried.deletes;
    // What the folders hold, as last read: not copied, as a copy writes to each file's count of
    // holders, a page fault each in a process that has just forked.
    const Tree* now = &after;
    for (int k = 1; k <= points; ++k) {
      restoreTree(fx.root.path(), before, *now);
      int seen = 0;
      const testing_support::TracedEnd end = testing_support::RunTraced(
          [&] { return change() ? 0 : 1; },
          kKillPoints, [&](const SystemCall&) { return ++seen == k ? AtCall::Kill : AtCall::Go; });
      EXPECT_TRUE(end.killed) << "call " << k;
      // Until the program starts again each file is the old one or the new one, and the game may
      // be started before the program is: a menu that held a mission holds one, the old or the
      // new, at every moment.
      for (const std::string& fault : whatAKillLeft(folders.files(), before, after).faults)
        ADD_FAILURE() << "killed at rename or delete " << k << " of " << points << ": " << fault;
      startAgain();
      now = &folders.files();
      if (*now != before && *now != after) {
        ++tried.incoherent;
        ADD_FAILURE() << "killed at rename or delete " << k << " of " << points << ":\n"
                      << differences(*now, before, after);
      }
    }
    restoreTree(fx.root.path(), before, *now);
    expectWholeTree(fx.root.path(), before);
    tried.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return tried;
  }

  // The program started again over the same folders, as a user starts it after a stop.
  void startAgain() {
    app::Program again(app::Services{fx.host, fx.dialogs, fx.clock, fx.systemRandom, fx.launcher, *fx.registry},
                       fx.programFolder);
  }

  void report(const char* change, const Tried& tried) {
    std::cout << change << ": " << tried.renames + tried.deletes << " kill points tried (" << tried.renames
              << " renames, " << tried.deletes << " deletes), " << tried.incoherent << " incoherent states left, "
              << std::fixed << std::setprecision(1) << tried.seconds << " s\n";
    RecordProperty(std::string(change) + " renames", tried.renames);
    RecordProperty(std::string(change) + " deletes", tried.deletes);
    EXPECT_EQ(tried.incoherent, 0);
  }
};

TEST_F(Interrupted, CreateMissionNowIsWholeOrUndone) {
  // The menus hold the mission of an earlier creation, which this one takes away; the work
  // files in the staging folder get new contents too.
  ASSERT_TRUE(create());
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  main->lblMissionName.setCaption("The next one");
  cloneFlights("3", "1");
  const auto counts = killAtEveryPoint([&] { return create(); });
  EXPECT_GE(counts.renames, 28);
  report("Create Mission Now", counts);
}

TEST_F(Interrupted, AConversionOfTheMissionManagerIsWholeOrUndone) {
  ASSERT_TRUE(create());
  const std::string mine = createdAsGameMission();
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  app::frmVXMM& manager = program.form<app::frmVXMM>();
  fx.host.whenModal("frmVXMMf", [](ui::Form& form) { static_cast<app::frmVXMMf&>(form).cmdExit.Press(); });
  const auto counts = killAtEveryPoint([&] {
    fx.dialogs.chooseFile(mine);
    manager.cmdFlight.Press();
    return program.gCacheName.rfind("20040305150000", 0) == 0 && fx.dialogs.pending() == 0;
  });
  EXPECT_GE(counts.renames + counts.deletes, 30);
  report("Mission manager conversion", counts);
}

TEST_F(Interrupted, TheTugDelayIsWholeOrUndone) {
  const auto counts = killAtEveryPoint([&] {
    fx.dialogs.typed("12");
    main->mnuAdvancedTugDelay_Click();
    return fx.dialogs.pending() == 0 && fx.dialogs.shown().size() == 1;
  });
  EXPECT_GE(counts.renames, 2);
  report("Tug delay", counts);
}

TEST_F(Interrupted, ACustomRuleSetIsEnteredWithItsFileOrNotAtAll) {
  app::frmDB1& database = program.form<app::frmDB1>();
  // A run of the wizard without team restriction and with one search: its one step is next.
  fx.dialogs.chooseFile(app::RuleSetFile(program, 10000));
  fx.dialogs.answer(ui::Answer::No);
  fx.dialogs.answer(ui::Answer::No);
  database.cmdNewRule.Press();
  ASSERT_TRUE(database.SetFileOpen());
  database.cmdDefault_Click();
  database.cmbAir(2).setListIndex(0);
  database.cmbAir(1).setListIndex(2);
  database.cmbSearch.setValue(true);
  const auto counts = killAtEveryPoint([&] {
    fx.dialogs.typed("Gliders");
    fx.dialogs.typed("Every glider");
    fx.dialogs.answer(ui::Answer::No);
    database.cmdNewRule.Press();
    return !database.SetFileOpen() && fx.dialogs.pending() == 0;
  });
  EXPECT_GE(counts.renames + counts.deletes, 5);
  report("Custom rule set", counts);
}

} // namespace
} // namespace durability_test
