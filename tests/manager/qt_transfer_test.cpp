// The transfer in the real Qt host (offscreen): the manager, shown modally over the hidden main
// window, hides for the run and comes back as a window the user can go on with.
#include <QTimer>
#include <QWidget>

#include <filesystem>

#include "app/manager/transfer.h"
#include "app/shell/frmMain.h"
#include "platform/ui/controls.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"
#include "tests/support/tempdir.h"

namespace {

// A window with the transfer button, as the manager has it.
class frmTransferHost : public ui::Form {
public:
  explicit frmTransferHost(app::Program& program) : ui::Form(program, "frmTransferHost") {}
  ui::CommandButton cmdTransfer{*this, "cmdTransfer"};
};

TEST(TransferQt, TheManagerComesBackAfterTheRun) {
  testing_support::QtProgram qt("test_manager");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    const std::filesystem::path old = fx.root.path() / "old";
    fx.root.write("old/Missions/Campaign/RU/IL2Fighter/m01.mis", "[MAIN]\r\n");
    fx.root.write("old/Missions/Single/RU/Moscow/Moscow01.mis", "[MAIN]\r\n");
    fx.registryDirectory("SOFTWARE\\Ubi Soft\\IL-2 Sturmovik", old.string());

    app::frmMain& main = p.form<app::frmMain>();
    frmTransferHost& manager = p.form<frmTransferHost>();
    std::string folder;
    manager.cmdTransfer.Click = [&] { folder = app::TransferStockMissions(p, manager); };
    fx.dialogs.answer(ui::Answer::Yes, "Do you wish to proceed?")
        .answer(ui::Answer::Yes, "Windows Registry Check was successful.")
        .ok("Missions Transfered Successfully.");
    QTimer::singleShot(0, [&] { guitest::click(host.widget(manager.cmdTransfer)); });
    ui::guardEvent(p, [&] {
      main.Hide();
      manager.Show(ui::Form::vbModal);
    });
    host.syncNow();

    EXPECT_EQ(folder, old.string() + "\\");
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_EQ(testing_support::TempDir::read(fx.gameDir / "Missions/Campaign/RU/IL2Fighter/m01.mis"), "[MAIN]\r\n");
    EXPECT_EQ(testing_support::TempDir::read(fx.gameDir / "Missions/Single/RU/IL-2 Sturmovik - Moscow/Moscow01.mis"),
              "[MAIN]\r\n");
    // Back, no longer modal, with its button still answering the user.
    EXPECT_TRUE(manager.Visible());
    QWidget* window = host.window(manager);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    fx.dialogs.answer(ui::Answer::No, "Do you wish to proceed?");
    guitest::click(host.widget(manager.cmdTransfer));
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_EQ(folder, "VXNOTHING");
    EXPECT_TRUE(window->isVisible());
  }
}

} // namespace
