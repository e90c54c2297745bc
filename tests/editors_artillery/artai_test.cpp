// The artillery and ship-gunner skill editor: its lists and controls, default and custom mode,
// the presets, the rate-of-fire clamp, random values with scripted draws, OK, Cancel and Load
// Grid with the committed copy, damaged cells of that copy, and its help topic.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/editors/ground/frmArtAI.h"
#include "app/shell/frmTips.h"
#include "tests/support/program_fixture.h"

namespace {

using app::frmArtAI;
using testing_support::ProgramFixture;
using testing_support::ProgramOptions;

// The default row of the committed copy: hold fire 00:00 on ships and guns, "Veteran", rate
// 1.0, "Both Types", range 0 km 0 m.
const char* const kDefaultRow = "0,0,0,0,2,1,0,0,0,0";
// The settings of a side as the user reads them.
const char* const kDefaultSide = "guns 00:00 0km 0m | ships 00:00 Veteran 1.0 Both Types";

struct ArtAI {
  explicit ArtAI(bool scripted = false) : fx(ProgramOptions{.scriptedRandom = scripted}) { fx.setFolders(); }
  frmArtAI& form() { return fx.program().form<frmArtAI>(); }
  ProgramFixture fx;
};

std::string side(frmArtAI& f, int s) {
  return "guns " + f.cmbHAsleep(s).Text() + ":" + f.cmbMAsleep(s).Text() + " " + f.cmbER1(s).Text() + "km " +
         f.cmbER2(s).Text() + "m | ships " + f.cmbHSsleep(s).Text() + ":" + f.cmbMSsleep(s).Text() + " " +
         f.cmbSkill(s).Text() + " " + f.cmbROF1(s).Text() + "." + f.cmbROF2(s).Text() + " " + f.cmbType(s).Text();
}

std::string gridRow(const frmArtAI& f, int row) {
  std::string text;
  for (int c = 1; c <= 10; ++c) text += (c > 1 ? "," : "") + f.flxr.TextMatrix(row, c);
  return text;
}

std::string rate(frmArtAI& f, int s) { return f.cmbROF1(s).Text() + "." + f.cmbROF2(s).Text(); }

// Every control that default mode greys, as the window names them.
std::vector<ui::Control*> editingControls(frmArtAI& f) {
  std::vector<ui::Control*> all = {&f.fra1, &f.fraA, &f.fraS, &f.cmdDefault, &f.cmdDefault1};
  for (int k = 0; k <= 5; ++k) all.push_back(&f.lbl1(k));
  for (int k = 0; k <= 3; ++k) all.push_back(&f.lbl2(k));
  for (int s = 0; s < 2; ++s) {
    for (ui::ComboBox* list : {&f.cmbType(s), &f.cmbROF1(s), &f.cmbROF2(s), &f.cmbSkill(s), &f.cmbHSsleep(s),
                               &f.cmbMSsleep(s), &f.cmbHAsleep(s), &f.cmbMAsleep(s), &f.cmbER1(s), &f.cmbER2(s)})
      all.push_back(list);
    for (ui::CommandButton* b : {&f.cmdRandom(s), &f.cmdStrong(s), &f.cmdWeak(s), &f.cmdStrong2(s), &f.cmdWeak2(s)})
      all.push_back(b);
  }
  return all;
}

TEST(ArtilleryEditor, ListsAsDesigned) {
  ArtAI a;
  frmArtAI& f = a.form();
  EXPECT_EQ(f.Caption(), "Naval & Ground Artillery Skill Editor");
  struct Case {
    ui::ControlArray<ui::ComboBox>& list;
    int count;
    std::vector<std::pair<int, std::string>> items;   // some items by position
  };
  const std::vector<Case> cases = {
      {f.cmbType, 3, {{0, "Both Types"}, {1, "Moving"}, {2, "Static"}}},
      {f.cmbROF1, 101, {{0, "0"}, {1, "1"}, {57, "57"}, {100, "100"}}},
      {f.cmbROF2, 10, {{0, "0"}, {5, "5"}, {9, "9"}}},
      {f.cmbSkill, 4, {{0, "Rookie"}, {1, "Average"}, {2, "Veteran"}, {3, "Ace"}}},
      {f.cmbHSsleep, 13, {{0, "00"}, {9, "09"}, {12, "12"}}},
      {f.cmbMSsleep, 60, {{0, "00"}, {7, "07"}, {59, "59"}}},
      {f.cmbHAsleep, 13, {{0, "00"}, {10, "10"}, {12, "12"}}},
      {f.cmbMAsleep, 60, {{0, "00"}, {30, "30"}, {59, "59"}}},
      {f.cmbER1, 101, {{0, "0"}, {100, "100"}}},
      {f.cmbER2, 105, {{0, "0"}, {1, "1"}, {5, "5"}, {6, "10"}, {7, "20"}, {55, "500"}, {104, "990"}}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(c.list.Name() + "(" + std::to_string(s) + ")");
      const ui::ComboBox& list = c.list(s);
      EXPECT_EQ(list.ListCount(), c.count);
      EXPECT_EQ(list.ComboStyle(), ui::ComboBox::DropDownList);
      for (const auto& [index, text] : c.items) EXPECT_EQ(list.List(index), text) << index;
    }
  }
  EXPECT_EQ(f.cmbROF1.Count(), 2);
  // The ship lists lie in the ships frame, the artillery lists in the artillery frame.
  EXPECT_EQ(&f.cmbType(1).ContainerOf(), static_cast<ui::Container*>(&f.fraS));
  EXPECT_EQ(&f.cmbER2(0).ContainerOf(), static_cast<ui::Container*>(&f.fraA));
  EXPECT_EQ(&f.fraS.ContainerOf(), static_cast<ui::Container*>(&f.fra1));
  EXPECT_EQ(&f.fraA.ContainerOf(), static_cast<ui::Container*>(&f.fra1));
}

TEST(ArtilleryEditor, CaptionsAndPlaces) {
  ArtAI a;
  frmArtAI& f = a.form();
  struct Case {
    ui::Control& control;
    std::string caption;
    ui::Container* in;
  };
  auto caption = [](ui::Control& c) -> std::string {
    if (auto* l = dynamic_cast<ui::Label*>(&c)) return l->Caption();
    if (auto* b = dynamic_cast<ui::CommandButton*>(&c)) return b->Caption();
    if (auto* o = dynamic_cast<ui::OptionButton*>(&c)) return o->Caption();
    if (auto* fr = dynamic_cast<ui::Frame*>(&c)) return fr->Caption();
    return "?";
  };
  const std::vector<Case> cases = {
      {f.optCustom, "Define Custom Parameters Below", &f},
      {f.optDefault, "Use Default Mission Settings", &f},
      {f.fra1, "Custom Naval && Ground Artillery Skill", &f},
      {f.fraS, "Ships (Moving && Static Types)", &f.fra1},
      {f.fraA, "Artillery, AAA, and Stationary Tanks", &f.fra1},
      {f.lbl1(4), "Applies to which type(s)?", &f.fraS},
      {f.lbl1(3), "Rate of Fire (Whole/Part)", &f.fraS},
      {f.lbl1(2), "Gunner AI Skill", &f.fraS},
      {f.lbl1(1), "Hold Fire (Hours/Minutes)", &f.fraS},
      {f.lbl2(2), " Red/Allies", &f.fraS},
      {f.lbl2(3), " Blue/Axis", &f.fraS},
      {f.cmdStrong2(0), "Strong Red", &f.fraS},
      {f.cmdStrong2(1), "Strong Blue", &f.fraS},
      {f.cmdWeak2(0), "Weak Red", &f.fraS},
      {f.cmdWeak2(1), "Weak Blue", &f.fraS},
      {f.cmdRandom(1), "&Random", &f.fraS},
      {f.cmdDefault1, "&Default", &f.fraS},
      {f.cmdLoadGrid, "Load Grid", &f.fraS},
      {f.lbl1(0), "Hold Fire (Hours/Minutes)", &f.fraA},
      {f.lbl1(5), "Effective Range (Km/m)", &f.fraA},
      {f.lbl2(0), " Red/Allies", &f.fraA},
      {f.lbl2(1), " Blue/Axis", &f.fraA},
      {f.cmdStrong(0), "Strong Red", &f.fraA},
      {f.cmdStrong(1), "Strong Blue", &f.fraA},
      {f.cmdWeak(0), "Weak Red", &f.fraA},
      {f.cmdWeak(1), "Weak Blue", &f.fraA},
      {f.cmdRandom(0), "&Random", &f.fraA},
      {f.cmdDefault, "&Default", &f.fraA},
      {f.OKButton, "&OK", &f},
      {f.CancelButton, "&Cancel", &f},
      {f.Command1, "?", &f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control.Name() + "(" + std::to_string(c.control.Index()) + ")");
    EXPECT_EQ(caption(c.control), c.caption);
    EXPECT_EQ(&c.control.ContainerOf(), c.in);
    EXPECT_EQ(c.control.Visible(), &c.control != &f.cmdLoadGrid);
  }
  EXPECT_TRUE(f.OKButton.Default());
  EXPECT_TRUE(f.CancelButton.Cancel());
  // The committed copy: never shown, 3 rows by 11 columns with its titles.
  EXPECT_FALSE(f.flxr.Visible());
  EXPECT_EQ(f.flxr.Rows(), 3);
  EXPECT_EQ(f.flxr.Cols(), 11);
  const std::vector<std::string> titles = {"ah", "am", "sh", "sm", "s", "r1", "r2", "t", "r1", "r2"};
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(f.flxr.TextMatrix(0, c), titles[c - 1]) << c;
}

TEST(ArtilleryEditor, LoadLeavesDefaultModeCommittedAndTheCloseBoxGreyed) {
  ArtAI a;
  frmArtAI& f = a.form();
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.CloseBoxEnabled());
  EXPECT_FALSE(f.userClose());
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_TRUE(f.optDefault.Value());
  EXPECT_FALSE(f.optCustom.Value());
  for (int s = 0; s < 2; ++s) EXPECT_EQ(side(f, s), kDefaultSide) << s;
  EXPECT_EQ(gridRow(f, 1), kDefaultRow);
  EXPECT_EQ(gridRow(f, 2), kDefaultRow);
  for (ui::Control* c : editingControls(f)) EXPECT_FALSE(c->Enabled()) << c->Name() << "(" << c->Index() << ")";
  // What stays usable in default mode.
  for (ui::Control* c : std::vector<ui::Control*>{&f.optCustom, &f.optDefault, &f.OKButton, &f.CancelButton, &f.Command1})
    EXPECT_TRUE(c->Enabled()) << c->Name();
  // A greyed list takes no user choice.
  f.cmbSkill(0).userSelect(0);
  EXPECT_EQ(f.cmbSkill(0).Text(), "Veteran");
  EXPECT_TRUE(a.fx.dialogs.shown().empty());
}

TEST(ArtilleryEditor, CustomModeEnablesWithoutChangingValues) {
  ArtAI a;
  frmArtAI& f = a.form();
  f.optCustom.userClick();
  EXPECT_TRUE(f.optCustom.Value());
  EXPECT_FALSE(f.optDefault.Value());
  for (ui::Control* c : editingControls(f)) EXPECT_TRUE(c->Enabled()) << c->Name() << "(" << c->Index() << ")";
  for (int s = 0; s < 2; ++s) EXPECT_EQ(side(f, s), kDefaultSide) << s;
  // Back to default mode: the custom values go, both sides at once, and everything greys.
  f.cmdWeak(0).userClick();
  f.cmdStrong2(1).userClick();
  f.optDefault.userClick();
  for (int s = 0; s < 2; ++s) EXPECT_EQ(side(f, s), kDefaultSide) << s;
  for (ui::Control* c : editingControls(f)) EXPECT_FALSE(c->Enabled()) << c->Name() << "(" << c->Index() << ")";
}

TEST(ArtilleryEditor, PresetsChangeOnlyTheirSideAndTheirFrame) {
  struct Case {
    const char* what;
    std::function<void(frmArtAI&)> press;
    std::string red, blue;
  };
  // Each case starts in custom mode from values that no preset gives: guns 05:05 2km 20m,
  // ships 03:03 Average 7.7 Static, on both sides.
  const std::string start = "guns 05:05 2km 20m | ships 03:03 Average 7.7 Static";
  const std::vector<Case> cases = {
      {"Strong Red, artillery", [](frmArtAI& f) { f.cmdStrong(0).userClick(); },
       "guns 00:00 0km 0m | ships 03:03 Average 7.7 Static", start},
      {"Weak Blue, artillery", [](frmArtAI& f) { f.cmdWeak(1).userClick(); },
       start, "guns 12:59 0km 1m | ships 03:03 Average 7.7 Static"},
      {"Weak Red, artillery", [](frmArtAI& f) { f.cmdWeak(0).userClick(); },
       "guns 12:59 0km 1m | ships 03:03 Average 7.7 Static", start},
      {"Strong Red, ships", [](frmArtAI& f) { f.cmdStrong2(0).userClick(); },
       "guns 05:05 2km 20m | ships 00:00 Ace 0.5 Both Types", start},
      {"Strong Blue, ships", [](frmArtAI& f) { f.cmdStrong2(1).userClick(); },
       start, "guns 05:05 2km 20m | ships 00:00 Ace 0.5 Both Types"},
      {"Weak Blue, ships", [](frmArtAI& f) { f.cmdWeak2(1).userClick(); },
       start, "guns 05:05 2km 20m | ships 12:59 Rookie 100.0 Both Types"},
      {"Default, artillery", [](frmArtAI& f) { f.cmdDefault.userClick(); },
       "guns 00:00 0km 0m | ships 03:03 Average 7.7 Static", "guns 00:00 0km 0m | ships 03:03 Average 7.7 Static"},
      {"Default, ships", [](frmArtAI& f) { f.cmdDefault1.userClick(); },
       "guns 05:05 2km 20m | ships 00:00 Veteran 1.0 Both Types",
       "guns 05:05 2km 20m | ships 00:00 Veteran 1.0 Both Types"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArtAI a;
    frmArtAI& f = a.form();
    f.optCustom.userClick();
    for (int s = 0; s < 2; ++s) {
      f.cmbHAsleep(s).userSelect(5);
      f.cmbMAsleep(s).userSelect(5);
      f.cmbER1(s).userSelect(2);
      f.cmbER2(s).userSelect(7);
      f.cmbHSsleep(s).userSelect(3);
      f.cmbMSsleep(s).userSelect(3);
      f.cmbSkill(s).userSelect(1);
      f.cmbROF1(s).userSelect(7);
      f.cmbROF2(s).userSelect(7);
      f.cmbType(s).userSelect(2);
      ASSERT_EQ(side(f, s), start);
    }
    c.press(f);
    EXPECT_EQ(side(f, 0), c.red);
    EXPECT_EQ(side(f, 1), c.blue);
    // Presets change the lists only; the committed copy waits for OK.
    EXPECT_EQ(gridRow(f, 1), kDefaultRow);
    EXPECT_TRUE(a.fx.dialogs.shown().empty());
  }
}

TEST(ArtilleryEditor, StrongShipsFromAnyRateEndAtHalf) {
  // The preset sets the tenths before the whole part; from whole "0" the tenths come back to 5
  // through the clamp, and from "100" as well.
  for (int whole : {0, 1, 100}) {
    ArtAI a;
    frmArtAI& f = a.form();
    f.optCustom.userClick();
    f.cmbROF1(0).userSelect(whole);
    f.cmdStrong2(0).userClick();
    EXPECT_EQ(rate(f, 0), "0.5") << whole;
    f.cmdWeak2(0).userClick();
    EXPECT_EQ(rate(f, 0), "100.0") << whole;
  }
}

TEST(ArtilleryEditor, RateOfFireStaysBetweenHalfAndAHundred) {
  struct Case {
    int whole, tenths;   // the rate before, set in this order
    const char* list;    // the list the user changes
    int choice;
    const char* after;
  };
  const std::vector<Case> cases = {
      {1, 3, "whole", 0, "0.5"},   {1, 0, "whole", 0, "0.5"},  {1, 4, "whole", 0, "0.5"},
      {1, 5, "whole", 0, "0.5"},   {1, 8, "whole", 0, "0.8"},  {0, 5, "tenths", 0, "0.5"},
      {0, 5, "tenths", 4, "0.5"},  {0, 5, "tenths", 1, "0.5"}, {0, 5, "tenths", 6, "0.6"},
      {0, 9, "tenths", 9, "0.9"},  {1, 9, "whole", 100, "100.0"}, {1, 1, "whole", 100, "100.0"},
      {1, 0, "whole", 100, "100.0"}, {100, 0, "tenths", 1, "100.0"}, {100, 0, "tenths", 9, "100.0"},
      {100, 0, "whole", 99, "99.0"}, {99, 9, "tenths", 9, "99.9"}, {2, 0, "tenths", 0, "2.0"},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(std::to_string(c.whole) + "." + std::to_string(c.tenths) + " then " + c.list + " " +
                   std::to_string(c.choice) + ", side " + std::to_string(s));
      ArtAI a;
      frmArtAI& f = a.form();
      f.optCustom.userClick();
      // Reach the start through a rate in the middle, so the clamp leaves it as it is.
      f.cmbROF1(s).userSelect(50);
      f.cmbROF2(s).userSelect(c.tenths);
      f.cmbROF1(s).userSelect(c.whole);
      ASSERT_EQ(rate(f, s), std::to_string(c.whole) + "." + std::to_string(c.tenths));
      (std::string(c.list) == "whole" ? f.cmbROF1(s) : f.cmbROF2(s)).userSelect(c.choice);
      EXPECT_EQ(rate(f, s), c.after);
      // The other side keeps its rate.
      EXPECT_EQ(rate(f, 1 - s), "1.0");
    }
  }
}

// Random values: one draw a list, both sides, in the order of the lists; every draw stirs the
// generator first.
TEST(ArtilleryEditor, RandomDrawsEveryListOfItsFrameForBothSides) {
  ArtAI a(true);
  frmArtAI& f = a.form();
  f.optCustom.userClick();
  platform::ScriptedRandom& draws = a.fx.scripted;
  const int stirs = draws.stirs();
  // Artillery: hours, minutes, km, m for red, then for blue.
  for (double r : {0.0, 0.999, 0.5, 0.05, /* blue */ 0.9, 0.25, 0.999, 0.999}) draws.push(r);
  f.cmdRandom(0).userClick();
  EXPECT_EQ(draws.left(), 0u);
  EXPECT_EQ(draws.stirs(), stirs + 8);
  EXPECT_EQ(side(f, 0), "guns 00:59 50km 5m | ships 00:00 Veteran 1.0 Both Types");
  EXPECT_EQ(side(f, 1), "guns 11:15 100km 990m | ships 00:00 Veteran 1.0 Both Types");

  // Ships: hours, minutes, skill, whole, tenths, type. Red draws a rate of 0.1, which the
  // clamp raises; blue draws 100.7, which it lowers.
  for (double r : {0.5, 0.0, 0.999, 0.0, 0.1, 0.4, /* blue */ 0.999, 0.999, 0.0, 0.999, 0.75, 0.999}) draws.push(r);
  f.cmdRandom(1).userClick();
  EXPECT_EQ(draws.left(), 0u);
  EXPECT_EQ(draws.stirs(), stirs + 20);
  EXPECT_EQ(side(f, 0), "guns 00:59 50km 5m | ships 06:00 Ace 0.5 Moving");
  EXPECT_EQ(side(f, 1), "guns 11:15 100km 990m | ships 12:59 Rookie 100.0 Static");
  EXPECT_TRUE(a.fx.dialogs.shown().empty());
}

TEST(ArtilleryEditor, RandomShipsNeverLeaveTheRateRange) {
  ArtAI a;   // the program's own generator
  frmArtAI& f = a.form();
  f.optCustom.userClick();
  for (int n = 0; n < 300; ++n) {
    f.cmdRandom(1).userClick();
    for (int s = 0; s < 2; ++s) {
      const int whole = f.cmbROF1(s).ListIndex(), tenths = f.cmbROF2(s).ListIndex();
      ASSERT_GE(whole * 10 + tenths, 5) << rate(f, s);
      ASSERT_LE(whole * 10 + tenths, 1000) << rate(f, s);
    }
  }
}

TEST(ArtilleryEditor, OkCancelAndLoadGrid) {
  // Every case opens the window after an OK that committed custom values on the red side
  // (Weak artillery and ships) and leaves it as the case says.
  const std::string weakRed = "guns 12:59 0km 1m | ships 12:59 Rookie 100.0 Both Types";
  const std::string weakRow = "12,59,12,59,0,100,0,0,0,1";
  const std::string strongBlue = "guns 00:00 0km 0m | ships 00:00 Ace 0.5 Both Types";
  const std::string strongRow = "0,0,0,0,3,0,5,0,0,0";
  struct Case {
    const char* what;
    std::function<void(frmArtAI&)> act;
    bool custom;                  // the mode afterwards
    std::string red, blue;        // the lists afterwards
    std::string row1, row2;       // the committed copy afterwards
  };
  auto strongBlueShips = [](frmArtAI& f) { f.cmdStrong2(1).userClick(); };
  const std::vector<Case> cases = {
      {"OK commits the changes", [&](frmArtAI& f) { strongBlueShips(f); f.OKButton.userClick(); },
       true, weakRed, strongBlue, weakRow, strongRow},
      {"Enter is OK", [&](frmArtAI& f) { strongBlueShips(f); f.userKey(ui::vbKeyReturn); },
       true, weakRed, strongBlue, weakRow, strongRow},
      {"Cancel puts the committed values back", [&](frmArtAI& f) { strongBlueShips(f); f.CancelButton.userClick(); },
       true, weakRed, kDefaultSide, weakRow, kDefaultRow},
      {"Escape is Cancel", [&](frmArtAI& f) { strongBlueShips(f); f.userKey(ui::vbKeyEscape); },
       true, weakRed, kDefaultSide, weakRow, kDefaultRow},
      {"Load Grid commits like OK and leaves the window open",
       [&](frmArtAI& f) {
         strongBlueShips(f);
         f.cmdLoadGrid.Press();
         EXPECT_TRUE(f.Visible());
         f.CancelButton.userClick();
       },
       true, weakRed, strongBlue, weakRow, strongRow},
      // Default mode replaces the custom values at once, and Cancel in default mode leaves
      // them; the committed copy keeps the older values until the next OK.
      {"default mode, then Cancel", [&](frmArtAI& f) { f.optDefault.userClick(); f.CancelButton.userClick(); },
       false, kDefaultSide, kDefaultSide, weakRow, kDefaultRow},
      {"default mode, then OK", [&](frmArtAI& f) { f.optDefault.userClick(); f.OKButton.userClick(); },
       false, kDefaultSide, kDefaultSide, kDefaultRow, kDefaultRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArtAI a;
    frmArtAI& f = a.form();
    f.optCustom.userClick();
    f.cmdWeak(0).userClick();
    f.cmdWeak2(0).userClick();
    f.OKButton.Press();
    ASSERT_EQ(gridRow(f, 1), weakRow);
    int shown = 0;
    a.fx.host.onceModal("frmArtAI", [&](ui::Form&) {
      ++shown;
      c.act(f);
    });
    f.Show(ui::Form::vbModal);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(f.optCustom.Value(), c.custom);
    EXPECT_EQ(side(f, 0), c.red);
    EXPECT_EQ(side(f, 1), c.blue);
    EXPECT_EQ(gridRow(f, 1), c.row1);
    EXPECT_EQ(gridRow(f, 2), c.row2);
    EXPECT_TRUE(a.fx.dialogs.shown().empty());
  }
}

TEST(ArtilleryEditor, CustomVisitEndedWithCancelStaysCustomWithTheCommittedValues) {
  ArtAI a;
  frmArtAI& f = a.form();
  // From default mode: custom, a change, Cancel.
  f.optCustom.userClick();
  f.cmbSkill(1).userSelect(0);
  f.cmbER1(0).userSelect(42);
  f.CancelButton.userClick();
  EXPECT_TRUE(f.optCustom.Value());
  for (int s = 0; s < 2; ++s) EXPECT_EQ(side(f, s), kDefaultSide) << s;
  for (ui::Control* c : editingControls(f)) EXPECT_TRUE(c->Enabled()) << c->Name() << "(" << c->Index() << ")";
}

// The committed copy is written only by the window itself; a cell it cannot use (only a
// damaged copy holds one) leaves its list as it was, and one box names every such cell.
TEST(ArtilleryEditor, DamagedCellsOfTheCommittedCopyAreReportedOnceAndPassedOver) {
  ArtAI a;
  frmArtAI& f = a.form();
  f.optCustom.userClick();
  f.cmdWeak(0).userClick();
  f.cmdStrong2(1).userClick();
  // What the lists show before Cancel; the damaged cells' lists keep it.
  const std::string red = side(f, 0), blue = side(f, 1);
  ASSERT_EQ(red, "guns 12:59 0km 1m | ships 00:00 Veteran 1.0 Both Types");
  ASSERT_EQ(blue, "guns 00:00 0km 0m | ships 00:00 Ace 0.5 Both Types");
  struct Cell {
    int row, col;
    const char* text;
  };
  const std::vector<Cell> damaged = {
      {1, 1, "abc"},    // red artillery hours
      {1, 2, ""},       // red artillery minutes
      {1, 10, "105"},   // red range metres: one past the end
      {2, 5, "-1"},     // blue skill: no choice
      {2, 8, "2.5"},    // blue ship type
      {2, 6, "99999"},  // blue rate: past 16 bits
  };
  for (const Cell& c : damaged) f.flxr.setTextMatrix(c.row, c.col, c.text);
  // The cells left whole restore the rest: red's rate "7.3" and blue's range 3 km 40 m.
  f.flxr.setTextMatrix(1, 6, "7");
  f.flxr.setTextMatrix(1, 7, "3");
  f.flxr.setTextMatrix(2, 9, "3");
  f.flxr.setTextMatrix(2, 10, "9");
  a.fx.dialogs.ok();
  f.CancelButton.userClick();
  EXPECT_FALSE(f.Visible());
  ASSERT_EQ(a.fx.dialogs.shown().size(), 1u);
  const auto& box = a.fx.dialogs.last();
  EXPECT_EQ(box.title, "VXMG Error");
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_EQ(box.buttons, ui::Buttons::OK);
  EXPECT_EQ(box.text,
            "Error: frmArtAI->CancelButton_Click\r\n\r\n"
            "These values are not items of their lists; the lists keep what they showed:\r\n"
            "Red/Allies cmbHAsleep: \"abc\"\r\n"
            "Red/Allies cmbMAsleep: \"\"\r\n"
            "Red/Allies cmbER2: \"105\"\r\n"
            "Blue/Axis cmbSkill: \"-1\"\r\n"
            "Blue/Axis cmbROF1: \"99999\"\r\n"
            "Blue/Axis cmbType: \"2.5\"");
  EXPECT_EQ(side(f, 0), "guns 12:59 0km 1m | ships 00:00 Veteran 7.3 Both Types");
  EXPECT_EQ(side(f, 1), "guns 00:00 3km 40m | ships 00:00 Ace 0.5 Both Types");
  // The next visit reports nothing new of its own.
  a.fx.dialogs.clear();
  f.OKButton.userClick();
  f.CancelButton.userClick();
  EXPECT_TRUE(a.fx.dialogs.shown().empty());
}

TEST(ArtilleryEditor, HelpShowsTopicFifty) {
  ArtAI a;
  frmArtAI& f = a.form();
  std::string shown;
  a.fx.host.onceModal("frmTips", [&](ui::Form& form) {
    auto& tips = static_cast<app::frmTips&>(form);
    shown = tips.txtTips.Text();
    tips.OKButton.userClick();
  });
  f.Command1.userClick();
  EXPECT_EQ(shown.rfind("SHIP GUNNER AND ARTILLERY SKILL\r\n", 0), 0u) << shown;
  EXPECT_NE(shown.find("Rate of Fire"), std::string::npos);
  EXPECT_TRUE(a.fx.dialogs.shown().empty());
}

} // namespace
