// The Tools menu's commands of the cache, the messages and QMT in the real Qt host (offscreen).
#include <QAction>
#include <QMenu>

#include "app/shell/frmMain.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"
#include "tests/writer_delivery/delivery_fixture.h"

namespace {

// Runs the cache, message and QMT commands through the QAction each menu item is bound to, and
// checks the captions the host gives them.
TEST(ToolsQt, TheCacheMessageAndQmtItemsRunFromTheirMenuActions) {
  testing_support::QtProgram qt("test_writer_delivery");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    app::frmMain& main = p.form<app::frmMain>();
    // Called again after the QMT location is chosen, before the button's widget is read.
    host.syncNow();

    // The items and their captions as the menu shows them.
    struct Item {
      ui::Menu* menu;
      const char* caption;
    };
    for (const Item& item : {Item{&main.mnuToolsQMT, "Start Dravik's QMT"},
                             Item{&main.mnuToolsQMTDir, "Change/Select Dravik's QMT Location"},
                             Item{&main.mnuToolsUpdateQMT, "Update QMT Initialization Files"},
                             Item{&main.mnuToolsCache, "Played Mission Cache"},
                             Item{&main.mnuToolsCacheControl, "Control How Many FB/PF \"mis\" Files are Backed-Up"},
                             Item{&main.mnuToolsCacheDelete, "Select Files to Delete from Cache"},
                             Item{&main.mnuToolsMessage, "Add/Remove Aldevrone 'USSR' &Messages"}}) {
      QAction* action = host.action(*item.menu);
      ASSERT_NE(action, nullptr) << item.caption;
      EXPECT_EQ(action->text().toStdString(), item.caption);
    }
    // The cache item carries a submenu, not a plain command.
    EXPECT_NE(host.action(main.mnuToolsCache)->menu(), nullptr);
    // No location file was written, so the QMT button starts disabled.
    EXPECT_FALSE(host.widget(main.cmdQMT)->isEnabled());

    // The typed 50, inside the asked range of 10 to 310, is stored in savedfilescache.ini followed
    // by CRLF.
    fx.dialogs.typed("50", "Please enter a number from 10 to 310 below:");
    host.action(main.mnuToolsCacheControl)->trigger();
    EXPECT_EQ(delivery_test::readFile(fx.programDir / "ini" / "savedfilescache.ini"), "50\r\n");

    fx.dialogs.ok("You will no longer see Aldevrone Messages");
    host.action(main.mnuToolsMessage)->trigger();
    EXPECT_TRUE(std::filesystem::exists(fx.programDir / "ini" / "NO_MESSAGE.ini"));

    // QMT's location makes its button usable.
    delivery_test::writeFile(fx.root.path() / "QMT" / "MissionTuner.exe", "MZ");
    fx.dialogs.chooseFile((fx.root.path() / "QMT" / "MissionTuner.exe").string()).ok("Directory Configured.");
    host.action(main.mnuToolsQMTDir)->trigger();
    host.syncNow();
    EXPECT_TRUE(host.widget(main.cmdQMT)->isEnabled());
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    // The main window is still shown after all three commands.
    EXPECT_TRUE(main.Visible());
  }
}

} // namespace
