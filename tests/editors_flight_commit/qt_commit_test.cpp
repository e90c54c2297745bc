// The flight editor's OK, Cancel and advanced features button in the real Qt host (offscreen):
// the player's mouse on the real buttons of the modal windows.
#include "app/common/flightgrid.h"
#include "tests/editors_flight_commit/commit_fixture.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace commit_test {
namespace {

TEST(FlightCommitQt, OkCancelAndTheAdvancedFeaturesInTheRealWindows) {
  testing_support::QtProgram qt("test_editors_flight_commit");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    fillFlights(p);
    app::frmMain& main = p.form<app::frmMain>();
    app::frmFlight& f = p.form<app::frmFlight>();
    app::frmSkin& s = p.form<app::frmSkin>();
    auto button = [&](ui::Control& control) { return host.widget(control); };
    // The editor as the flight grid click shows it; the player acts once it is up.
    auto edit = [&](int row, std::function<void()> player) {
      openRow(p, row);
      guitest::whenModal([player](QWidget*) { player(); });
      ui::guardEvent(p, [&] { f.Show(ui::Form::vbModal, &main); });
    };

    edit(3, [&] {
      f.cmbFuel.setText("25");
      guitest::click(button(f.OKButton));
    });
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(main.flxVXMB.TextMatrix(3, app::kGridFuel), "25");

    const Cells before = cellsOf(main.flxVXMB);
    edit(3, [&] {
      f.cmbAircraft.setText("(F) P-40 E (1941)");
      f.cmbFuel.setText("100");
      guitest::click(button(f.CancelButton));
    });
    EXPECT_FALSE(f.Visible());
    expectCells(main.flxVXMB, before);

    std::string title;
    edit(7, [&] {
      // The advanced features window runs its own modal loop inside the click.
      guitest::whenModal([&](QWidget*) {
        title = s.lblCurrent.Caption();
        guitest::click(button(s.cmdSkinHide));
      });
      guitest::click(button(f.cmdSkin));
      guitest::click(button(f.OKButton));
    });
    EXPECT_EQ(title, "4x (F) Bf-109 E-4 (1940), [De] III. JG 52");
    EXPECT_FALSE(s.Visible());
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
}

} // namespace
} // namespace commit_test
