// The rockets editor and the clone diagram in the real Qt host (offscreen): every control
// gets its widget, the long lists arrive in full, a right click on the rockets editor's
// background is its Cancel, and a picture of each window.
#include <QComboBox>
#include <QImage>

#include <string>

#include <gtest/gtest.h>

#include "app/editors/flight/frmClone.h"
#include "app/editors/flight/frmRockets.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

TEST(RocketsQt, BothWindowsInTheRealHost) {
  // Both windows without the start-up: only the folders it would set.
  testing_support::QtProgram qt("test_editors_rockets");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    p.gDataFolder = fx.dataFolder;
    p.gGameFolder = fx.gameFolder;

    app::frmRockets& r = p.form<app::frmRockets>();
    // Red rockets from positions 1 and 3, ten a site, committed.
    r.chkEnable(0).setValue(1);
    r.chkpos(0).setValue(1);
    r.chkpos(2).setValue(1);
    r.cmbNumber(0).setListIndex(9);
    r.OKButton.Press();
    r.Show();
    const std::string png = testing_support::screenshotPath("frmRockets.png");
    ASSERT_TRUE(gui::saveScreenshot(r, png));
    QImage shot(QString::fromStdString(png));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), (r.Width() - 90) / 15);
    testing_support::expectWidgets(host, r);
    auto* x = qobject_cast<QComboBox*>(host.widget(r.cmbX(1)));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->count(), 2401);
    EXPECT_EQ(x->currentText(), "150");
    auto* delay = qobject_cast<QComboBox*>(host.widget(r.cmbDelay(0)));
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->count(), 301);

    // A change, then a right click on the background under the buttons: Cancel.
    r.cmbNumber(0).setListIndex(0);
    host.syncNow();
    QWidget* client = host.widget(r.OKButton)->parentWidget();
    guitest::click(client, QPoint(r.OKButton.Left() / 15 + 5, (r.OKButton.Top() + r.OKButton.Height()) / 15 + 3),
                   Qt::RightButton);
    EXPECT_FALSE(r.Visible());
    EXPECT_EQ(r.cmbNumber(0).Text(), "10");

    app::frmClone& c = p.form<app::frmClone>();
    c.lblx.setCaption("150");
    c.lbly.setCaption("150");
    c.lblz0.setCaption("30");
    c.lblz.setCaption("20");
    c.Show();
    ASSERT_TRUE(gui::saveScreenshot(c, testing_support::screenshotPath("frmClone.png")));
    testing_support::expectWidgets(host, c);
    c.OKButton.Press();
    EXPECT_FALSE(c.Visible());

    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
}

} // namespace
