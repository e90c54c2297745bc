// "Create Mission Now" where the program folder is full or a staged file cannot be written:
// one box, which says first that the mission was not created and names the file and the system's
// reason beside the place of the failure, no success, and not a file changed in the program
// folder or the game's menus.
#include <functional>
#include <memory>

#include "tests/doubles/scripted_dialogs.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/small_disk.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

using namespace mission_test;
using testing_support::FolderSnapshot;
namespace fs = std::filesystem;

constexpr const char* kWriteBox = "There was an error during File writing. Error Code: Main->WriteHeader";

class CreationFailures : public MissionTest {
protected:
  std::unique_ptr<testing_support::SmallDisk> disk;

  void SetUp() override {
    MissionTest::SetUp();
    settings(1, 0, true, 1, 0, false, false);
    flights(twoFlights());
    // The program folder on a disk of its own, with room for what it holds and a creation.
    disk = std::make_unique<testing_support::SmallDisk>(fx.programDir, 64 << 20, testing_support::SmallDisk::keepFiles);
  }
  void TearDown() override { disk.reset(); }

  void create() {
    try {
      main->cmdMakeMission.Press();
    } catch (const ui::ScriptError& error) {
      ADD_FAILURE() << error.what;
    }
  }
};

TEST_F(CreationFailures, EachGivesOneBoxNamingTheFileAndTheReasonAndChangesNoFile) {
  // A first creation: the staged files and the game's menus hold a mission.
  create();
  ASSERT_EQ(helpTexts.size(), 1u);
  ASSERT_TRUE(fx.dialogs.shown().empty());
  const std::string full = disk->mounted() ? "Disk full (No space left on device)" : "Disk full (File too large)";
  const std::string denied = "Permission denied";
  auto readOnly = [&](const std::string& name) {
    return [this, name](bool on) {
      fs::permissions(stagedPath(name), on ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
    };
  };
  auto room = [&](std::size_t bytes) {
    return [this, bytes](bool on) {
      if (on)
        disk->leave(bytes);
      else
        disk->clear();
    };
  };
  struct Case {
    std::string what;
    std::function<void(bool)> failing;   // on, then off again
    std::string reason;
    std::string file;                    // the staged file the box names; "": any file of the program's
  };
  const std::vector<Case> cases{
      {"the folder full", room(0), full, ""},
      {"2 KB free", room(2 << 10), full, ""},
      {"4 KB free", room(4 << 10), full, ""},
      {"6 KB free", room(6 << 10), full, ""},
      {"8 KB free", room(8 << 10), full, ""},
      {"16 KB free", room(16 << 10), full, ""},
      {"the staged single mission read-only", readOnly(app::kSingleMissionFile), denied, app::kSingleMissionFile},
      {"the list of wings read-only", readOnly("0_SeedsUsedList.ini"), denied, "0_SeedsUsedList.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto program = FolderSnapshot(fx.programDir);
    const auto game = FolderSnapshot(fx.gameDir);
    helpTexts.clear();
    fx.dialogs.clear();
    fx.dialogs.ok(kWriteBox);
    c.failing(true);
    create();
    c.failing(false);
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    const auto& box = fx.dialogs.last();
    EXPECT_EQ(box.title, "File Write Error");
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    // Where the folder is full, the first file that finds no room may be a staged one or the
    // record of the change kept beside the program's files.
    const std::string where = c.file.empty() ? fx.shown(fx.iniFolder) : fx.shown(fx.dataFolder + "staging\\") + c.file;
    const std::string head = "The mission was NOT created.\r\n\r\n" + std::string(kWriteBox) + "\r\n\r\nError ";
    EXPECT_EQ(box.text.substr(0, head.size()), head) << box.text;
    EXPECT_NE(box.text.find(": " + c.reason + ": " + where), std::string::npos) << box.text;
    EXPECT_EQ(box.text.find("\r\n", head.size()), std::string::npos) << box.text;
    EXPECT_TRUE(helpTexts.empty());
    EXPECT_EQ(FolderSnapshot(fx.programDir), program);
    EXPECT_EQ(FolderSnapshot(fx.gameDir), game);
  }
  // With room again the next creation succeeds.
  fx.dialogs.clear();
  create();
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(helpTexts.size(), 1u);
}

} // namespace
