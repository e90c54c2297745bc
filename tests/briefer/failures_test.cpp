// The briefer's failures to write: each gives one box that names the file and the system's
// reason, and not a file changes; the texts typed stay in the window.
#include <functional>

#include "tests/briefer/briefer_fixture.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/small_disk.h"

namespace {

using briefer_test::BrieferTest;
using testing_support::FolderSnapshot;
namespace fs = std::filesystem;

TEST_F(BrieferTest, AFailedSaveGivesOneBoxNamingTheFileAndChangesNoFile) {
  const fs::path missions = fx.gameDir / "Missions";
  const std::string mission = missionFile("kuban.mis", "[MAIN]\r\n  MAP Kuban/load.ini\r\n");
  missionFile("kuban.properties", "Name Kuban\r\nShort s\r\nDescription d\r\n");
  testing_support::SmallDisk disk(missions, 1 << 20, testing_support::SmallDisk::keepFiles);
  const fs::path target = missions / "kuban.properties";
  struct Case {
    const char* what;
    std::function<void()> arrange, undo;
    std::string reason;
  };
  const Case cases[] = {
      {"the folder full", [&] { disk.leave(0); }, [&] { disk.clear(); },
       disk.mounted() ? "Disk full (No space left on device)" : "Disk full (File too large)"},
      {"the briefing read-only", [&] { fs::permissions(target, fs::perms::owner_read); },
       [&] { fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write); }, "Permission denied"},
  };
  open(mission);
  vxmb->txtName.setText("Changed");
  vxmb->txtBrief(0).setText("Typed for an hour");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = FolderSnapshot(missions);
    c.arrange();
    fx.dialogs.clear();
    fx.dialogs.answer(ui::Answer::Yes, "Overwrite?").ok("Error: VXMB->cmdSave");
    fx.click(vxmb->cmdSave);
    c.undo();
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ASSERT_EQ(fx.dialogs.shown().size(), 2u);
    EXPECT_EQ(fx.dialogs.last().text,
              "Error: VXMB->cmdSave\r\n\r\nThe briefing was not saved to '" + target.string() + "': " + c.reason + ".");
    EXPECT_EQ(FolderSnapshot(missions), before);
    EXPECT_EQ(vxmb->txtName.Text(), "Changed");
    EXPECT_EQ(vxmb->txtBrief(0).Text(), "Typed for an hour");
  }
}

// The author kept for the next opening cannot be written: the box names the file and why, the
// file stays as it was, and the window closes all the same.
TEST_F(BrieferTest, SettingsThatCannotBeKeptAreNamedAtExit) {
  const fs::path author = dataPath("missionDefaults\\VXMBAuthor.ini");
  std::ofstream(author, std::ios::binary | std::ios::trunc) << "Kestrel\r\n";
  fs::permissions(author, fs::perms::owner_read);
  vxmb->txtAuthor.setText("Merlin");
  fx.dialogs.ok("VXMB->SaveBrieferSettings");
  fx.click(vxmb->cmdExit);
  fs::permissions(author, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text, "There was an error during File writing. Error Code: VXMB->SaveBrieferSettings\r\n\r\n"
                                    "Error 70: Permission denied: " + author.string());
  EXPECT_EQ(fx.dialogs.last().title, "File Write Error");
  EXPECT_EQ(briefer_test::readBytes(author), "Kestrel\r\n");
  EXPECT_EQ(program.loaded<app::frmVXMB>(), nullptr);
  EXPECT_TRUE(main->Visible());
}

} // namespace
