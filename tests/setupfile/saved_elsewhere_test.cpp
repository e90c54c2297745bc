// A set-up saved where the user chose, outside the program's folder, by a program killed at the
// rename that puts the new set-up in place: the next start, or the next save, leaves the old
// set-up or the new one and nothing beside it, and says nothing of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/setupfile/setup_support.h"
#include "tests/support/traced_child.h"

namespace {

namespace fs = std::filesystem;
using testing_support::AtCall;
using testing_support::SystemCall;

class SavedElsewhere : public setup_test::StartedProgram {
protected:
  // File > Save over `file` (the dialog scripted to choose it), in a child killed at its first
  // rename; the script stays this process's.
  void saveKilledAtTheRename(const fs::path& file) {
    int renames = 0;
    const testing_support::TracedEnd end = testing_support::RunTraced(
        [&] {
          save();
          return 0;
        },
        testing_support::WatchedCalls{testing_support::kRenameCalls},
        [&](const SystemCall& call) {
          return !call.exit && ++renames == 1 ? AtCall::Kill : AtCall::Go;
        });
    ASSERT_TRUE(end.killed);
    // The new set-up waited beside the old one.
    ASSERT_TRUE(fs::exists(file.string() + ".~new"));
  }

  static std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(SavedElsewhere, AKillAtTheRenameLeavesTheOldSetUpAndNothingBesideIt) {
  const fs::path mine = saveAs("Documents/mine.vxmg");
  const std::string old = read(mine);
  main->lblMissionName.setCaption("Second");
  const fs::path ini = fx.programDir / "ini";
  fx.dialogs.chooseFile(mine.string());

  // The next start.
  saveKilledAtTheRename(mine);
  testing::internal::CaptureStderr();
  {
    app::Program again(app::Services{fx.host, fx.dialogs, fx.clock, fx.systemRandom, fx.launcher, *fx.registry},
                       fx.programFolder);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(namesIn(mine.parent_path()), std::vector<std::string>{"mine.vxmg"});
  EXPECT_EQ(read(mine), old);
  EXPECT_FALSE(fs::exists(ini / "changes.~journal"));
  EXPECT_FALSE(fs::exists(ini / "changes.~journal.set-aside"));

  // The next save of the same program, with no start between.
  saveKilledAtTheRename(mine);
  testing::internal::CaptureStderr();
  save();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(namesIn(mine.parent_path()), std::vector<std::string>{"mine.vxmg"});
  EXPECT_EQ(setup_test::linesOf(read(mine))[114], "Second");
  EXPECT_FALSE(fs::exists(ini / "changes.~journal"));
  EXPECT_FALSE(fs::exists(ini / "changes.~journal.set-aside"));
  for (const auto& shown : fx.dialogs.shown()) EXPECT_EQ(shown.kind, ui::ScriptedDialogs::Kind::Save) << shown.text;
}

} // namespace
