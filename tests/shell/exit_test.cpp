// Leaving the program: Exit, File > Exit, Minimize.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/frmTips.h"
#include "tests/shell/shell_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramFixture;
using testing_support::TempDir;

// Each test gets a fresh fixture with the small test maps and a started main window, so no state
// carries over from one test to the next. SetUp stops the test if the start yields no window.
class Exit : public ::testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* f = nullptr;
  void SetUp() override {
    shell_test::writeSmallMaps(fx);
    f = shell_test::start(fx);
    ASSERT_NE(f, nullptr);
  }
  fs::path data(const std::string& name) { return fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / name; }
};

TEST_F(Exit, TheLastStateFilesAreNeverMovedAside) {
  struct Case {
    bool lastData, myDefaults;
  };
  // All four combinations of the two optional files. Each case builds its own ProgramFixture so
  // that files written for one case cannot be seen by the next.
  for (const Case c : {Case{false, false}, Case{false, true}, Case{true, true}, Case{true, false}}) {
    // Failures are labelled with the case as two digits, e.g. "10" for a last-data file and no own
    // defaults.
    SCOPED_TRACE(std::to_string(c.lastData) + std::to_string(c.myDefaults));
    ProgramFixture each;
    shell_test::writeSmallMaps(each);
    if (c.lastData) shell_test::writeData(each, "LoadLastData.ini", "NOTHING\r\n");
    // The user's defaults: a set-up file of their own (the shipped one, its title changed).
    const fs::path shipped = each.programDir / "ini" / ALDEV_DATA_VERSION / "main" / "SystemMainDefaults.ini";
    std::string myBytes = TempDir::read(shipped);
    // "VXMG Default Mission" is exactly 20 characters long, so the whole title is replaced. If the
    // shipped file lacks that title, find returns npos and replace throws std::out_of_range.
    myBytes.replace(myBytes.find("VXMG Default Mission"), 20, "My own defaults");
    if (c.myDefaults) shell_test::writeData(each, "MyMainDefaults.ini", myBytes);
    app::frmMain* main = shell_test::start(each);
    ASSERT_NE(main, nullptr);
    const fs::path dataDir = each.programDir / "ini" / ALDEV_DATA_VERSION / "main";
    shell_test::userEvent(each.program(), [&] { main->cmdExit.userClick(); });
    EXPECT_TRUE(each.program().Ended());
    EXPECT_EQ(each.program().loadedForms().size(), 0u);
    // Exiting leaves no temporary copy of the defaults behind, and the user's own file, when
    // present, keeps exactly the bytes written above.
    EXPECT_FALSE(fs::exists(dataDir / "MyMainDefaultsTemp.ini"));
    EXPECT_EQ(fs::exists(dataDir / "MyMainDefaults.ini"), c.myDefaults);
    if (c.myDefaults) {
      EXPECT_EQ(TempDir::read(dataDir / "MyMainDefaults.ini"), myBytes);
    }
    EXPECT_EQ(fs::exists(dataDir / "LoadLastData.ini"), c.lastData);
  }
}

// The tips form loaded by the start is checked first, so the zero count of loaded forms shows that
// exiting from the menu unloads it as well.
TEST_F(Exit, FileExitIsTheExitButton) {
  ASSERT_NE(p.loaded<app::frmTips>(), nullptr);
  shell_test::userEvent(p, [&] { f->mnuFileExit.userClick(); });
  EXPECT_TRUE(p.Ended());
  EXPECT_TRUE(fx.host.ended());
  EXPECT_EQ(p.loadedForms().size(), 0u);
}

// Minimizing only changes the window state: the program keeps running, the tips form stays loaded
// and the map selection stays at item 0.
TEST_F(Exit, MinimizeKeepsEverything) {
  shell_test::userEvent(p, [&] { f->cmdMyMinimize.userClick(); });
  EXPECT_FALSE(p.Ended());
  EXPECT_EQ(f->WindowState(), ui::Form::vbMinimized);
  EXPECT_NE(p.loaded<app::frmTips>(), nullptr);
  EXPECT_EQ(f->cmbMap.ListIndex(), 0);
}

// userClose returning false means the close was refused; it is asserted inside the user event so
// the refusal happens in the program's event handling.
TEST_F(Exit, TheCloseBoxCannotEndTheProgram) {
  shell_test::userEvent(p, [&] { EXPECT_FALSE(f->userClose()); });
  EXPECT_FALSE(p.Ended());
  EXPECT_TRUE(f->Visible());
}

} // namespace
