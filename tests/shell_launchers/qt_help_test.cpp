// The help and the tug delay in the real Qt host (offscreen): a user's click on a "?" button and
// on Help > About brings up the help window, closed by its own OK button; the tug delay command
// runs from its menu action. Pictures of the help window are saved.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>

#include <filesystem>
#include <string>

#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "app/shell/module1.h"
#include "gui/qt_host.h"
#include "tests/gui/hosted.h"
#include "app/shell/startup.h"
#include "tests/support/program_fixture.h"

namespace {

TEST(HelpQt, HelpWindowFromAButtonAndTheHelpMenu) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "test_shell_launchers";
  char* argv[] = {name, nullptr};
  QApplication qt(argc, argv);
  {
    testing_support::ProgramFixture fx;
    gui::QtHost host;
    app::Program p(app::Services{host, fx.dialogs, fx.clock, fx.systemRandom, fx.launcher, *fx.registry},
                   fx.programFolder);
    host.attach(p);
    ui::guardEvent(p, [&] { app::Main(p); });
    ASSERT_FALSE(p.Ended());
    app::frmMain* f = p.loaded<app::frmMain>();
    ASSERT_NE(f, nullptr);
    host.syncNow();
    const std::string folder = std::string(ALDEV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);

    // Shows what the help window came up with, saves its picture and presses its OK button.
    auto closeHelp = [&](const std::string& png, std::string& text) {
      guitest::whenModal([&, png](QWidget*) {
        app::frmTips& tips = p.form<app::frmTips>();
        text = tips.txtTips.Text();
        EXPECT_TRUE(gui::saveScreenshot(tips, folder + "/" + png));
        auto* edit = qobject_cast<QPlainTextEdit*>(host.widget(tips.txtTips));
        EXPECT_NE(edit, nullptr);
        if (edit) {
          EXPECT_EQ(edit->toPlainText().toStdString().substr(0, 20), text.substr(0, 20));
        }
        guitest::click(host.widget(tips.OKButton));
      });
    };

    std::string takeOff;
    closeHelp("frmTips_takeoff.png", takeOff);
    guitest::click(host.widget(f->Command2));
    EXPECT_EQ(takeOff, app::GetVXText(p, fx.dataFolder + "missionDefaults\\mischelp.ini", 21));
    EXPECT_FALSE(p.form<app::frmTips>().Visible());

    std::string about;
    closeHelp("frmTips_about.png", about);
    QAction* aboutItem = host.action(f->mnuHelpAbout);
    ASSERT_NE(aboutItem, nullptr);
    aboutItem->trigger();
    EXPECT_EQ(about.rfind("* Aldevrone Mission Generator (VXMG) Version 5.0.32", 0), 0u);
    QImage shot(QString::fromStdString(folder + "/frmTips_about.png"));
    EXPECT_FALSE(shot.isNull());

    fx.dialogs.ok("VXMG Engine Version");
    host.action(f->mnuHelpVer)->trigger();
    fx.dialogs.typed("8", "CURRENT DELAY: 5 minutes.");
    host.action(f->mnuAdvancedTugDelay)->trigger();
    EXPECT_EQ(testing_support::TempDir::read(testing_support::ProgramFixture::hostOf(
                  fx.dataFolder + "missionDefaults\\tugDelay.ini")),
              "8\r\n");
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    EXPECT_TRUE(f->Visible());
    ui::guardEvent(p, [&] { p.End(); });
  }
}

} // namespace
