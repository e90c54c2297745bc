// The ground editors' choices reach a mission created in the real Qt host (offscreen): the user
// opens both editors from the main window, chooses custom mode, removes the other side's truck
// columns and takes the weak gunner preset for the other side, then clicks "Create Mission Now".
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

const QPoint onCaption(8, 10);

TEST(PostProcessQt, TheEditorsChoicesInTheCreatedMission) {
  testing_support::QtProgram qt("test_writer_ground");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    app::frmMain& main = *p.loaded<app::frmMain>();
    mission_test::fillFlights(main, mission_test::twoFlights());
    host.syncNow();
    app::frmGround& ground = p.form<app::frmGround>();
    app::frmArtAI& art = p.form<app::frmArtAI>();

    int editors = 0;
    guitest::whenModal([&](QWidget*) {
      ++editors;
      guitest::click(host.widget(ground.optCustom));
      host.syncNow();
      // The blue truck columns of the first tab: "Remove".
      auto* columns = qobject_cast<QComboBox*>(host.widget(ground.cmbT0(8)));
      ASSERT_NE(columns, nullptr);
      columns->setCurrentIndex(1);
      emit columns->activated(1);
      host.syncNow();
      guitest::click(host.widget(ground.cmdOK));
    });
    guitest::click(host.widget(main.cmdGrdEditor));
    host.syncNow();
    guitest::click(host.widget(main.cmdEditGround));
    host.syncNow();
    guitest::whenModal([&](QWidget*) {
      ++editors;
      guitest::click(host.widget(art.optCustom), onCaption);
      host.syncNow();
      guitest::click(host.widget(art.cmdWeak(1)));
      host.syncNow();
      guitest::click(host.widget(art.OKButton));
    });
    guitest::click(host.widget(main.cmdArtAI));
    host.syncNow();
    ASSERT_EQ(editors, 2);
    ASSERT_TRUE(ground.optCustom.Value());
    ASSERT_EQ(ground.cmbT0(8).Text(), "Remove");
    ASSERT_TRUE(art.optCustom.Value());
    const std::string shown = qt.createMission();

    EXPECT_EQ(shown.rfind("The mission was successfully created.", 0), 0u) << shown;
    const std::string single = mission_test::readFile(
        testing_support::ProgramFixture::hostOf(fx.dataFolder + "staging\\" + app::kSingleMissionFile));
    // The always file's red column stays, its blue one is gone; the blue gun has the preset.
    EXPECT_NE(single.find("  900_Chief Vehicles.RussiaCarsColumnE 1\r\n"), std::string::npos);
    EXPECT_EQ(single.find("Vehicles.Nachschubkp"), std::string::npos);
    // The weak preset: hold fire 12 h 59 min, range 0 km 1 m.
    EXPECT_NE(single.find("Artillery$Flak18_37mm 2 106275.00 132966.00 360.00 779.0 1 1 1\r\n"), std::string::npos)
        << single;
    for (const auto& box : fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;
  }
}

} // namespace
