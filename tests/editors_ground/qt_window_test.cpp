// The ground objects editor in the real Qt host (offscreen): the tab strip greyed in default
// mode, every tab reached by the user in custom mode with a picture of each, and OK from its
// real button.
#include <QComboBox>
#include <QImage>
#include <QTabWidget>

#include <string>

#include <gtest/gtest.h>

#include "app/common/windowkit.h"
#include "app/editors/ground/frmGround.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

TEST(GroundQt, EveryTabInTheRealHost) {
  testing_support::QtProgram qt("test_editors_ground");
  {
    // The program as it starts: the editor is loaded hidden with the main window.
    gui::QtHost& host = qt.host;
    ASSERT_TRUE(qt.start());
    app::frmGround* loaded = qt.program().loaded<app::frmGround>();
    ASSERT_NE(loaded, nullptr);
    app::frmGround& f = *loaded;
    EXPECT_FALSE(f.Visible());
    f.lblYear.setCaption("1943");
    f.Show();
    host.syncNow();
    testing_support::expectWidgets(host, f);
    auto* tabs = qobject_cast<QTabWidget*>(host.widget(f.sst1));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 9);
    // Default mode: the strip and tab 0 are greyed.
    EXPECT_FALSE(tabs->isEnabled());
    EXPECT_FALSE(host.widget(f.cmbT0(0))->isEnabled());
    EXPECT_TRUE(host.widget(f.cmdOK)->isEnabled());
    ASSERT_TRUE(gui::saveScreenshot(f, testing_support::screenshotPath("frmGround_default.png")));

    // Custom mode from the real option button, then a choice in a real list.
    guitest::click(host.widget(f.optCustom));
    ASSERT_TRUE(f.optCustom.Value());
    host.syncNow();
    EXPECT_TRUE(tabs->isEnabled());
    auto* first = qobject_cast<QComboBox*>(host.widget(f.cmbT0(0)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count(), f.cmbText(0).ListCount());
    first->setCurrentIndex(2);
    emit first->activated(2);   // as a user picks it from the drop-down
    EXPECT_EQ(f.cmbT0(0).ListIndex(), 2);
    f.cmbCountry(0).setListIndex(1);
    f.cmbCountry(1).setListIndex(1);

    // Every tab, as a user switches to it; each picture shows its page.
    for (int t = 0; t < 9; ++t) {
      tabs->setCurrentIndex(t);
      EXPECT_EQ(f.sst1.Tab(), t);
      host.syncNow();
      EXPECT_TRUE(host.widget(f.fraG(t))->isVisible()) << t;
      if (t == 4) {
        EXPECT_TRUE(host.widget(f.cmbCountry(1))->isVisible());
      }
      const std::string png = testing_support::screenshotPath("frmGround_tab" + std::to_string(t) + ".png");
      ASSERT_TRUE(gui::saveScreenshot(f, png));
      QImage shot(QString::fromStdString(png));
      ASSERT_FALSE(shot.isNull());
      EXPECT_EQ(shot.width(), (f.Width() - ui::kFrameWidth) / 15);   // the design area
    }

    guitest::click(host.widget(f.cmdOK));
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(qt.fx.dialogs.shown().empty());
    EXPECT_EQ(f.sst1.Tab(), 0);
    EXPECT_EQ(f.flxr.TextMatrix(1, 1), "2");
    EXPECT_EQ(f.flxr.TextMatrix(2, app::frmGround::kCountryCol), "1");
  }
}

} // namespace
