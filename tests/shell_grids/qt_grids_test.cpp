// The flight grids in the real Qt window (offscreen): the built-in flights in their side
// colours, the clone and advanced grids, a user's click on a row that opens the flight editor,
// a switch of teams, and the player's flight edited twice in the grid before Create Mission Now.
// Screenshots go to the build folder.
#include <QApplication>
#include <QTest>

#include "app/common/flightgrid.h"
#include "app/common/staging.h"
#include "app/shell/flightrows.h"
#include "gui/grid_widget.h"
#include "tests/gui/hosted.h"
#include "tests/shell_grids/grids_support.h"
#include "tests/support/qt_program.h"

namespace grids_test {
namespace {

using testing_support::screenshotPath;

TEST(GridsQt, TheFlightGridsInTheRealWindow) {
  testing_support::QtProgram qt("test_shell_grids");
  testing_support::ProgramFixture& fx = qt.fx;
  gui::QtHost& host = qt.host;
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain* f = p.loaded<app::frmMain>();
  ASSERT_NE(f, nullptr);
  host.syncNow();

  auto* grid = qobject_cast<gui::GridWidget*>(host.widget(f->flxVXMB));
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isVisible());
  EXPECT_EQ(grid->cell(0, 3).text.toStdString(), "Aircraft   (F) = Flyable");
  EXPECT_EQ(grid->cell(1, 3).text.toStdString(), kP40);
  EXPECT_EQ(grid->cell(5, 3).text.toStdString(), kA6M2);
  EXPECT_EQ(grid->cell(1, 0).back, QColor(255, 0, 0));
  EXPECT_EQ(grid->cell(5, 0).back, QColor(0, 0, 255));
  EXPECT_EQ(grid->cell(5, 0).fore, QColor(255, 255, 255));
  auto* counts = qobject_cast<gui::GridWidget*>(host.widget(f->flx4));
  ASSERT_NE(counts, nullptr);
  EXPECT_EQ(counts->cell(8, 0).text.toStdString(), "1");
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshotPath("grids_main_window.png")));

  // The clone grid and the advanced grid, each by its box.
  f->chkShowClone.userClick();
  host.syncNow();
  EXPECT_TRUE(host.widget(f->flx2)->isVisible());
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshotPath("grids_clone_grid.png")));
  f->chkShowClone.userClick();
  f->chkShowSkin.userClick();
  host.syncNow();
  EXPECT_TRUE(host.widget(f->flx3)->isVisible());
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshotPath("grids_advanced_grid.png")));
  f->chkShowSkin.userClick();
  host.syncNow();

  // A user's click on the aircraft of the other side's second flight opens the editor on it.
  f->flxVXMB.setTextMatrix(6, app::kGridPlanes, "3");
  f->flxVXMB.setTextMatrix(6, app::kGridClones, "2");
  app::UpdateFlightCountGrid(p);
  host.syncNow();
  std::string shownAircraft;
  bool editorShot = false;
  guitest::whenModal([&](QWidget*) {
    app::frmFlight& editor = p.form<app::frmFlight>();
    shownAircraft = editor.cmbAircraft.Text();
    editorShot = gui::saveScreenshot(editor, screenshotPath("grids_row_in_flight_editor.png"));
    editor.CancelButton.userClick();
  });
  const QRect cell = grid->cellRect(6, 3);
  guitest::click(grid->viewport(), cell.center());
  host.syncNow();
  EXPECT_EQ(shownAircraft, kA6M2);
  EXPECT_TRUE(editorShot);
  EXPECT_FALSE(p.form<app::frmFlight>().Visible());
  EXPECT_EQ(f->flxVXMB.Row(), 6);
  EXPECT_EQ(f->flxVXMB.ColSel(), 13);
  EXPECT_EQ(counts->cell(6, 0).text.toStdString(), "9");
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshotPath("grids_after_editing.png")));

  // Play For Enemy Team: the player flies the blue side's flights.
  f->btnSwitchArmy.userClick();
  host.syncNow();
  EXPECT_TRUE(f->optBlue.Value());
  EXPECT_EQ(grid->cell(1, 0).back, QColor(0, 0, 255));
  EXPECT_EQ(grid->cell(2, 1).text.toStdString(), "3");
  EXPECT_TRUE(gui::saveScreenshot(*f, screenshotPath("grids_enemy_team.png")));
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
} // namespace grids_test

namespace grids_test {
namespace {

// The player's flight edited twice in the real window: when the flight editor closes, the grid
// has the focus back and the player rules run, so the second edit, into an aircraft without a
// cockpit, gets the rule's box at once; Create Mission Now then puts no player in it.
TEST(GridsQt, ThePlayersFlightEditedASecondTimeIsJudgedWhenTheEditorCloses) {
  testing_support::QtProgram qt("test_shell_grids");
  testing_support::ProgramFixture& fx = qt.fx;
  gui::QtHost& host = qt.host;
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& f = p.form<app::frmMain>();
  fx.dialogs.clear();
  host.syncNow();
  ASSERT_EQ(f.cmbPlayFlight.ListIndex(), 1);
  auto* grid = qobject_cast<gui::GridWidget*>(host.widget(f.flxVXMB));
  ASSERT_NE(grid, nullptr);

  // A click on flight 1's aircraft opens the editor; the aircraft is picked by a click on the
  // list, its name typed into the list that opens and Enter, and OK pressed.
  const auto edit = [&](const QString& aircraft) {
    guitest::whenModal([&, aircraft](QWidget*) {
      app::frmFlight& editor = p.form<app::frmFlight>();
      // A user's pause: the list's search starts afresh.
      QTest::qWait(QApplication::keyboardInputInterval() + 50);
      guitest::click(host.widget(editor.cmbAircraft));
      guitest::settle();
      guitest::typeKeys(aircraft);
      guitest::press(Qt::Key_Return);
      guitest::click(host.widget(editor.OKButton));
    });
    guitest::click(grid->viewport(), grid->cellRect(1, app::kGridAircraft).center());
    host.syncNow();
  };
  edit(QStringLiteral("(F) Yak-1 (1941)"));
  EXPECT_EQ(f.flxVXMB.TextMatrix(1, app::kGridAircraft), "(F) Yak-1 (1941)");
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 1);

  fx.dialogs.ok("Flight '1', which you selected to fly in, either has No aircraft or does not have a Flyable '(F)' "
                "aircraft type in it.");
  edit(QStringLiteral("Li-2 (1942)"));
  EXPECT_EQ(f.flxVXMB.TextMatrix(1, app::kGridAircraft), "Li-2 (1942)");
  // On a display the main window is active again a moment after the editor has gone.
  EXPECT_TRUE(QTest::qWaitFor([&] { return fx.dialogs.pending() == 0; }, 2000));
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "Invalid Selection");
  EXPECT_EQ(f.ActiveControl(), &f.flxVXMB);
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 0);

  // Created, the mission has no player: none sits in the Li-2.
  const std::string shown = qt.createMission();
  EXPECT_EQ(shown.rfind("The mission was successfully created.", 0), 0u) << shown;
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  const std::string single = testing_support::TempDir::read(
      testing_support::ProgramFixture::hostOf(fx.dataFolder + "staging\\" + app::kSingleMissionFile));
  EXPECT_EQ(single.find("\r\n  player "), std::string::npos) << single.substr(0, 300);
}

} // namespace
} // namespace grids_test
