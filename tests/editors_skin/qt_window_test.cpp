// The advanced features window in the real Qt host (offscreen): every control gets its widget,
// and a picture of the window with a flight loaded, a skin previewed and a nose-art warning.
#include <QComboBox>
#include <QImage>
#include <QLabel>

#include <filesystem>

#include "tests/editors_skin/skin_fixture.h"
#include "tests/support/qt_program.h"

namespace skin_test {
namespace {

// An olive-green skin with a lighter band and a roundel, to tell the preview from a flat box.
std::array<std::uint8_t, 3> oliveSkin(int x, int y) {
  const int dx = x - 96, dy = y - 40;
  if (dx * dx + dy * dy < 14 * 14) return {230, 230, 240};
  if (dx * dx + dy * dy < 22 * 22) return {30, 50, 160};
  if (y > 70 && y < 90) return {150, 150, 100};
  return {85, 95, 50};
}

std::array<std::uint8_t, 3> portrait(int x, int y) {
  const int dx = x - 32, dy = y - 28;
  if (dx * dx + dy * dy < 16 * 16) return {230, 190, 150};
  return {static_cast<std::uint8_t>(60 + y), 80, static_cast<std::uint8_t>(120 + x)};
}

TEST(AdvancedFeaturesQt, TheWindowInTheRealHost) {
  testing_support::QtProgram qt("test_editors_skin");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    const std::filesystem::path schemes = fx.gameDir / "PaintSchemes";
    put(schemes / "Skins/P-40E/Olive.bmp", drawnBitmap(128, 128, oliveSkin));
    put(schemes / "Skins/P-40E/Desert.bmp", bitmap(200, 180, 120));
    put(schemes / "Pilots/Ace.bmp", drawnBitmap(64, 64, portrait));
    put(schemes / "Noseart/Betty.bmp", bitmap(220, 40, 60));
    ASSERT_TRUE(qt.start());
    flight_test::paintSides(p);
    app::frmFlight& f = flight_test::loadEditors(p);
    app::frmSkin& s = p.form<app::frmSkin>();

    // A red P-40 flight of a US unit, its row loaded as the flight grid click does.
    app::frmMain& main = p.form<app::frmMain>();
    main.flxVXMB.setRow(2);
    f.cmbNumber.setText("4");
    f.cmbAircraft.setText("(F) P-40 E (1941)");
    f.cmbRegiment.setText("[US] USA (No Unit)");
    const std::pair<int, const char*> row[] = {{2, "Ace"},     {3, "Desert"}, {4, "Ace"},     {5, "1"},
                                               {6, "Veteran"}, {7, "Desert"}, {10, "Average"}, {14, "Rookie"},
                                               {17, "0"},      {19, "1"},     {22, "1"},       {24, "Betty"}};
    for (auto [col, text] : row) main.flx3.setTextMatrix(2, col, text);
    s.cmdLoadMatrix.Press();
    s.cmbPilot(1).setText("Ace");
    s.cmbSkin(0).setText("Olive");
    // The unit changes to one that may not carry nose art: aircraft 1's warning shows.
    f.cmbRegiment.setListIndex(f.cmbRegiment.ListCount() - 1);
    ASSERT_NE(f.cmbRegiment.Text().rfind("[U", 0), 0u);
    s.CheckNoseArtLabels();
    s.Show();

    const std::string png = testing_support::screenshotPath("frmSkin.png");
    ASSERT_TRUE(gui::saveScreenshot(s, png));
    QImage shot(QString::fromStdString(png));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), (s.Width() - 90) / 15);

    testing_support::expectWidgets(host, s);
    auto* preview = qobject_cast<QLabel*>(host.widget(s.imgSkin));
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->pixmap().isNull());
    auto* skinList = qobject_cast<QComboBox*>(host.widget(s.cmbSkin(0)));
    ASSERT_NE(skinList, nullptr);
    EXPECT_EQ(skinList->currentText(), "Olive");
    EXPECT_EQ(skinList->count(), 3);
    EXPECT_TRUE(host.widget(s.lblNoNose(0))->isVisible());
    EXPECT_FALSE(host.widget(s.lblNoNose(1))->isVisible());

    s.Hide();
    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
}

} // namespace
} // namespace skin_test
