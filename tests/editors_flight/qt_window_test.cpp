// The flight editor in the real Qt host (offscreen): every control gets its widget, the long
// lists arrive in full, and a picture of the window with a red flight loaded.
#include <QComboBox>
#include <QImage>

#include "tests/editors_flight/flight_fixture.h"
#include "tests/support/qt_program.h"

namespace flight_test {
namespace {

TEST(FlightEditorQt, TheWindowInTheRealHost) {
  testing_support::QtProgram qt("test_editors_flight");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    paintSides(p);
    app::frmFlight& f = loadEditors(p);

    // A red flight as the flight grid click leaves it.
    f.cmbNumber.setText("4");
    f.cmbSkill.setText("Veteran");
    f.cmbAircraft.setText("(F) Yak-9T (1943)");
    f.cmbFuel.setText("100");
    f.cmbDelay.setText("0");
    f.cmbAirAttack.setListIndex(0);
    f.cmbGroundAttack.setListIndex(0);
    f.cmbCloneNo.setListIndex(2);
    f.Show();

    const std::string png = testing_support::screenshotPath("frmFlight.png");
    ASSERT_TRUE(gui::saveScreenshot(f, png));
    QImage shot(QString::fromStdString(png));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), (f.Width() - 90) / 15);

    testing_support::expectWidgets(host, f);
    auto* spacing = qobject_cast<QComboBox*>(host.widget(f.cmbX));
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->count(), 6000);
    EXPECT_EQ(spacing->currentText(), "150");
    auto* unit = qobject_cast<QComboBox*>(host.widget(f.cmbRegiment));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->currentText().toStdString(), f.cmbRegiment.Text());

    // With the three panels open.
    f.cmdMoreClone.Press();
    f.cmdMoreStart.Press();
    f.cmdMoreDup.Press();
    ASSERT_TRUE(gui::saveScreenshot(f, testing_support::screenshotPath("frmFlight_panels.png")));
    f.Hide();
    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
}

} // namespace
} // namespace flight_test
