// Clone flights in the real Qt host (offscreen): the player gives a flight clones in the flight
// editor's window, presses its OK, then "Create Mission Now"; the mission holds the clones.

#include "app/common/flightgrid.h"
#include "app/editors/flight/frmFlight.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"
#include "tests/writer_clones/clones_fixture.h"

namespace {

using namespace clones_test;

TEST(ClonesQt, ClonesChosenInTheFlightEditorAreCreated) {
  testing_support::QtProgram qt("test_writer_clones");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    app::frmMain& main = p.form<app::frmMain>();
    app::frmFlight& f = p.form<app::frmFlight>();
    fillFlights(main, twoFlights());
    host.syncNow();

    // The enemy flight gets three clones in waves of two with rising skill.
    guitest::whenModal([&](QWidget*) {
      f.cmbCloneNo.setText("3");
      f.cmbWaveSize.setText("2");
      f.cmbCloneSkill.setListIndex(1);
      EXPECT_TRUE(gui::saveScreenshot(f, testing_support::screenshotPath("frmFlight_clones.png")));
      guitest::click(host.widget(f.OKButton));
    });
    ui::guardEvent(p, [&] {
      main.flxVXMB.setRow(5);
      main.flxVXMB.setCol(1);
      main.flxVXMB.Click();
    });
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(main.flxVXMB.TextMatrix(5, app::kGridClones), "3");
    EXPECT_EQ(main.flx2.TextMatrix(5, app::kClonePerWave), "2");
    EXPECT_EQ(main.flx2.TextMatrix(5, app::kCloneWaveSkill), "1");

    const std::string shown = qt.createMission();
    EXPECT_EQ(shown.rfind("The mission was successfully created.", 0), 0u) << shown;
    for (const auto& box : fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;

    const std::string staging = fx.dataFolder + "staging\\";
    const std::string single =
        readFile(testing_support::ProgramFixture::hostOf(staging + app::kSingleMissionFile));
    const std::string clones = readFile(testing_support::ProgramFixture::hostOf(staging + app::kCloneUsedFile));
    EXPECT_EQ(clones, "III_JG5_200\r\nIII_JG5_201\r\nIII_JG5_202\r\n");
    EXPECT_NE(single.find("  III_JG5_212\r\n  III_JG5_200\r\n  III_JG5_201\r\n  III_JG5_202\r\n[16GvIAP00]"),
              std::string::npos);
    for (const char* wing : {"III_JG5_200", "III_JG5_201", "III_JG5_202"}) {
      EXPECT_NE(single.find(std::string("[") + wing + "]\r\n"), std::string::npos) << wing;
      EXPECT_NE(single.find(std::string("[") + wing + "_Way]\r\n"), std::string::npos) << wing;
    }

    // The main window with its clone grid shown.
    ui::guardEvent(p, [&] { main.chkShowClone.setValue(1); });
    host.syncNow();
    EXPECT_TRUE(gui::saveScreenshot(main, testing_support::screenshotPath("frmMain_clones.png")));
  }
}

} // namespace
