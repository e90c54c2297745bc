// File > Save in the real Qt host (offscreen): the menu item as the window shows it, and the
// set-up written from its action.
#include <QAction>

#include <filesystem>

#include "app/shell/frmMain.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"
#include "tests/support/tempdir.h"

namespace {

TEST(SetupFileQt, FileSaveWritesTheSetUpFromItsMenuAction) {
  testing_support::QtProgram qt("test_setupfile");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    ASSERT_TRUE(qt.start());
    app::frmMain& main = qt.program().form<app::frmMain>();
    // Syncs the window first so the menu item already has its Qt action before the lookup.
    host.syncNow();
    QAction* action = host.action(main.mnuFileSave);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), "&Save VXMG Mission Data (For Replay)...");
    EXPECT_EQ(action->shortcut().toString().toStdString(), "Ctrl+S");

    main.lblMissionName.setCaption("Saved from the menu");
    const std::filesystem::path file = fx.root.path() / "menu.vxmg";
    // Queues the path that the save dialog will return.
    fx.dialogs.chooseFile(file.string());
    action->trigger();
    const std::string bytes = testing_support::TempDir::read(file);
    // rfind from position 0 is a starts-with check on the file's header line.
    EXPECT_EQ(bytes.rfind("// Aldevrone Mission Generator File\r\n", 0), 0u);
    EXPECT_NE(bytes.find("\r\nSaved from the menu\r\n"), std::string::npos);
    // The last 7 bytes are the editors line for the default choice, "021*1", with its CR LF.
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "021*1\r\n");
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_TRUE(main.Visible());
  }
}

} // namespace
