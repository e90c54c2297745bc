// The mission manager in the real Qt host (offscreen): opened by the main window's button in
// place of it, the user's ticks and country choice, its captions fit, a screenshot; Exit gives the
// main window back and resets the options.
#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

#include "app/manager/frmVXMM.h"
#include "app/shell/frmMain.h"
#include "tests/gui/hosted.h"
#include "tests/support/caption_fit.h"
#include "tests/support/qt_program.h"

namespace {

TEST(ManagerQt, OpensFromTheMainWindow) {
  testing_support::QtProgram qt("test_manager");
  gui::QtHost& host = qt.host;
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  app::frmVXMM& m = p.form<app::frmVXMM>();
  EXPECT_FALSE(m.Visible());

  bool shown = false;
  guitest::whenModal([&](QWidget* window) {
    shown = true;
    EXPECT_EQ(window, host.window(m));
    EXPECT_FALSE(main.Visible());
    EXPECT_FALSE(host.window(main)->isVisible());
    testing_support::expectWidgets(host, m);
    QCoreApplication::processEvents();

    guitest::click(host.widget(m.chkFreezeTime), QPoint(6, 8));
    EXPECT_EQ(m.chkFreezeTime.Value(), 1);
    guitest::click(host.widget(m.chkNoAi), QPoint(6, 8));
    EXPECT_EQ(m.chkNoAi.Value(), 0);
    auto* countries = qobject_cast<QComboBox*>(host.widget(m.cmbCountry));
    ASSERT_NE(countries, nullptr);
    EXPECT_EQ(countries->count(), 11);
    countries->setCurrentIndex(1);
    emit countries->activated(1);
    host.syncNow();
    EXPECT_EQ(m.cmbCountry.Text(), "[DE] Germany");

    for (const std::string& misfit : testing_support::captionsThatDoNotFit(host, m)) ADD_FAILURE() << misfit;
    EXPECT_TRUE(gui::saveScreenshot(m, testing_support::screenshotPath("frmVXMM.png")));
    guitest::click(host.widget(m.cmdExit));
  });
  guitest::click(host.widget(main.cmdVXMM));
  host.syncNow();

  EXPECT_TRUE(shown);
  EXPECT_FALSE(m.Visible());
  EXPECT_TRUE(main.Visible());
  EXPECT_TRUE(host.window(main)->isVisible());
  EXPECT_EQ(m.cmbCountry.Text(), "[RU] USSR");
  EXPECT_EQ(m.chkFreezeTime.Value(), 0);
  EXPECT_EQ(m.chkNoAi.Value(), 1);
  EXPECT_TRUE(qt.fx.dialogs.shown().empty());
}

} // namespace
