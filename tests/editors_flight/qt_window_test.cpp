// The flight editor in the real Qt host (offscreen): every control gets its widget, the long
// lists arrive in full, and a picture of the window with a red flight loaded.
#include <QApplication>
#include <QComboBox>
#include <QImage>

#include <filesystem>
#include <memory>

#include "app/shell/startup.h"
#include "gui/qt_host.h"
#include "tests/editors_flight/flight_fixture.h"

namespace flight_test {
namespace {

TEST(FlightEditorQt, TheWindowInTheRealHost) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "test_editors_flight";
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

    const std::string folder = std::string(ALDEV_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    const std::string png = folder + "/frmFlight.png";
    ASSERT_TRUE(gui::saveScreenshot(f, png));
    QImage shot(QString::fromStdString(png));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), f.Width() / 15);

    for (ui::Control* control : f.Controls()) {
      if (control->visual()) {
        EXPECT_NE(host.widget(*control), nullptr) << control->Name();
      }
    }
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
    ASSERT_TRUE(gui::saveScreenshot(f, folder + "/frmFlight_panels.png"));
    f.Hide();
    EXPECT_TRUE(fx.dialogs.shown().empty());
    ui::guardEvent(p, [&] { p.End(); });
  }
}

} // namespace
} // namespace flight_test
