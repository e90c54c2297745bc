// The dogfight options in the real Qt host (offscreen): the user ticks "No Parachutes for Friend
// Spawn Areas" and "Include only aircraft used in Flight Grid" on the main window and clicks
// "Create Mission Now"; the dogfight file's born places carry the marks and the lists, and the
// born places without aircraft belong to no side.
#include <QWidget>

#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

TEST(BornPlacesQt, TheUsersBoxesShapeTheBornPlaces) {
  testing_support::QtProgram qt("test_writer_dogfight");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    app::frmMain& main = p.form<app::frmMain>();
    // The blue flight's aircraft has no flyable dogfight name: with AI aircraft barred from the
    // arena, the flight groups give the red side's aircraft only.
    auto flights = mission_test::twoFlights();
    flights[4][2] = "He-111Z Zwilling (1942)";
    mission_test::fillFlights(main, flights);
    main.chkNPF.setValue(0);
    main.chkNoRule.setValue(0);
    main.chkNoAi.setValue(1);
    host.syncNow();

    // The boxes lie on the dogfight options panel, which its button opens.
    guitest::click(host.widget(main.cmdDFOptions));
    ASSERT_TRUE(main.fra1.Visible());
    guitest::click(host.widget(main.chkNPF));
    guitest::click(host.widget(main.chkNoRule));
    ASSERT_EQ(main.chkNPF.Value(), 1);
    ASSERT_EQ(main.chkNoRule.Value(), 1);
    EXPECT_TRUE(gui::saveScreenshot(main, testing_support::screenshotPath("frmMain_dogfight_boxes.png")));
    guitest::click(host.widget(main.cmdHide1));

    const std::string shown = qt.createMission();

    EXPECT_EQ(shown.rfind("The mission was successfully created.", 0), 0u) << shown;
    for (const auto& box : fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;
    const std::string dogfight = mission_test::readFile(
        testing_support::ProgramFixture::hostOf(fx.dataFolder + "staging\\" + app::kDogfightMissionFile));
    const std::string expected =
        "[BornPlace]\r\n"
        "  1 3000 109977 100390 0\r\n"
        "  1 3000 146656 124812 0\r\n"
        "  0 3000 106525 132716\r\n"
        "  0 3000 82030 117397\r\n"
        "[BornPlace0]\r\n  Yak-1\r\n[BornPlace1]\r\n  Yak-1\r\n[BornPlace2]\r\n[BornPlace3]\r\n";
    ASSERT_GE(dogfight.size(), expected.size());
    EXPECT_EQ(dogfight.substr(dogfight.size() - expected.size()), expected);
  }
}

} // namespace
