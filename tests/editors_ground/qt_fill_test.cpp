// The fill commands from their real buttons in the Qt host (offscreen), with the program's own
// random generator: Random, All = First, Random All, the year list, the matching with the
// built-in flights, the suggestions; a picture of the Static Aircraft tab after them.
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "app/briefing/frmBrief.h"
#include "app/common/flightgrid.h"
#include "app/editors/ground/frmGround.h"
#include "app/shell/frmMain.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

TEST(GroundQtFill, EveryFillCommandFromItsButton) {
  testing_support::QtProgram qt("test_editors_ground");
  ASSERT_TRUE(qt.start());
  gui::QtHost& host = qt.host;
  app::frmGround& f = *qt.program().loaded<app::frmGround>();
  app::frmBrief& brief = *qt.program().loaded<app::frmBrief>();
  f.Show();
  host.syncNow();
  auto click = [&](ui::Control& control) {
    guitest::click(host.widget(control));
    host.syncNow();
  };
  auto* tabs = qobject_cast<QTabWidget*>(host.widget(f.sst1));
  ASSERT_NE(tabs, nullptr);
  click(f.optCustom);
  ASSERT_TRUE(f.optCustom.Value());

  // Random and All = First on the trains' tab.
  tabs->setCurrentIndex(3);
  host.syncNow();
  click(f.cmdRandom(3));
  for (int s = 0; s < 4; ++s) EXPECT_GE(f.cmbT3(s).ListIndex(), 2) << s;
  f.cmbT3(1).setListIndex(1);
  click(f.cmdMatch1(3));
  EXPECT_EQ(f.cmbT3(1).ListIndex(), f.cmbT3(0).ListIndex());
  EXPECT_EQ(f.cmbT3(3).ListIndex(), f.cmbT3(2).ListIndex());

  click(f.cmdRandomAll);
  for (int c = 0; c < app::kGroundCategories; ++c)
    for (int s = 0; s < app::GroundSlotCount(c); ++s) EXPECT_GE(f.SlotList(c, s).ListIndex(), 2) << c << "," << s;
  EXPECT_GE(f.cmbCountry(0).ListIndex(), 1);
  EXPECT_GE(f.cmbCountry(1).ListIndex(), 1);

  // The year list, as a user picks from it.
  tabs->setCurrentIndex(4);
  host.syncNow();
  auto* years = qobject_cast<QComboBox*>(host.widget(f.cmbYear));
  ASSERT_NE(years, nullptr);
  ASSERT_EQ(years->count(), 12);
  years->setCurrentIndex(7);
  emit years->activated(7);
  EXPECT_EQ(f.lblYear.Caption(), "1943");
  EXPECT_EQ(brief.dtpDate.Value(), (ui::Date{1943, 9, 1}));
  EXPECT_FALSE(brief.Visible());

  // The built-in flights fly the P-40 for the United States and the A6M2 on the other side,
  // whose unit carries the player's country too; the other side's flights get a Japanese unit.
  app::frmMain& main = *qt.program().loaded<app::frmMain>();
  for (int r = 5; r <= 8; ++r) main.flxVXMB.setTextMatrix(r, app::kGridUnit, "[Ja] Japan (No Unit)");
  click(f.cmdMatch);
  EXPECT_EQ(f.cmbCountry(0).Text(), "[us] United States");
  EXPECT_EQ(f.cmbCountry(1).Text(), "[ja] Japan");
  EXPECT_EQ(f.cmbT4(0).Text(), "(F) P-40 E (1941)");
  EXPECT_EQ(f.cmbT4(7).Text(), "(F) A6M2 (1940)");
  EXPECT_EQ(f.cmbT4(1).Text(), "(F) SBD5 (1943)");
  click(f.cmdSet);
  EXPECT_EQ(f.cmbT4(0).Text(), "(F) P-39Q-1 Airacobra (1943)");
  host.syncNow();
  ASSERT_TRUE(gui::saveScreenshot(f, testing_support::screenshotPath("frmGround_suggested.png")));

  tabs->setCurrentIndex(0);
  host.syncNow();
  click(f.cmdGSet(0));
  EXPECT_EQ(f.cmbT0(0).Text(), "Studebaker Truck");
  EXPECT_EQ(f.cmbT0(5).Text(), "Kurogane Scout Car");

  for (int c = 0; c < app::kGroundCategories; ++c)
    for (int s = 0; s < app::GroundSlotCount(c); ++s) f.SlotList(c, s).setListIndex(1);
  click(f.cmdSuggAllG);
  EXPECT_EQ(f.cmbT4(0).Text(), "Remove");
  EXPECT_EQ(f.cmbT8(0).Text(), "Air Raid Siren");
  click(f.cmdSuggAll);
  EXPECT_EQ(f.cmbT4(0).Text(), "(F) P-39Q-1 Airacobra (1943)");
  tabs->setCurrentIndex(8);
  host.syncNow();
  f.cmbT13(0).setListIndex(2);
  click(f.cmdGSet(8));
  EXPECT_EQ(f.cmbT13(0).Text(), "Remove");
  click(f.cmdAll);
  EXPECT_EQ(f.cmbT4(0).Text(), "(F) P-40 E (1941)");
  for (const auto& box : qt.fx.dialogs.shown()) ADD_FAILURE() << box.text;

  click(f.cmdOK);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(f.flxr.TextMatrix(1, 5), std::to_string(f.cmbT4(0).ListIndex()));
}

} // namespace
