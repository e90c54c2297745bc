// The rule-set window in the real Qt host (offscreen): opened from the main window's button,
// a set chosen in its list, OK clicked; its picture is saved.
#include <QComboBox>
#include <QImage>

#include "app/random/frmRandom.h"
#include "app/shell/frmMain.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

TEST(RuleSetWindowQt, ChooseASetAndOk) {
  testing_support::QtProgram qt("test_random");
  {
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    app::frmMain* f = p.loaded<app::frmMain>();
    ASSERT_NE(f, nullptr);
    host.syncNow();
    EXPECT_EQ(f->lblRndSet.Caption(), "(A)(U) Unlimited");

    guitest::click(host.widget(f->cmdChangeSet));
    app::frmRandom& w = p.form<app::frmRandom>();
    ASSERT_TRUE(w.Visible());
    testing_support::expectWidgets(host, w);
    auto* sets = qobject_cast<QComboBox*>(host.widget(w.cmbPickSet));
    ASSERT_NE(sets, nullptr);
    EXPECT_EQ(sets->count(), 6);
    // The user's choice in the list.
    sets->setCurrentIndex(2);
    emit sets->activated(2);
    host.syncNow();
    EXPECT_EQ(w.cmbPickSet.ListIndex(), 2);
    EXPECT_EQ(w.cmbAircraft.Text(), "(F) I-16 Type 24 (1941)");
    const std::string png = testing_support::screenshotPath("frmRandom.png");
    EXPECT_TRUE(gui::saveScreenshot(w, png));
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());

    guitest::click(host.widget(w.btnOK));
    host.syncNow();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(f->lblRndSet.Caption(), "(A)(R) Kuban 1943");
    EXPECT_EQ(p.gRuleSetNo, 2);
    EXPECT_TRUE(qt.fx.dialogs.shown().empty());
  }
}

} // namespace
