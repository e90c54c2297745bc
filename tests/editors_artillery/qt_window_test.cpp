// The artillery editor in the real Qt host (offscreen), opened by a user's click on the main
// window's button: greyed in default mode, editable once custom mode is clicked, a list chosen
// from its drop-down with the rate clamp shown at once, a preset button and OK. Pictures of the
// window in both modes.
#include <QComboBox>
#include <QImage>
#include <QRadioButton>

#include <string>

#include <gtest/gtest.h>

#include "app/common/windowkit.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/shell/frmMain.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

const QPoint onCaption(8, 10);

TEST(ArtilleryQt, TheWindowInTheRealHost) {
  testing_support::QtProgram qt("test_editors_artillery");
  {
    testing_support::ProgramFixture& fx = qt.fx;
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    app::frmMain* main = p.loaded<app::frmMain>();
    ASSERT_NE(main, nullptr);
    app::frmArtAI& f = p.form<app::frmArtAI>();
    host.syncNow();

    bool acted = false;
    guitest::whenModal([&](QWidget*) {
      acted = true;
      testing_support::expectWidgets(host, f);
      QWidget* loadGrid = host.widget(f.cmdLoadGrid);
      EXPECT_TRUE(loadGrid == nullptr || !loadGrid->isVisible());
      const std::string greyed = testing_support::screenshotPath("frmArtAI_default.png");
      EXPECT_TRUE(gui::saveScreenshot(f, greyed));
      QImage shot(QString::fromStdString(greyed));
      EXPECT_FALSE(shot.isNull());
      EXPECT_EQ(shot.width(), (f.Width() - ui::kFrameWidth) / 15);
      auto* skill = qobject_cast<QComboBox*>(host.widget(f.cmbSkill(1)));
      ASSERT_NE(skill, nullptr);
      EXPECT_FALSE(skill->isEnabled());
      EXPECT_EQ(skill->currentText(), "Veteran");

      guitest::click(host.widget(f.optCustom), onCaption);
      host.syncNow();
      EXPECT_TRUE(f.optCustom.Value());
      EXPECT_TRUE(skill->isEnabled());
      // Whole part "0" from the drop-down: the tenths follow to "5" on the screen.
      auto* whole = qobject_cast<QComboBox*>(host.widget(f.cmbROF1(0)));
      auto* tenths = qobject_cast<QComboBox*>(host.widget(f.cmbROF2(0)));
      ASSERT_NE(whole, nullptr);
      ASSERT_NE(tenths, nullptr);
      EXPECT_EQ(whole->count(), 101);
      emit whole->activated(0);
      host.syncNow();
      EXPECT_EQ(tenths->currentText(), "5");
      guitest::click(host.widget(f.cmdWeak(1)));
      host.syncNow();
      EXPECT_EQ(qobject_cast<QComboBox*>(host.widget(f.cmbER2(1)))->currentText(), "1");
      EXPECT_TRUE(gui::saveScreenshot(f, testing_support::screenshotPath("frmArtAI_custom.png")));
      guitest::click(host.widget(f.OKButton));
    });
    // The button sits on the ground editors' panel, which the user opens first.
    guitest::click(host.widget(main->cmdGrdEditor));
    host.syncNow();
    guitest::click(host.widget(main->cmdArtAI));
    EXPECT_TRUE(acted);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.flxr.TextMatrix(1, 6), "0");
    EXPECT_EQ(f.flxr.TextMatrix(1, 7), "5");
    EXPECT_EQ(f.flxr.TextMatrix(2, 1), "12");
    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
}

} // namespace
