// The help and the tug delay in the real Qt host (offscreen): a user's click on a "?" button and
// on Help > About brings up the help window, closed by its own OK button; the tug delay command
// runs from its menu action. Pictures of the help window are saved.
#include <QAction>
#include <QImage>
#include <QPlainTextEdit>

#include <string>

#include "app/common/filehelpers.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

TEST(HelpQt, HelpWindowFromAButtonAndTheHelpMenu) {
  testing_support::QtProgram qt("test_shell_launchers");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    app::frmMain* f = p.loaded<app::frmMain>();
    ASSERT_NE(f, nullptr);
    host.syncNow();

    // Shows what the help window came up with, saves its picture and presses its OK button.
    auto closeHelp = [&](const std::string& png, std::string& text) {
      guitest::whenModal([&, png](QWidget*) {
        app::frmTips& tips = p.form<app::frmTips>();
        text = tips.txtTips.Text();
        EXPECT_TRUE(gui::saveScreenshot(tips, testing_support::screenshotPath(png)));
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
    QImage shot(QString::fromStdString(testing_support::screenshotPath("frmTips_about.png")));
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
  }
}

} // namespace
