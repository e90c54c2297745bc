// The main window as it is created: its controls, captions, lists, built-in values and places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/frmMain.h"
#include "tests/support/program_fixture.h"

namespace {

using app::frmMain;

// copyProgramFolder = false: no data files are needed, since the window is only constructed and
// never loaded.
class MainDesign : public ::testing::Test {
protected:
  testing_support::ProgramFixture fx{{.copyProgramFolder = false}};
  // Created without its Load handler: the design alone.
  frmMain f{fx.program()};

  // Finds the control by name and returns the caption of whichever captioned type it is. A missing
  // name fails the EXPECT_NE and returns "". A control of none of these types returns "?", which
  // no row expects.
  std::string caption(const std::string& name) {
    ui::Control* c = f.Find(name);
    EXPECT_NE(c, nullptr) << name;
    if (!c) return "";
    if (auto* b = dynamic_cast<ui::CommandButton*>(c)) return b->Caption();
    if (auto* b = dynamic_cast<ui::CheckBox*>(c)) return b->Caption();
    if (auto* b = dynamic_cast<ui::OptionButton*>(c)) return b->Caption();
    if (auto* b = dynamic_cast<ui::Label*>(c)) return b->Caption();
    if (auto* b = dynamic_cast<ui::Frame*>(c)) return b->Caption();
    if (auto* b = dynamic_cast<ui::Menu*>(c)) return b->Caption();
    return "?";
  }
  // Gives the name of the control that contains the named one, or "frmMain" when its container is
  // not a control. A missing name also gives "frmMain", so only caption catches a wrong name.
  std::string container(const std::string& name) {
    ui::Control* c = f.Find(name);
    ui::Control* in = c ? c->ContainerOf().asControl() : nullptr;
    return in ? in->Name() : "frmMain";
  }
};

TEST_F(MainDesign, CaptionsAndContainers) {
  struct Row {
    const char* name;
    const char* caption;
    const char* in;
  };
  // Captions are compared as stored, with their "&" and "&&" markers. Menus report frmMain as
  // their container. chkTargets2, chkTargets3 and Label7 lie in Frame2 rather than directly in
  // fra2.
  const Row rows[] = {
      {"Label10", "Map", "fraMissionSettings"},
      {"Label13", "Mission Type", "fraMissionSettings"},
      {"Label12", "Time (HH:MM)", "fraMissionSettings"},
      {"Label11", "Weather", "fraMissionSettings"},
      {"Label4", "Cloud Height(m)", "fraMissionSettings"},
      {"Label5", "Altitude(m)", "fraMissionSettings"},
      {"Label3", "Speed(Km/h)", "fraMissionSettings"},
      {"Label6", "Altitude Advantage->Enemy is Above/Below by (m):", "fraMissionSettings"},
      {"chkBrief", "Default Briefing", "fraMissionSettings"},
      {"chkMultiFlyClear", "Keep Settings With Map/Mission Change", "fraMissionSettings"},
      {"chkFreezeTime", "Freeze Time", "fraMissionSettings"},
      {"fraTakeoff", "Take-Off", "fraMissionSettings"},
      {"chkAirfield", "Friend", "fraTakeoff"},
      {"chkEnemyField", "Enemy", "fraTakeoff"},
      {"chkShowSkin", "(1) Aircraft / (2) Clones / (3) Advanced", "fraMissionSettings"},
      {"cmdWin", "Win Conditions/Objectives", "fraMissionSettings"},
      {"cmdBrief", "Custom Briefing", "fraMissionSettings"},
      {"btnMissionName", "Title", "fraMissionSettings"},
      {"lblMissionName", "Mission Settings Defaults", "fraMissionSettings"},
      {"optRed", "Allied/Red", "fraPlayer"},
      {"optBlue", "Axis/Blue", "fraPlayer"},
      {"lblChooseSide", "Choose Side/Army", "fraPlayer"},
      {"Label1", "Player Flight (or AI only Mission)", "fraPlayer"},
      {"Label2", "Player Position in Flight", "fraPlayer"},
      {"fraFPS", "FPS Manager:  Ground Objects && Scenery", "frmMain"},
      {"Label8", "Ground/Scenery Presets", "fraFPS"},
      {"Label9", "Artillery/AA Type", "fraFPS"},
      {"chkCameras", "External Cameras (Using Ctrl+F2)", "fraFPS"},
      {"cmdCustom", "Select/View Options", "fraFPS"},
      {"cmdGrdEditor", "Ground Editors", "fraFPS"},
      {"fraAO", "Additional Options", "frmMain"},
      {"chkNoLoad", "No Weapon/Load Change Allowed", "fraAO"},
      {"chkRules", "Enable Rules && DB When Editing Objects", "fraAO"},
      {"Label16", "Rules:", "fraAO"},
      {"cmdDFOptions", "DF Arena Options", "fraAO"},
      {"cmdChangeSet", "Random Rules && Sets", "fraAO"},
      {"cmdRndGen", "&Randomize Now", "fraAO"},
      {"fra3", "Custom FPS and Scenery Options", "frmMain"},
      {"Frame1", "Artillery/AA Options", "fra3"},
      {"chkAAA", "Friendly && Enemy Static AA/Artillery", "Frame1"},
      {"chkMobilAAA", "Friendly && Enemy Moving AA/Artillery", "Frame1"},
      {"chkSelect", "Select/Deselect All", "fra3"},
      {"chkFront", "Front Markers", "fra3"},
      {"chkScene", "Objects/Buildings", "fra3"},
      {"chkGroundTargets", "Ground/Naval Targets", "fra3"},
      {"chkAllGround", "All Ground/Naval Targets", "fra3"},
      {"chkBases", "Airfield Static Objects", "fra3"},
      {"chkAll", "Populate All Bases", "fra3"},
      {"chkBaseVehicles", "Airfield Vehicles", "fra3"},
      {"chkExtra", "Extra Static Objects", "fra3"},
      {"chkExtraVehicles", "Extra Vehicles", "fra3"},
      {"chkDense", "Dense Artillery/Static Objects", "fra3"},
      {"chkDenseMove", "Dense Moving Objects", "fra3"},
      {"cmdHide3", "Hide FPS/Scene Custom Options", "fra3"},
      {"fra4", "Ground Editors", "frmMain"},
      {"chkMatch", "Try To Match Static Aircraft With Mission Planes", "fra4"},
      {"chkMatch2", "Try To Match Ground Objects w/ Country/Year", "fra4"},
      {"cmdEditGround", "Ground Objects Editor (Change Objects)", "fra4"},
      {"cmdArtAI", "Edit Ship Gunner && Artillery Skill", "fra4"},
      {"cmdRockets", "Add/Edit Rockets (V-1)", "fra4"},
      {"cmdHide4", "Hide Ground Editor", "fra4"},
      {"fra2", "Mission Objectives / Winning Conditions", "frmMain"},
      {"chkTargets", "Default (For any Mission Type)", "fra2"},
      {"chkTargetLanding", "Require Landing as Primary Objective (SP Only)", "fra2"},
      {"chkTargets2", "Ground Attack Objectives", "Frame2"},
      {"chkTargets3", "Easy Winning Conditions", "Frame2"},
      {"Label7", "Ground-Attack Flight-Perspective Condition", "Frame2"},
      {"cmdHide2", "Hide Win Options", "fra2"},
      {"fra1", "Multiplayer Dogfight (DF) Arena Options ", "frmMain"},
      {"chkNoRule", "Include only aircraft used in Flight Grid", "fra1"},
      {"chkNPF", "No Parachutes for Friend Spawn Areas", "fra1"},
      {"chkNPE", "No Parachutes for Enemy Spawn Areas", "fra1"},
      {"chkNoAi", "DO NOT allow AI-only planes in DF Arena", "fra1"},
      {"chkSpawnAll", "Enable all bases in map to be Spawn areas", "fra1"},
      {"cmdHide1", "Hide DF Options", "fra1"},
      {"btnDefault", "Clear S&ettings", "frmMain"},
      {"btnClearGrid", "&Clear Grid", "frmMain"},
      {"btnSwitchArmy", "Play For &Enemy Team", "frmMain"},
      {"cmdCalc", "Total Number of Planes", "frmMain"},
      {"cmdCreatePath", "Invisible Create Paths", "frmMain"},
      {"btnTest", "Test", "frmMain"},
      {"cmdTutorial", "The VXMG Tutorial", "frmMain"},
      {"cmdQMT", "&QMT", "frmMain"},
      {"cmdVXMM", "&VXMM", "frmMain"},
      {"cmdVXMB", "VXM&B", "frmMain"},
      {"cmdExit", "E&xit", "frmMain"},
      {"cmdMakeMission", "Create &Mission Now", "frmMain"},
      {"mnuFileExit", "E&xit", "frmMain"},
      {"mnuToolsIL2Dir", "Change/Select FB/PF Location", "frmMain"},
      {"mnuHelpTooltip", "Enable/Disable &Tooltip Help", "frmMain"},
  };
  // Each row is checked for both its caption and its container; streaming the name labels each
  // failure.
  for (const Row& r : rows) {
    EXPECT_EQ(caption(r.name), r.caption) << r.name;
    EXPECT_EQ(container(r.name), r.in) << r.name;
  }
  EXPECT_EQ(f.Caption(), "Velkarin's Aldevrone IL-2 FB+AEP+PF (Pacific Fighters) Mission Generator");
  EXPECT_EQ(f.mnuHelpTooltip.Shortcut(), "Ctrl+T");
  // These two buttons exist in the design but are hidden.
  EXPECT_FALSE(f.cmdCreatePath.Visible());
  EXPECT_FALSE(f.btnTest.Visible());
}

TEST_F(MainDesign, ListsAndBuiltInSelections) {
  // Each row holds a reference to a list, its item count, its leading items, one further index
  // with the item there, and the index selected by design.
  struct Row {
    ui::ComboBox& list;
    int count;
    std::vector<std::string> some;   // items 0, 1, ... as far as given
    int last;
    std::string lastItem;
    int selected;
  };
  // Worked values: cmbMinute lists 00, 15, 30, 45 and then 01 to 59, so 4 + 59 = 63 items, with
  // item 62 being "59". cmbHeight runs 100 to 30000 in 300 items, and index 4 selects "500".
  // cmbSpeed runs 75 to 875 in steps of 25 (33 items), and index 9 selects "300". cmbClouds
  // selects "1000".
  const Row rows[] = {
      {f.cmbHour, 24, {"00", "01"}, 23, "23", 12},
      {f.cmbMinute, 63, {"00", "15", "30", "45", "01"}, 62, "59", 0},
      {f.cmbWeather, 7, {"Clear (Default)", "Good", "Hazy", "Poor", "Blind", "Rain/Snow"}, 6, "Thunder", 0},
      {f.cmbClouds, 11, {"500", "600"}, 10, "1500", 5},
      {f.cmbHeight, 300, {"100", "200"}, 299, "30000", 4},
      {f.cmbSpeed, 33, {"75", "100"}, 32, "875", 9},
      {f.cmbAdvantage, 3, {"None - Enemy Equal (Default)", "Good - Enemy is Below"}, 2, "Bad - Enemy is Above", 0},
      {f.cmbAltitudeFactor, 56, {"0 (Situation:None)", "50"}, 55, "10000", 0},
      {f.cmbPlayFlight, 5, {"None (AI Only - Enable Camera)", "1 (Default)", "2", "3"}, 4, "4", 1},
      {f.cmbPlayPosition, 4, {"Position 1 - Leader (Default)", "Position 2 - Wingman", "Position 3 - 2nd Flight Leader"},
       3, "Position 4 - 2nd Flight Wingman", 0},
      {f.cmbPresets, 9, {"Custom - Click Options Button Below", "Bare - Nothing Included", "Low Performance PC",
                         "Modest Performance PC", "Medium Performance PC", "Good Performance PC",
                         "Very Good Performance PC", "Excellent Performance PC"}, 8, "Top Performance PC", 0},
      {f.cmbAA, 5, {"Custom - Click Options Button Above", "None", "Static Artillery/AA, Tanks, Ships",
                    "Moving Artillery/AA, Tanks, Ships"}, 4, "Static & Moving Artillery/AA, Tanks, Ships", 0},
      {f.cmbGroundWin, 9, {"DF", "F1", "F2", "F3", "F4", "E1", "E2", "E3"}, 8, "E4", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.list.Name());
    EXPECT_EQ(r.list.ListCount(), r.count);
    for (std::size_t i = 0; i < r.some.size(); ++i) EXPECT_EQ(r.list.List(static_cast<int>(i)), r.some[i]);
    EXPECT_EQ(r.list.List(r.last), r.lastItem);
    EXPECT_EQ(r.list.ListIndex(), r.selected);
    // Every listed combo is a drop-down list.
    EXPECT_EQ(r.list.ComboStyle(), ui::ComboBox::DropDownList);
  }
  // For items 1, 4 and 18 the value is 50 × index; item 19 is "1000", and the last item, 55, is
  // "10000".
  EXPECT_EQ(f.cmbAltitudeFactor.List(18), "900");
  EXPECT_EQ(f.cmbAltitudeFactor.List(19), "1000");
  EXPECT_EQ(f.cmbAltitudeFactor.List(4), "200");
  // The map and mission-type lists are filled only when the window loads its data, so the design
  // leaves them empty.
  EXPECT_EQ(f.cmbMap.ListCount(), 0);
  EXPECT_EQ(f.cmbMissionType.ListCount(), 0);
  // Built-in box values.
  EXPECT_EQ(f.chkBrief.Value(), 1);
  EXPECT_EQ(f.chkGroundTargets.Value(), 1);
  EXPECT_EQ(f.chkNoAi.Value(), 1);
  EXPECT_EQ(f.chkToggleNo.Value(), 1);
  EXPECT_EQ(f.chkShowClone.Value(), 0);
  // Neither side is chosen in the design.
  EXPECT_FALSE(f.optRed.Value());
  EXPECT_FALSE(f.optBlue.Value());
}

// flxVXMB and flx4 are shown, while flx2 and flx3 are hidden. flx4 has no fixed column, unlike the
// others.
TEST_F(MainDesign, GridsAndParkedPanels) {
  struct G {
    ui::Grid& grid;
    int rows, cols, fixedRows, fixedCols;
    bool visible;
  };
  for (const G& g : {G{f.flxVXMB, 9, 14, 1, 1, true}, G{f.flx2, 9, 11, 1, 1, false}, G{f.flx3, 9, 28, 1, 1, false},
                     G{f.flx4, 9, 1, 1, 0, true}}) {
    SCOPED_TRACE(g.grid.Name());
    EXPECT_EQ(g.grid.Rows(), g.rows);
    EXPECT_EQ(g.grid.Cols(), g.cols);
    EXPECT_EQ(g.grid.FixedRows(), g.fixedRows);
    EXPECT_EQ(g.grid.FixedCols(), g.fixedCols);
    EXPECT_EQ(g.grid.Visible(), g.visible);
  }
  // The four panels and their four buttons are hidden and parked at a left of 9600 twips or more,
  // beyond the 9495-twip edge checked below. The buttons are also disabled.
  for (ui::Control* c : {static_cast<ui::Control*>(&f.fra1), static_cast<ui::Control*>(&f.fra2),
                         static_cast<ui::Control*>(&f.fra3), static_cast<ui::Control*>(&f.fra4),
                         static_cast<ui::Control*>(&f.cmdFra1), static_cast<ui::Control*>(&f.cmdFra2),
                         static_cast<ui::Control*>(&f.cmdFra3), static_cast<ui::Control*>(&f.cmdFra4)}) {
    EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_GE(c->Left(), 9600) << c->Name();
  }
  for (ui::CommandButton* b : {&f.cmdFra1, &f.cmdFra2, &f.cmdFra3, &f.cmdFra4}) EXPECT_FALSE(b->Enabled());
  // Every control in use lies within 9495 twips of the left edge.
  for (ui::Control* c : f.Controls()) {
    // Only top-level visual controls are checked; contained controls are placed relative to their
    // container.
    if (!c->visual() || c->ContainerOf().asControl()) continue;
    if (c->Left() >= 9600) continue;   // the parked panels
    EXPECT_LE(c->Left() + c->Width(), 9495) << c->Name();
  }
  // Left, top, width and height. fraAO reaches 5280 + 4215 = 9495, exactly the limit above.
  // fraMissionSettings ends at 120 + 5055 = 5175, before 5280. fraFPS ends at 3120 + 1935 = 5055,
  // above fraAO's top of 5160.
  const std::vector<std::pair<ui::Frame*, std::array<int, 4>>> frames = {
      {&f.fraAO, {5280, 5160, 4215, 1695}}, {&f.fraFPS, {5280, 3120, 4215, 1935}},
      {&f.fraMissionSettings, {120, 3000, 5055, 3975}}};
  for (auto& [frame, place] : frames) {
    EXPECT_EQ(frame->Left(), place[0]);
    EXPECT_EQ(frame->Top(), place[1]);
    EXPECT_EQ(frame->Width(), place[2]);
    EXPECT_EQ(frame->Height(), place[3]);
  }
}

} // namespace
