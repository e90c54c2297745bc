// "Create Mission Now" in the real Qt host (offscreen): the user's click on the main window's
// button writes the staged files and brings up the result in the help window.
#include <QWidget>

#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

TEST(CreationQt, TheUsersClickCreatesTheMission) {
  testing_support::QtProgram qt("test_writer_mission");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    app::frmMain& main = p.form<app::frmMain>();
    // The player's flight and an enemy flight, as the flight editor leaves them.
    mission_test::fillFlights(main, mission_test::twoFlights());
    host.syncNow();

    // The help window comes up modally; once it shows, its picture is taken and it is closed.
    const std::string shown = qt.createMission([](app::frmTips& tips) {
      EXPECT_TRUE(gui::saveScreenshot(tips, testing_support::screenshotPath("frmTips_created.png")));
    });

    EXPECT_EQ(shown.rfind("The mission was successfully created.", 0), 0u) << shown;
    const std::string single = mission_test::readFile(
        testing_support::ProgramFixture::hostOf(fx.dataFolder + "staging\\" + app::kSingleMissionFile));
    EXPECT_EQ(single.rfind("[MAIN]\r\n  MAP ", 0), 0u);
    EXPECT_NE(single.find("[Wing]\r\n"), std::string::npos);
    EXPECT_TRUE(fx.dialogs.shown().empty());
    for (const auto& box : fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;
  }
}

} // namespace
