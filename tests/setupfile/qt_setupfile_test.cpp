// File > Save and File > Open in the real Qt host (offscreen): the menu items as the window
// shows them, a set-up written from one action and read back from the other.
#include <QAction>
#include <QComboBox>

#include <filesystem>

#include "app/shell/frmMain.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"
#include "tests/support/tempdir.h"

namespace {

// Save and Open are driven through the QActions the window shows, so this checks both the menu
// texts and that Open reads back what Save wrote.
TEST(SetupFileQt, FileSaveAndOpenFromTheirMenuActions) {
  testing_support::QtProgram qt("test_setupfile");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    ASSERT_TRUE(qt.start());
    app::frmMain& main = qt.program().form<app::frmMain>();
    host.syncNow();
    QAction* action = host.action(main.mnuFileSave);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), "&Save VXMG Mission Data (For Replay)...");
    EXPECT_EQ(action->shortcut().toString().toStdString(), "Ctrl+S");

    main.lblMissionName.setCaption("Saved from the menu");
    const std::filesystem::path file = fx.root.path() / "menu.vxmg";
    // The queued path answers the file dialog that trigger() opens.
    fx.dialogs.chooseFile(file.string());
    action->trigger();
    const std::string bytes = testing_support::TempDir::read(file);
    // rfind at position 0 only matches at the start, so this checks that the header is the first
    // line.
    EXPECT_EQ(bytes.rfind("// Aldevrone Mission Generator File\r\n", 0), 0u);
    EXPECT_NE(bytes.find("\r\nSaved from the menu\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "021*1\r\n");
    // No queued answer is left over and one dialog was shown, so the save dialog took the chosen
    // path.
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);

    QAction* openAction = host.action(main.mnuFileOpen);
    ASSERT_NE(openAction, nullptr);
    EXPECT_EQ(openAction->text().toStdString(), "&Open VXMG Mission Data File (Samples or Created by You)...");
    EXPECT_EQ(openAction->shortcut().toString().toStdString(), "Ctrl+O");
    // Both values are changed after saving, so the checks below pass only if Open restores them
    // from the file.
    main.lblMissionName.setCaption("Changed afterwards");
    main.cmbHour.setText("05");
    host.syncNow();
    fx.dialogs.chooseFile(file.string());
    openAction->trigger();
    host.syncNow();
    EXPECT_EQ(main.lblMissionName.Caption(), "Saved from the menu");
    EXPECT_EQ(main.cmbHour.Text(), "12");
    // The Qt combo box must show the read hour too, not just the form's value.
    auto* hour = qobject_cast<QComboBox*>(host.widget(main.cmbHour));
    ASSERT_NE(hour, nullptr);
    EXPECT_EQ(hour->currentText().toStdString(), "12");
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_EQ(fx.dialogs.shown().size(), 2u);
    EXPECT_TRUE(main.Visible());
  }
}

} // namespace
