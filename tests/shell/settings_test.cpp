// The settings rules, Clear Settings, the title, the presets and the option panels.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "app/common/flightgrid.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "tests/shell/shell_support.h"

namespace {

using shell_test::attackDefaults;
using shell_test::writeData;
using testing_support::ProgramFixture;

// Fixture for the settings tests: a started program on a temporary folder that has the two small
// maps, plus an attack-defaults file for mission number 21. The start-up reads these files, so
// they are written in SetUp before start is called. After SetUp, f points at the main window and
// is never null.
class Settings : public ::testing::Test {
protected:
  // fx must be declared before p and f, because members are initialised in declaration order and p
  // is taken from fx.program().
  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* f = nullptr;
  void SetUp() override {
    shell_test::writeSmallMaps(fx);
    // Each "a,g" pair becomes one quoted row, so "1,4" gives "1","4". Rows 1 to 4 get air method 1
    // and ground method 4, and rows 5 to 8 get air 0 and ground 2.
    // ClearSettingsEndsAtTheBuiltInValues checks these values later.
    writeData(fx, "map3/21_attackDefaults.ini", attackDefaults("1,4 1,4 1,4 1,4 0,2 0,2 0,2 0,2"));
    f = shell_test::start(fx);
    ASSERT_NE(f, nullptr);
  }
  // Joins the fuel column of grid rows 1 to 8 with single spaces, e.g. "100 100 100 100 50 50 50
  // 50". It reads the member f, so a test that makes its own window must repoint f before calling
  // it.
  std::string fuel() {
    std::string s;
    for (int r = 1; r <= 8; ++r) s += (r > 1 ? " " : "") + f->flxVXMB.TextMatrix(r, app::kGridFuel);
    return s;
  }
};

// Each case starts from the window as the start-up leaves it, sets the scene, makes one change
// and checks where the chain of rules ends.
TEST_F(Settings, RulesAndTheirChains) {
  // scene sets up what the case needs, change is the single edit under test, and check asserts the
  // end state. The fuel checks capture this through [&] so that they reach fuel().
  struct Case {
    const char* name;
    std::function<void(app::frmMain&)> scene;
    std::function<void(app::frmMain&)> change;
    std::function<void(app::frmMain&)> check;
  };
  using F = app::frmMain;
  // The fuel cases show rows 1 to 4 following the own-side take-off box and rows 5 to 8 following
  // the enemy box. Unticking the own box writes 75 into all four rows, including row 2 that held
  // 25.
  const Case cases[] = {
      {"Friend take-off sets the fuel of the own side", [](F&) {}, [](F& w) { w.chkAirfield.setValue(1); },
       [&](F&) { EXPECT_EQ(fuel(), "100 100 100 100 50 50 50 50"); }},
      {"Friend take-off off overwrites any stored fuel",
       [](F& w) {
         w.chkAirfield.setValue(1);
         w.flxVXMB.setTextMatrix(2, app::kGridFuel, "25");
       },
       [](F& w) { w.chkAirfield.setValue(0); }, [&](F&) { EXPECT_EQ(fuel(), "75 75 75 75 50 50 50 50"); }},
      {"Enemy take-off sets the other side", [](F&) {}, [](F& w) { w.chkEnemyField.setValue(1); },
       [&](F&) { EXPECT_EQ(fuel(), "50 50 50 50 100 100 100 100"); }},
      {"All Ground ticks Ground Targets", [](F& w) { w.chkGroundTargets.setValue(0); },
       [](F& w) { w.chkAllGround.setValue(1); },
       [](F& w) { EXPECT_EQ(w.chkGroundTargets.Value(), 1); EXPECT_EQ(w.chkAllGround.Value(), 1); }},
      {"Unticking Ground Targets unticks All Ground", [](F& w) { w.chkAllGround.setValue(1); },
       [](F& w) { w.chkGroundTargets.setValue(0); },
       [](F& w) { EXPECT_EQ(w.chkGroundTargets.Value(), 0); EXPECT_EQ(w.chkAllGround.Value(), 0); }},
      {"Matching objects ticks matching aircraft", [](F&) {}, [](F& w) { w.chkMatch2.setValue(1); },
       [](F& w) { EXPECT_EQ(w.chkMatch.Value(), 1); EXPECT_EQ(w.chkMatch2.Value(), 1); }},
      {"Unticking matching aircraft unticks matching objects", [](F& w) { w.chkMatch2.setValue(1); },
       [](F& w) { w.chkMatch.setValue(0); },
       [](F& w) { EXPECT_EQ(w.chkMatch.Value(), 0); EXPECT_EQ(w.chkMatch2.Value(), 0); }},
      {"Default targets cannot be unticked on a Recon type", [](F& w) { w.cmbMissionType.setListIndex(1); },
       [](F& w) { w.chkTargets.setValue(0); }, [](F& w) { EXPECT_EQ(w.chkTargets.Value(), 1); }},
      {"Easy win needs an objective", [](F&) {}, [](F& w) { w.chkTargets3.setValue(1); },
       [](F& w) { EXPECT_EQ(w.chkTargets3.Value(), 0); }},
      {"Easy win with default targets resets the ground-win choice",
       [](F& w) { w.chkTargets.setValue(1); w.cmbGroundWin.setListIndex(3); }, [](F& w) { w.chkTargets3.setValue(1); },
       [](F& w) { EXPECT_EQ(w.chkTargets3.Value(), 1); EXPECT_EQ(w.cmbGroundWin.ListIndex(), 0); }},
      {"While easy win holds the ground-win choice snaps back",
       [](F& w) { w.chkTargets2.setValue(1); w.chkTargets3.setValue(1); }, [](F& w) { w.cmbGroundWin.setText("F2"); },
       [](F& w) { EXPECT_EQ(w.cmbGroundWin.Text(), "DF"); }},
      {"Losing the last objective unticks easy win",
       [](F& w) { w.chkTargets.setValue(1); w.chkTargets3.setValue(1); }, [](F& w) { w.chkTargets.setValue(0); },
       [](F& w) { EXPECT_EQ(w.chkTargets3.Value(), 0); }},
      {"Losing ground attack objectives unticks easy win",
       [](F& w) { w.chkTargets2.setValue(1); w.chkTargets3.setValue(1); }, [](F& w) { w.chkTargets2.setValue(0); },
       [](F& w) { EXPECT_EQ(w.chkTargets3.Value(), 0); }},
      {"An enemy perspective takes the enemy colour", [](F&) {}, [](F& w) { w.cmbGroundWin.setText("E1"); },
       [](F& w) { EXPECT_EQ(w.cmbGroundWin.BackColor(), ui::kBlue); EXPECT_EQ(w.cmbGroundWin.ForeColor(), ui::kWhite); }},
      {"A friendly perspective takes the own colour", [](F& w) { w.cmbGroundWin.setText("E1"); },
       [](F& w) { w.cmbGroundWin.setText("F4"); }, [](F& w) { EXPECT_EQ(w.cmbGroundWin.BackColor(), ui::kRed); }},
      {"Playing blue turns the colours round", [](F& w) { w.optBlue.setValue(true); },
       [](F& w) { w.cmbGroundWin.setText("E4"); }, [](F& w) { EXPECT_EQ(w.cmbGroundWin.BackColor(), ui::kRed); }},
      {"An advantage proposes 200 m", [](F&) {}, [](F& w) { w.cmbAdvantage.setText("Good - Enemy is Below"); },
       [](F& w) { EXPECT_EQ(w.cmbAltitudeFactor.Text(), "200"); }},
      {"A height without advantage is reset", [](F&) {}, [](F& w) { w.cmbAltitudeFactor.setText("500"); },
       [](F& w) { EXPECT_EQ(w.cmbAltitudeFactor.ListIndex(), 0); EXPECT_EQ(w.cmbAdvantage.ListIndex(), 0); }},
      {"No advantage resets the height", [](F& w) { w.cmbAdvantage.setListIndex(2); w.cmbAltitudeFactor.setText("1500"); },
       [](F& w) { w.cmbAdvantage.setListIndex(0); },
       [](F& w) { EXPECT_EQ(w.cmbAltitudeFactor.ListIndex(), 0); }},
      {"A height of 0 resets the advantage", [](F& w) { w.cmbAdvantage.setListIndex(1); },
       [](F& w) { w.cmbAltitudeFactor.setListIndex(0); }, [](F& w) { EXPECT_EQ(w.cmbAdvantage.ListIndex(), 0); }},
      {"Another height keeps the advantage", [](F& w) { w.cmbAdvantage.setListIndex(1); },
       [](F& w) { w.cmbAltitudeFactor.setText("900"); },
       [](F& w) { EXPECT_EQ(w.cmbAdvantage.ListIndex(), 1); EXPECT_EQ(w.cmbAltitudeFactor.Text(), "900"); }},
  };
  // Each case runs on a fresh fixture and a fresh start, so the chain one rule triggers cannot
  // leave state behind for the next case. These fixtures have only the small maps, not the
  // attack-defaults file that SetUp writes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFixture each;
    shell_test::writeSmallMaps(each);
    app::frmMain* w = shell_test::start(each);
    ASSERT_NE(w, nullptr);
    // Points fuel() at this case's window and not at the one SetUp started.
    f = w;
    // Every fuel cell starts at 50, so each expected string shows exactly which rows a rule
    // rewrote.
    for (int r = 1; r <= 8; ++r) w->flxVXMB.setTextMatrix(r, app::kGridFuel, "50");
    c.scene(*w);
    c.change(*w);
    c.check(*w);
    // No rule in a chain may raise a message box.
    EXPECT_TRUE(each.dialogs.shown().empty());
  }
}

// Item 1 clears both boxes, 2 ticks only the fixed guns, 3 only the mobile ones, and 4 both.
TEST_F(Settings, ArtilleryType) {
  struct Case {
    int item, aaa, mobile;
  };
  // Order matters here: item 0 comes right after item 4 and expects both boxes still ticked,
  // because the custom item keeps whatever the previous item set.
  for (const Case c : {Case{1, 0, 0}, Case{2, 1, 0}, Case{3, 0, 1}, Case{4, 1, 1}, Case{0, 1, 1}}) {
    f->cmbAA.setListIndex(c.item);
    EXPECT_EQ(f->chkAAA.Value(), c.aaa) << c.item;
    EXPECT_EQ(f->chkMobilAAA.Value(), c.mobile) << c.item;
  }
  // The custom item leaves the boxes as they are.
  f->chkAAA.setValue(0);
  // Item 2 ticks chkAAA again and unticks the mobile box. Item 0 must then keep exactly that pair,
  // 1 and 0.
  f->cmbAA.setListIndex(2);
  f->cmbAA.setListIndex(0);
  EXPECT_EQ(f->chkAAA.Value(), 1);
  EXPECT_EQ(f->chkMobilAAA.Value(), 0);
}

// All cases run on one window in order, so the cancel and empty cases expect the title that the
// case before them left.
TEST_F(Settings, Title) {
  // "Operation Long Name " is 20 characters, plus 40 x's and the Z makes 61; the 60-character
  // limit drops the Z.
  const std::string sixtyOne = "Operation Long Name " + std::string(40, 'x') + "Z";
  struct Case {
    std::optional<std::string> typed;
    std::string title;
  };
  // A single blank is taken as a title, while an empty answer keeps the old one, just as cancel
  // does. The multi-byte case is 59 letters plus two two-byte characters, which is 61 characters
  // in 63 bytes; it is cut to 60 characters, not 60 bytes.
  const Case cases[] = {
      {"Black Sea Raid", "Black Sea Raid"},
      {" ", " "},
      {sixtyOne, sixtyOne.substr(0, 60)},
      {std::string(59, 'a') + "\xc3\xa4\xc3\xb6", std::string(59, 'a') + "\xc3\xa4"},   // 60 characters, not bytes
      {std::nullopt, std::string(59, 'a') + "\xc3\xa4"},   // cancel keeps it
      {"", std::string(59, 'a') + "\xc3\xa4"},
  };
  for (const Case& c : cases) {
    // Queues the answer the next input box returns; nullopt makes the box return as if cancelled.
    fx.dialogs.typed(c.typed);
    f->btnMissionName.Press();
    EXPECT_EQ(f->lblMissionName.Caption(), c.title);
    // The prompt is checked only as a prefix, through rfind(text, 0) == 0.
    const auto& box = fx.dialogs.last();
    EXPECT_EQ(box.title, "Enter Mission Name/Description");
    EXPECT_TRUE(box.text.rfind("Enter a Descriptive Name for your Mission with 60 characters or less.", 0) == 0);
  }
}

// Moves every user-settable value away from its default and opens panels, then checks that Clear
// Settings brings each one back.
TEST_F(Settings, ClearSettingsEndsAtTheBuiltInValues) {
  // Change everything a user can.
  f->cmbMap.setListIndex(1);
  f->cmbMissionType.setListIndex(2);
  for (ui::ComboBox* list : {&f->cmbHeight, &f->cmbSpeed, &f->cmbHour, &f->cmbMinute, &f->cmbWeather, &f->cmbClouds})
    list->setListIndex(2);
  f->cmbAdvantage.setListIndex(2);
  for (ui::CheckBox* box : {&f->chkTargets, &f->chkTargets2, &f->chkTargets3, &f->chkAirfield, &f->chkEnemyField,
                            &f->chkScene, &f->chkAAA, &f->chkMobilAAA, &f->chkAllGround, &f->chkCameras, &f->chkExtra,
                            &f->chkExtraVehicles, &f->chkBases, &f->chkBaseVehicles, &f->chkRules, &f->chkFront,
                            &f->chkAll, &f->chkSpawnAll, &f->chkDense, &f->chkDenseMove, &f->chkNoLoad,
                            &f->chkFreezeTime, &f->chkNoRule, &f->chkNPF, &f->chkNPE, &f->chkTargetLanding,
                            &f->chkMatch2, &f->chkShowClone})
    box->setValue(1);
  // These three boxes end ticked after a clear, so they are unticked here to show that the clear
  // ticks them again.
  for (ui::CheckBox* box : {&f->chkGroundTargets, &f->chkBrief, &f->chkNoAi}) box->setValue(0);
  // Easy win is unticked again before the ground-win choice is set, because while it holds, the
  // choice snaps back (see RulesAndTheirChains) and "E2" would not stick.
  f->chkTargets3.setValue(0);
  f->cmbGroundWin.setText("E2");
  // Opens three option panels, which disables the frames they cover, so the clear has panels to
  // close and frames to enable again.
  f->cmdDFOptions.Press();
  f->cmdWin.Press();
  f->cmdCustom.Press();
  f->cmbPresets.setListIndex(5);
  f->cmbAA.setListIndex(4);
  f->lblMissionName.setCaption("My Mission");
  // Loading the rockets and flight windows here shows that the clear also reaches windows other
  // than the main one.
  app::frmRockets& rockets = p.form<app::frmRockets>();
  rockets.chkEnable(0).setValue(1);
  app::frmFlight& flight = p.form<app::frmFlight>();
  flight.cmbMuxFltSep.setText("200");
  f->chkMultiFlyClear.setValue(1);
  // A value that no defaults file holds, so the checks after the clear prove the attack defaults
  // were loaded again.
  for (int r = 1; r <= 8; ++r) f->flxVXMB.setTextMatrix(r, app::kGridAirAttack, "7");

  // Runs the Clear Settings button as a user click.
  f->btnDefault.userClick();

  // Pairs each list with the index it must show after the clear, e.g. height 4, speed 9, hour 12,
  // clouds 5 and all others 0.
  struct ListCase {
    ui::ComboBox& list;
    int index;
  };
  for (const ListCase& c : {ListCase{f->cmbHeight, 4}, ListCase{f->cmbSpeed, 9}, ListCase{f->cmbHour, 12},
                            ListCase{f->cmbMinute, 0}, ListCase{f->cmbWeather, 0}, ListCase{f->cmbClouds, 5},
                            ListCase{f->cmbAdvantage, 0}, ListCase{f->cmbAltitudeFactor, 0}, ListCase{f->cmbMap, 0},
                            ListCase{f->cmbMissionType, 0}, ListCase{f->cmbGroundWin, 0}, ListCase{f->cmbPresets, 0},
                            ListCase{f->cmbAA, 0}})
    EXPECT_EQ(c.list.ListIndex(), c.index) << c.list.Name();
  // Only these four boxes end ticked; every other box in the list below must end at 0.
  const std::map<std::string, int> ticked = {{"chkGroundTargets", 1}, {"chkBrief", 1}, {"chkNoAi", 1},
                                             {"chkMultiFlyClear", 1}};
  for (ui::CheckBox* box : {&f->chkTargets, &f->chkTargets2, &f->chkTargets3, &f->chkAirfield, &f->chkEnemyField,
                            &f->chkScene, &f->chkAAA, &f->chkMobilAAA, &f->chkGroundTargets, &f->chkAllGround,
                            &f->chkCameras, &f->chkExtra, &f->chkExtraVehicles, &f->chkBases, &f->chkBaseVehicles,
                            &f->chkRules, &f->chkFront, &f->chkAll, &f->chkSpawnAll, &f->chkBrief, &f->chkDense,
                            &f->chkDenseMove, &f->chkNoAi, &f->chkNoLoad, &f->chkFreezeTime, &f->chkNoRule, &f->chkNPF,
                            &f->chkNPE, &f->chkTargetLanding, &f->chkMatch, &f->chkMatch2, &f->chkShowClone,
                            &f->chkMultiFlyClear}) {
    // A box is looked up by its Name(); a name missing from the map means it is expected unticked.
    auto it = ticked.find(box->Name());
    EXPECT_EQ(box->Value(), it == ticked.end() ? 0 : 1) << box->Name();
  }
  EXPECT_EQ(f->lblMissionName.Caption(), "Mission Settings Defaults");
  // Keep Settings was ticked, yet the map and type changes loaded the attack defaults.
  EXPECT_EQ(f->flxVXMB.TextMatrix(1, app::kGridAirAttack), "1");
  // Row 5 takes ground method 2 from the "0,2" rows written in SetUp.
  EXPECT_EQ(f->flxVXMB.TextMatrix(5, app::kGridGroundAttack), "2");
  // Every panel is closed and every frame usable again.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f->fra1, &f->fra2, &f->fra3, &f->fra4, &f->cmdFra1,
                                                            &f->cmdFra2, &f->cmdFra3, &f->cmdFra4})
    EXPECT_FALSE(c->Visible()) << c->Name();
  // These are the frames the opened panels had disabled.
  for (ui::Frame* frame : {&f->fraAO, &f->fraFPS, &f->fraMissionSettings}) EXPECT_TRUE(frame->Enabled());
  // The rockets and the flight separation are back at their defaults.
  EXPECT_EQ(rockets.chkEnable(0).Value(), 0);
  // The flight separation was set to "200" before the clear.
  EXPECT_EQ(flight.cmbMuxFltSep.Text(), "50");
  // Side and position stay as they were.
  EXPECT_TRUE(f->optRed.Value());
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// Rewrites the first map's type list after the start-up so that its first type is Recon. The map
// is then moved to Beta so that the clear, which returns to map index 0, reads these files again.
// A Recon type keeps default targets ticked (see RulesAndTheirChains).
TEST_F(Settings, ClearSettingsOnAReconFirstTypeEndsWithDefaultTargets) {
  writeData(fx, "map3/MissionType.ini", "Recon Flight\r\nAir Combat\r\n");
  writeData(fx, "map3/trans_mission.ini", "22\r\n21\r\n");
  f->cmbMap.setListIndex(1);
  f->btnDefault.Press();
  EXPECT_EQ(f->cmbMissionType.Text(), "Recon Flight");
  EXPECT_EQ(f->chkTargets.Value(), 1);
}

// The eleven boxes a preset controls, in a fixed order. tickedNames lists the ticked ones in that
// order, each followed by a space.
TEST_F(Settings, PresetsTickAGrowingGroup) {
  const std::vector<ui::CheckBox*> group = {&f->chkFront, &f->chkScene, &f->chkGroundTargets, &f->chkAllGround,
                                            &f->chkAll, &f->chkExtra, &f->chkBases, &f->chkExtraVehicles,
                                            &f->chkBaseVehicles, &f->chkDense, &f->chkDenseMove};
  auto tickedNames = [&] {
    std::string names;
    for (ui::CheckBox* box : group)
      if (box->Value() == 1) names += box->Name() + " ";
    return names;
  };
  struct Case {
    int preset;
    std::string ticked;
  };
  // Cases run in order on one window. Preset 8 ticks all eleven boxes and preset 1 clears them.
  // Preset 0, the last case, leaves the group exactly as preset 7 left it.
  const Case cases[] = {
      {8, "chkFront chkScene chkGroundTargets chkAllGround chkAll chkExtra chkBases chkExtraVehicles chkBaseVehicles "
          "chkDense chkDenseMove "},
      {2, "chkFront chkGroundTargets "},
      {1, ""},
      {1, ""},
      {3, "chkFront chkGroundTargets chkBases "},
      {4, "chkFront chkScene chkGroundTargets chkBases "},
      {5, "chkFront chkScene chkGroundTargets chkBases chkBaseVehicles "},
      {6, "chkFront chkScene chkGroundTargets chkExtra chkBases chkExtraVehicles chkBaseVehicles "},
      {7, "chkFront chkScene chkGroundTargets chkAllGround chkAll chkExtra chkBases chkExtraVehicles chkBaseVehicles "},
      {0, "chkFront chkScene chkGroundTargets chkAllGround chkAll chkExtra chkBases chkExtraVehicles chkBaseVehicles "},
  };
  for (const Case& c : cases) {
    // The same preset twice: clear by hand in between, so the group is cleared again.
    if (f->cmbPresets.ListIndex() == c.preset && c.preset != 0) {
      f->chkDense.setValue(1);
      f->cmbPresets.setListIndex(0);
    }
    f->cmbPresets.setListIndex(c.preset);
    EXPECT_EQ(tickedNames(), c.ticked) << c.preset;
  }
  // The artillery and camera boxes are not part of the group.
  f->chkAAA.setValue(1);
  f->chkCameras.setValue(1);
  f->cmbPresets.setListIndex(1);
  EXPECT_EQ(f->chkAAA.Value(), 1);
  EXPECT_EQ(f->chkCameras.Value(), 1);
}

// Ticking Select All ticks the eleven group boxes and unticking it clears them; the boxes outside
// the group are not checked here.
TEST_F(Settings, SelectAll) {
  f->chkSelect.setValue(1);
  for (ui::CheckBox* box : {&f->chkFront, &f->chkScene, &f->chkGroundTargets, &f->chkAllGround, &f->chkAll,
                            &f->chkExtra, &f->chkBases, &f->chkExtraVehicles, &f->chkBaseVehicles, &f->chkDense,
                            &f->chkDenseMove})
    EXPECT_EQ(box->Value(), 1) << box->Name();
  f->chkSelect.setValue(0);
  for (ui::CheckBox* box : {&f->chkFront, &f->chkScene, &f->chkGroundTargets, &f->chkAllGround, &f->chkAll,
                            &f->chkExtra, &f->chkBases, &f->chkExtraVehicles, &f->chkBaseVehicles, &f->chkDense,
                            &f->chkDenseMove})
    EXPECT_EQ(box->Value(), 0) << box->Name();
}

TEST_F(Settings, OptionPanelsOpenOverTheirFramesAndClose) {
  struct Case {
    ui::CommandButton& opener;
    ui::CommandButton& backdrop;
    ui::Frame& panel;
    // Rectangles are {Left, Top, Width, Height} in twips. The panel is inset 120 on every side, so
    // it is 240 narrower and shorter. Example fra1: backdrop 4920,4800,4575,2055 gives panel
    // 5040,4920,4335,1815.
    std::array<int, 4> place;   // the backdrop's; the panel lies 120 twips inside
    ui::Frame& covered;
    ui::CommandButton& hide;
  };
  const Case cases[] = {
      {f->cmdDFOptions, f->cmdFra1, f->fra1, {4920, 4800, 4575, 2055}, f->fraAO, f->cmdHide1},
      {f->cmdWin, f->cmdFra2, f->fra2, {120, 4440, 5535, 2535}, f->fraMissionSettings, f->cmdHide2},
      {f->cmdCustom, f->cmdFra3, f->fra3, {5880, 2160, 3735, 4695}, f->fraFPS, f->cmdHide3},
      {f->cmdGrdEditor, f->cmdFra4, f->fra4, {5400, 3360, 4215, 2055}, f->fraFPS, f->cmdHide4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel.Name());
    c.opener.userClick();
    EXPECT_TRUE(c.backdrop.Visible());
    EXPECT_TRUE(c.panel.Visible());
    // The backdrop is shown but disabled; only the panel above it is meant to be used.
    EXPECT_FALSE(c.backdrop.Enabled());
    EXPECT_EQ((std::array<int, 4>{c.backdrop.Left(), c.backdrop.Top(), c.backdrop.Width(), c.backdrop.Height()}),
              c.place);
    EXPECT_EQ((std::array<int, 4>{c.panel.Left(), c.panel.Top(), c.panel.Width(), c.panel.Height()}),
              (std::array<int, 4>{c.place[0] + 120, c.place[1] + 120, c.place[2] - 240, c.place[3] - 240}));
    // 9705 is the main window's width: fra1 ends at 5040 + 4335 = 9375, inside it.
    EXPECT_LE(c.panel.Left() + c.panel.Width(), 9705);
    EXPECT_FALSE(c.covered.Enabled());
    // Opening gives focus to the panel's hide button, and closing gives it back to the opener.
    EXPECT_TRUE(c.hide.HasFocus());
    // The opener lies in the frame it disables, so it cannot be pressed again.
    EXPECT_EQ(c.opener.ContainerOf().asControl(), &c.covered);
    c.hide.userClick();
    EXPECT_FALSE(c.backdrop.Visible());
    EXPECT_FALSE(c.panel.Visible());
    EXPECT_TRUE(c.covered.Enabled());
    EXPECT_TRUE(c.opener.HasFocus());
  }
}

// Closing the custom panel sets both lists back to index 0, and index 0 leaves the boxes alone. So
// chkExtraVehicles, ticked by preset 6, and chkAAA, ticked by item 2, stay ticked.
TEST_F(Settings, ClosingTheCustomPanelResetsItsListsButKeepsTheBoxes) {
  f->cmdCustom.userClick();
  f->cmbPresets.setListIndex(6);
  f->cmbAA.setListIndex(2);
  f->cmdHide3.userClick();
  EXPECT_EQ(f->cmbPresets.ListIndex(), 0);
  EXPECT_EQ(f->cmbAA.ListIndex(), 0);
  EXPECT_EQ(f->chkExtraVehicles.Value(), 1);
  EXPECT_EQ(f->chkAAA.Value(), 1);
}

} // namespace
