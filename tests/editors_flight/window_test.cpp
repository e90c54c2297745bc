// The flight editor window: its controls, lists and defaults after loading, the option panels,
// the greyed close box and the missing catalogues.
#include <string>
#include <vector>

#include "app/shell/frmTips.h"
#include "tests/editors_flight/flight_fixture.h"

namespace flight_test {
namespace {

using ui::ComboBox;

// Checks each list's style, size, first and last items, and selection after loading. Number lists
// step evenly: cmbX runs from -14990 by 5, so its 6000 items end at -14990 + 5 × 5999 = 15005, and
// index 3028 is 150. cmbRunwayHeight runs from 10 to 3000 by 10, so index 19 is 200. cmbAircraft's
// 8 items come from the fixture's catalogue.
TEST_F(FlightTest, ListsHoldTheirItemsAndDefaultsAfterLoading) {
  app::frmFlight& f = flight();
  struct Case {
    const char* name;
    ComboBox& list;
    int count;
    const char* first;
    const char* last;
    int selected;   // -1: nothing selected
    const char* text;
  };
  const Case cases[] = {
      {"cmbNumber", f.cmbNumber, 5, "0", "4", -1, ""},
      {"cmbCloneNo", f.cmbCloneNo, 341, "0", "340", 0, "0"},
      {"cmbSkill", f.cmbSkill, 4, "Rookie", "Ace", -1, ""},
      {"cmbFuel", f.cmbFuel, 29, "100", "100", -1, ""},
      {"cmbDelay", f.cmbDelay, 61, "0", "60", -1, ""},
      {"cmbAirScroll", f.cmbAirScroll, 3, "P - Pacific", "G - Gliders", -1, ""},
      {"cmbAircraft", f.cmbAircraft, 8, "(F) P-40 E (1941)", "Glider G (Glider)", -1, ""},
      {"cmbLoadout", f.cmbLoadout, 0, "", "", -1, ""},
      {"cmbCountry", f.cmbCountry, 0, "", "", -1, ""},
      {"cmbRegiment", f.cmbRegiment, 0, "", "", -1, ""},
      {"cmbSquadron", f.cmbSquadron, 4, "1", "4", -1, ""},
      {"cmbFlight", f.cmbFlight, 4, "1", "4", -1, ""},
      {"cmbCloneTakeOff", f.cmbCloneTakeOff, 17, "0 - Original Flight on Runway/Carrier, Clones Fly Overhead",
       "16 - No. 15 with Wave Spawn (depends on map)", 0, "0 - Original Flight on Runway/Carrier, Clones Fly Overhead"},
      {"cmbAirAttack", f.cmbAirAttack, 2, "0 - Patrol: Target enemy flights when proper.",
       "1 - Intercept: Target matching enemy flight numbers.", -1, ""},
      {"cmbGroundAttack", f.cmbGroundAttack, 5, "0 - None: no ground or naval attack", "4 - Kamikaze: specific targets",
       -1, ""},
      {"cmbX", f.cmbX, 6000, "-14990", "15005", 3028, "150"},
      {"cmbY", f.cmbY, 6000, "-14990", "15005", 3028, "150"},
      {"cmbZ0", f.cmbZ0, 6000, "-14990", "15005", 3004, "30"},
      {"cmbZ", f.cmbZ, 6000, "-14990", "15005", 3002, "20"},
      {"cmbRunwayHeight", f.cmbRunwayHeight, 300, "10", "3000", 19, "200"},
      {"cmbMuxFltSep", f.cmbMuxFltSep, 50, "10", "500", 4, "50"},
      {"cmbWaveSize", f.cmbWaveSize, 90, "1", "90", 0, "1"},
      {"cmbWaveDelay", f.cmbWaveDelay, 90, "1", "90", 4, "5"},
      {"cmbCloneSkill", f.cmbCloneSkill, 3, "0 - Unchanged", "2 - Random", 0, "0 - Unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.list.ComboStyle(), ComboBox::DropDownList);
    EXPECT_EQ(c.list.ListCount(), c.count);
    EXPECT_EQ(c.list.List(0), c.first);
    EXPECT_EQ(c.list.List(c.count - 1), c.last);
    EXPECT_EQ(c.list.ListIndex(), c.selected);
    EXPECT_EQ(c.list.Text(), c.text);
  }
  // The maximum is 32 × (340 + 1) = 10912 for the default clone limit of 340, which also gives
  // cmbCloneNo its 341 items.
  EXPECT_EQ(f.chkCloneRandom.Value(), 0);
  EXPECT_EQ(f.chkWaveDelay2.Value(), 1);
  EXPECT_EQ(f.lblFltTotal.Caption(), "0");
  EXPECT_EQ(f.lblMaxPlanes.Caption(), "10912");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(FlightTest, ItemsOfTheNumberListsStepAsDesigned) {
  app::frmFlight& f = flight();
  // Fuel lists four quarters down from 100, then 0 to 5 by one and 10 to 100 by five, so 100, 75,
  // 50 and 25 each appear twice.
  const std::vector<std::string> fuel = {"100", "75", "50", "25", "0",  "1",  "2",  "3",  "4",  "5",
                                         "10",  "15", "20", "25", "30", "35", "40", "45", "50", "55",
                                         "60",  "65", "70", "75", "80", "85", "90", "95", "100"};
  EXPECT_EQ(f.cmbFuel.Items(), fuel);
  // Picking a fuel by text takes the first of the doubled items.
  f.cmbFuel.setText("75");
  EXPECT_EQ(f.cmbFuel.ListIndex(), 1);
  // Index 1 is -14990 + 5 = -14985 and index 2998 is -14990 + 5 × 2998 = 0, in all four spacing
  // lists.
  for (ComboBox* list : {&f.cmbX, &f.cmbY, &f.cmbZ0, &f.cmbZ}) {
    EXPECT_EQ(list->List(1), "-14985");
    EXPECT_EQ(list->List(2998), "0");
  }
  EXPECT_EQ(f.cmbRunwayHeight.List(1), "20");
  EXPECT_EQ(f.cmbMuxFltSep.List(1), "20");
  EXPECT_EQ(f.cmbCloneNo.List(200), "200");
  const std::vector<std::string> skills = {"Rookie", "Average", "Veteran", "Ace"};
  EXPECT_EQ(f.cmbSkill.Items(), skills);
  EXPECT_EQ(f.cmbGroundAttack.List(2), "2 - Specific Targets: ground/naval targets are defined");
  EXPECT_EQ(f.cmbCloneTakeOff.List(9), "9 - Use Carrier Instead of Runway (depends on map)");
  EXPECT_EQ(f.cmbCloneTakeOff.List(13), "13 - Carrier Landing/Runway Start (depends on map)");
  EXPECT_EQ(f.cmbCloneSkill.List(1), "1 - Increment");
}

TEST_F(FlightTest, CaptionsAsTheWindowShowsThem) {
  app::frmFlight& f = flight();
  EXPECT_EQ(f.Caption(), "Flight Editor:  Define Aircraft Features, Behavior and Add Clones/Copies.");
  struct Case {
    std::string caption;
    std::string expected;
  };
  // Each caption is read into a string when the table is built, so every row compares the text
  // held after loading.
  const Case cases[] = {
      {f.fraNo.Caption(), "Number of Aircraft in Flight Group"},
      {f.Label1.Caption(), "Aircraft in First/Original Flight"},
      {f.Label2.Caption(), "Copies/Clones of Original Flight (+)"},
      {f.Label3.Caption(), "Total Number of Aircraft in Flight Group"},
      {f.cmdMoreClone.Caption(), "More Clone Options"},
      {f.Label4.Caption(), "AI Skill"},
      {f.Label5.Caption(), "Fuel %"},
      {f.Label6.Caption(), "Start Delay (min)"},
      {f.Label9.Caption(), "Aircraft Type Scroll"},
      {f.Label10.Caption(), "Type of Aircraft    (F) = Flyable"},
      {f.Label11.Caption(), "Aircraft Weapons/Load"},
      {f.Label12.Caption(), "Country Scroll"},
      {f.Label13.Caption(), "Regiment/Unit Name"},
      {f.Label14.Caption(), "Squadron/Flight"},
      {f.cmdDB.Caption(), "View Aircraft D&atabase (Aircraft Data, Search)"},
      {f.cmdSkin.Caption(), "&Skins/Skills/Advanced/PF Features"},
      {f.cmdMoreDup.Caption(), "Duplicate Data to Other Team Flight Groups"},
      {f.fraStart.Caption(), "Start Location (Air/Base/Carrier), Spawning && Waves (t)"},
      {f.cmdMoreStart.Caption(), "More Start && Wave Options"},
      {f.Frame1.Caption(), "Flight Combat Behavior"},
      {f.Label7.Caption(), "Air Attack Method (A)"},
      {f.Label8.Caption(), "Ground/Naval Attack Method && Kamikaze (G)"},
      {f.OKButton.Caption(), "&OK"},
      {f.CancelButton.Caption(), "&Cancel"},
      {f.cmdPlaneClick.Caption(), "cmdPlaneClick"},
      {f.fra1.Caption(), "Advanced Cloning Options"},
      {f.chkCloneRandom.Caption(), "Randomize Aircraft and Weapons in Clone Flights"},
      {f.Label15.Caption(), "Clone Flight Spacing: X, Y, Height 1, Height 2 in meters"},
      {f.Label16.Caption(), "Number of Aircraft Possible in a mission"},
      {f.cmdDefault.Caption(), "Default"},
      {f.cmdHide1.Caption(), "Hide Cloning Options"},
      {f.fra2.Caption(), "Mission Start, Take-Off,  Spawning && Waves"},
      {f.Label17.Caption(), "Fly Over Base Height" + std::string(6, ' ') + "Flt. Separation->"},
      {f.Label18.Caption(), "Flights per Wave"},
      {f.Label19.Caption(), "Minutes Between Waves"},
      {f.chkWaveDelay2.Caption(), "Additional Delay Between Waves"},
      {f.Label20.Caption(), "AI Skill for Waves"},
      {f.cmdDefault2.Caption(), "Default"},
      {f.cmdHide2.Caption(), "Hide Start Options"},
      {f.fra3.Caption(), "Duplicate Data"},
      {f.chkDupAll.Caption(), "Duplicate/Clear &All"},
      {f.cmdHide3.Caption(), "Hide Duplication"},
      {f.chkDup(0).Caption(), "Number"},
      {f.chkDup(17).Caption(), "Adv/Skin"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.caption, c.expected);
  // Each help button shows only a question mark; its name labels any failure.
  for (ui::CommandButton* help : {&f.Command1, &f.Command2, &f.Command3, &f.Command4, &f.Command5, &f.Command6,
                                  &f.Command7, &f.Command8, &f.Command9, &f.Command10, &f.Command11, &f.Command12,
                                  &f.Command13, &f.Command15})
    EXPECT_EQ(help->Caption(), "?") << help->Name();
  // chkDup is a control array of 18 boxes with indexes 0 to 17, which the captions above reach at
  // both ends.
  EXPECT_EQ(f.chkDup.Count(), 18);
  EXPECT_EQ(f.lblMaxPlanes.ToolTipText(), "This is the maximum number of aircraft that can be in a mission.");
  EXPECT_EQ(f.Command7.ToolTipText(), "Show Diagram Explaining Spacing");
  EXPECT_EQ(f.Command15.ToolTipText(), "Show Diagram Explaining Spacing");

  // Enter presses OK; nothing answers Escape; the reload button is never seen.
  EXPECT_TRUE(f.OKButton.Default());
  // Every command button on the form is checked, so none of them answers Escape.
  for (ui::Control* c : f.Controls()) {
    if (auto* button = dynamic_cast<ui::CommandButton*>(c)) {
      EXPECT_FALSE(button->Cancel()) << button->Name();
    }
  }
  EXPECT_FALSE(f.cmdPlaneClick.Visible());
  // Unit lists light orange until a flight is loaded, the other lists light blue.
  EXPECT_EQ(f.cmbRegiment.BackColor(), 12640511);   // red 255, green 224, blue 192
  EXPECT_EQ(f.cmbFlight.BackColor(), 12640511);
  EXPECT_EQ(f.cmbAircraft.BackColor(), 16761024);   // red 192, green 192, blue 255
}

TEST_F(FlightTest, TheCloseBoxIsGreyedSoOnlyItsButtonsLeaveIt) {
  app::frmFlight& f = flight();
  EXPECT_FALSE(f.CloseBoxEnabled());
  f.Show();
  // The user's close attempt reports false and leaves the window loaded.
  EXPECT_FALSE(f.userClose());
  EXPECT_TRUE(f.IsLoaded());
  // The window's own routines toggle it back and forth.
  f.ToggleCloseBox();
  EXPECT_TRUE(f.CloseBoxEnabled());
  f.ToggleCloseBox();
  EXPECT_FALSE(f.CloseBoxEnabled());
}

// Each case loads a new program, because the clone limit is read when the editor loads. The clone
// list holds limit + 1 items, 0 to the limit, and the maximum is 32 × (limit + 1): 1023 gives 32 ×
// 1024 = 32768, one past the 16-bit maximum.
TEST_F(FlightTest, CloneLimitSetsTheCloneListAndTheMaximumAircraft) {
  struct Case {
    int limit;
    int items;
    const char* maxPlanes;
  };
  // Wide arithmetic: limits above 1022 would overflow a 16-bit figure.
  const Case cases[] = {{340, 341, "10912"}, {0, 1, "32"}, {1022, 1023, "32736"}, {1023, 1024, "32768"},
                        {5000, 5001, "160032"}, {32767, 32768, "1048576"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    CataloguedProgram fresh;
    testing_support::ProgramFixture& other = fresh.fx;
    // gCloneVar holds 16-bit values, hence the cast; 32767 is the largest limit that fits.
    other.program().gCloneVar[0] = static_cast<std::int16_t>(c.limit);
    app::frmFlight& f = other.program().form<app::frmFlight>();
    EXPECT_EQ(f.cmbCloneNo.ListCount(), c.items);
    EXPECT_EQ(f.cmbCloneNo.List(c.items - 1), std::to_string(c.limit));
    EXPECT_EQ(f.cmbCloneNo.ListIndex(), 0);
    EXPECT_EQ(f.lblMaxPlanes.Caption(), c.maxPlanes);
    EXPECT_FALSE(f.CloseBoxEnabled());   // the Load ran to its end
  }
}

// A limit of -10 gives no clone items and no selection. The Default button must still reset the
// spacing, and the load must still reach its end.
TEST_F(FlightTest, ANegativeCloneLimitLeavesTheCloneListEmptyWithoutFailing) {
  p.gCloneVar[0] = -10;
  app::frmFlight& f = flight();
  EXPECT_EQ(f.cmbCloneNo.ListCount(), 0);
  EXPECT_EQ(f.cmbCloneNo.ListIndex(), -1);
  f.cmdDefault.Press();
  EXPECT_EQ(f.cmbX.Text(), "150");
  EXPECT_FALSE(f.CloseBoxEnabled());
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(FlightTest, DefaultButtonsRestoreTheirValues) {
  app::frmFlight& f = flight();
  f.cmbNumber.setText("2");
  f.cmbX.setText("-500");
  f.cmbY.setText("15005");
  f.cmbZ0.setText("0");
  f.cmbZ.setText("45");
  f.chkCloneRandom.setValue(1);
  f.cmbCloneNo.setListIndex(7);
  // 2 planes × (7 clones + 1) = 16 before the reset.
  EXPECT_EQ(f.lblFltTotal.Caption(), "16");
  f.cmdDefault.Press();
  EXPECT_EQ(f.cmbX.Text(), "150");
  EXPECT_EQ(f.cmbY.Text(), "150");
  EXPECT_EQ(f.cmbZ0.Text(), "30");
  EXPECT_EQ(f.cmbZ.Text(), "20");
  EXPECT_EQ(f.chkCloneRandom.Value(), 0);
  EXPECT_EQ(f.cmbCloneNo.ListIndex(), 0);
  EXPECT_EQ(f.lblFltTotal.Caption(), "2");   // the clone-count handler ran

  // The second Default button restores the start and wave settings in the same way.
  f.cmbCloneTakeOff.setListIndex(8);
  f.cmbWaveSize.setText("12");
  f.cmbWaveDelay.setText("30");
  f.chkWaveDelay2.setValue(0);
  f.cmbRunwayHeight.setText("1000");
  f.cmbCloneSkill.setListIndex(2);
  f.cmbMuxFltSep.setText("200");
  f.cmdDefault2.Press();
  EXPECT_EQ(f.cmbCloneTakeOff.ListIndex(), 0);
  EXPECT_EQ(f.cmbWaveSize.Text(), "1");
  EXPECT_EQ(f.cmbWaveDelay.Text(), "5");
  EXPECT_EQ(f.chkWaveDelay2.Value(), 1);
  EXPECT_EQ(f.cmbRunwayHeight.Text(), "200");
  EXPECT_EQ(f.cmbCloneSkill.ListIndex(), 0);
  EXPECT_EQ(f.cmbMuxFltSep.Text(), "50");
}

// Each More button shows its panel over a disabled, captionless plate button, disables the control
// the plate covers and gives focus to the panel's Hide button. Hide reverses all of it and returns
// focus to the More button. For fra1 the plate is 120 larger on each side: 120 + 5175 + 120 = 5415
// wide and 120 + 1935 + 120 = 2175 high.
TEST_F(FlightTest, OptionPanelsCoverAndDisableWhatLiesUnderThem) {
  app::frmFlight& f = flight();
  struct Case {
    const char* name;
    ui::CommandButton& open;
    ui::CommandButton& hide;
    ui::CommandButton& plate;
    ui::Frame& frame;
    ui::Control& covered;
    int plateLeft, plateTop, plateWidth, plateHeight, frameLeft, frameTop, frameWidth, frameHeight;
  };
  const Case cases[] = {
      {"fra1", f.cmdMoreClone, f.cmdHide1, f.cmdFra1, f.fra1, f.fraNo, 0, 0, 5415, 2175, 120, 120, 5175, 1935},
      {"fra2", f.cmdMoreStart, f.cmdHide2, f.cmdFra2, f.fra2, f.fraStart, 0, 2760, 6375, 2535, 120, 2880, 6135, 2295},
      {"fra3", f.cmdMoreDup, f.cmdHide3, f.cmdFra3, f.fra3, f.cmdMoreDup, 6000, 1440, 2415, 3255, 6120, 1560, 2175,
       3015},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.frame.Visible());
    EXPECT_FALSE(c.plate.Visible());
    EXPECT_FALSE(c.plate.Enabled());
    EXPECT_EQ(c.plate.Caption(), "");
    c.open.Press();
    EXPECT_TRUE(c.frame.Visible());
    EXPECT_TRUE(c.plate.Visible());
    EXPECT_FALSE(c.plate.Enabled());
    EXPECT_FALSE(c.covered.Enabled());
    EXPECT_TRUE(c.hide.HasFocus());
    EXPECT_EQ(c.plate.Left(), c.plateLeft);
    EXPECT_EQ(c.plate.Top(), c.plateTop);
    EXPECT_EQ(c.plate.Width(), c.plateWidth);
    EXPECT_EQ(c.plate.Height(), c.plateHeight);
    EXPECT_EQ(c.frame.Left(), c.frameLeft);
    EXPECT_EQ(c.frame.Top(), c.frameTop);
    EXPECT_EQ(c.frame.Width(), c.frameWidth);
    EXPECT_EQ(c.frame.Height(), c.frameHeight);
    // The plate covers the frame with a margin, and what it disables lies under it.
    EXPECT_LE(c.plate.Left(), c.frame.Left());
    EXPECT_GE(c.plate.Left() + c.plate.Width(), c.frame.Left() + c.frame.Width());
    EXPECT_LE(c.plate.Left(), c.covered.Left());
    EXPECT_LE(c.plate.Top(), c.covered.Top());
    EXPECT_GE(c.plate.Left() + c.plate.Width(), c.covered.Left() + c.covered.Width());
    EXPECT_GE(c.plate.Top() + c.plate.Height(), c.covered.Top() + c.covered.Height());
  }
  // All three may stand open at once; each closes on its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.hide.Press();
    EXPECT_FALSE(c.frame.Visible());
    EXPECT_FALSE(c.plate.Visible());
    EXPECT_TRUE(c.covered.Enabled());
    EXPECT_TRUE(c.open.HasFocus());
    EXPECT_EQ(c.frame.Left(), c.frameLeft);   // it stays where it was
  }
  // A control in the covered frame takes no input while the panel is open.
  f.cmdMoreClone.Press();
  // userSelect acts as the user's choice, which is refused while the number frame is disabled by
  // the open panel.
  f.cmbNumber.userSelect(3);
  EXPECT_EQ(f.cmbNumber.ListIndex(), -1);
  f.cmdHide1.Press();
  f.cmbNumber.userSelect(3);
  EXPECT_EQ(f.cmbNumber.ListIndex(), 3);
}

// ---- Missing catalogues

TEST_F(FlightTest, MissingCatalogueShutsTheEditorsDownNamingTheFile) {
  // Each catalogue is removed in a fresh program and one OK answer is queued. Loading the editor
  // must then bring exactly that one critical box and leave the editor unloaded.
  for (const char* name : {"fd_craftjump.ini", "fd_Aircraft.ini"}) {
    SCOPED_TRACE(name);
    CataloguedProgram fresh;
    testing_support::ProgramFixture& other = fresh.fx;
    // A null content removes the file.
    writeData(other, name, nullptr);
    other.dialogs.ok();
    // As at start-up, inside an event: the shutdown unloads the editor while it loads.
    ui::guardEvent(other.program(), [&] { other.program().form<app::frmFlight>(); });
    ASSERT_EQ(other.dialogs.shown().size(), 1u);
    EXPECT_EQ(other.dialogs.last().text, "The File '" + other.shown(other.dataFolder + name) +
                                             "' was not found, or file data is corrupt.\r\n"
                                             "This application may terminate.");
    EXPECT_EQ(other.dialogs.last().title, "File Not Found Error");
    EXPECT_EQ(other.dialogs.last().icon, ui::Icon::Critical);
    // The editor went with the others and set nothing more up.
    EXPECT_EQ(other.program().loaded<app::frmFlight>(), nullptr);
  }
}

TEST_F(FlightTest, ABrokenAircraftCatalogueKeepsTheAircraftReadBeforeIt) {
  // The last record lacks its loadout fields.
  data("fd_Aircraft.ini",
       "\"(F) P-40 E (1941)\",\"P_40E\",\"normal\",2,0,1,3\r\n"
       "\"(F) A6M2 (1940)\",\"A6M2\",\"normal\",0,3,4,2\r\n"
       "\"Broken\",\"B\",\"normal\"\r\n");
  // The damage box is expected with this text and answered; the pending count at the end shows it
  // came.
  fx.dialogs.ok("The data file '" + fx.shown(fx.dataFolder + "fd_Aircraft.ini") + "' is damaged: record 3, field 'field 4': the "
                "record ends before its 7 fields.");
  std::vector<std::string> items;
  ui::guardEvent(p, [&] { items = flight().cmbAircraft.Items(); });
  std::vector<std::string> expected = {"(F) P-40 E (1941)", "(F) A6M2 (1940)"};
  EXPECT_EQ(items, expected);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

// An empty file, unlike a missing one, is no error: the list is empty, no box comes, and the load
// ends with the close box greyed.
TEST_F(FlightTest, AnEmptyTypeScrollFileGivesAnEmptyScrollWithoutAMessage) {
  data("fd_craftjump.ini", "");
  app::frmFlight& f = flight();
  EXPECT_EQ(f.cmbAirScroll.ListCount(), 0);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_FALSE(f.CloseBoxEnabled());
}

} // namespace
} // namespace flight_test

namespace flight_test {
namespace {

// onceModal catches the next modal frmTips, copies its text and hides it so the press returns. The
// title is the text up to the first CR or LF, and the body must run more than 40 characters past
// it. The modal log then holds exactly one entry per case.
TEST_F(FlightTest, HelpButtonsShowTheirTopicsInTheHelpWindow) {
  app::frmFlight& f = flight();
  // Each button's topic, known by the title its text begins with.
  struct Case {
    ui::CommandButton& button;
    const char* title;
  };
  const Case cases[] = {{f.Command1, "AIR ATTACK METHOD (A)"},
                        {f.Command12, "GROUND/NAVAL ATTACK METHOD AND KAMIKAZE (G)"},
                        {f.Command5, "COPIES/CLONES OF ORIGINAL FLIGHT (+)"},
                        {f.Command13, "TOTAL NUMBER OF AIRCRAFT IN FLIGHT GROUP"},
                        {f.Command6, "START LOCATION, SPAWNING AND WAVES (t)"},
                        {f.Command2, "RANDOMIZE AIRCRAFT AND WEAPONS IN CLONE FLIGHTS"},
                        {f.Command15, "NUMBER OF AIRCRAFT POSSIBLE IN A MISSION"},
                        {f.Command3, "FLY OVER BASE HEIGHT AND FLIGHT SEPARATION"},
                        {f.Command8, "FLIGHTS PER WAVE"},
                        {f.Command9, "MINUTES BETWEEN WAVES"},
                        {f.Command10, "ADDITIONAL DELAY BETWEEN WAVES"},
                        {f.Command11, "AI SKILL FOR WAVES"},
                        {f.Command4, "DUPLICATE DATA TO OTHER TEAM FLIGHT GROUPS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button.Name());
    std::string shown;
    fx.host.onceModal("frmTips", [&](ui::Form& tipsWindow) {
      shown = static_cast<app::frmTips&>(tipsWindow).txtTips.Text();
      tipsWindow.Hide();
    });
    c.button.Press();
    EXPECT_EQ(shown.substr(0, shown.find_first_of("\r\n")), c.title);
    EXPECT_GT(shown.size(), std::string(c.title).size() + 40);
  }
  EXPECT_EQ(fx.host.modalLog().size(), std::size(cases));
}

TEST_F(FlightTest, OnlyARightClickOnTheBackgroundActsAsCancel) {
  app::frmFlight& f = flight();
  std::vector<std::string> log;
  f.CancelButton.Click = [&] { log.push_back("Cancel"); };
  // Button 1 leaves Cancel alone; button 2, the right one, runs Cancel's click handler, here
  // replaced by a logger.
  f.userMouseUp(1);
  EXPECT_TRUE(log.empty());
  f.userMouseUp(2);
  EXPECT_EQ(log, std::vector<std::string>{"Cancel"});
}

} // namespace
} // namespace flight_test

namespace flight_test {
namespace {

// Every control lies inside what holds it: the window's inner area (the outer size less the
// frame and caption of a fixed dialog) or its frame. Closed panels wait out of sight.
TEST_F(FlightTest, ControlsLieInsideTheWindowAndTheirFrames) {
  app::frmFlight& f = flight();
  const int innerWidth = f.Width() - 90;
  const int innerHeight = f.Height() - 510;
  for (ui::Control* c : f.Controls()) {
    // Controls that draw nothing have no place to check and are skipped.
    if (!c->visual()) continue;
    SCOPED_TRACE(c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : ""));
    // A control inside a frame is measured in that frame's coordinates, from 0 to the frame's
    // width and height.
    if (ui::Control* holder = c->ContainerOf().asControl()) {
      EXPECT_GE(c->Left(), 0);
      EXPECT_GE(c->Top(), 0);
      EXPECT_LE(c->Left() + c->Width(), holder->Width());
      EXPECT_LE(c->Top() + c->Height(), holder->Height());
    } else if (c->Visible()) {
      EXPECT_LE(c->Left() + c->Width(), innerWidth);
      EXPECT_LE(c->Top() + c->Height(), innerHeight);
    } else {
      // A hidden top-level control must sit at or beyond the window's right edge; only
      // cmdPlaneClick is excused.
      EXPECT_TRUE(c == &f.cmdPlaneClick || c->Left() >= f.Width()) << "a hidden control in sight";
    }
  }
  // Open, the panels stay inside the window too.
  for (ui::CommandButton* open : {&f.cmdMoreClone, &f.cmdMoreStart, &f.cmdMoreDup}) open->Press();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.cmdFra1, &f.fra1, &f.cmdFra2, &f.fra2, &f.cmdFra3, &f.fra3}) {
    EXPECT_LE(c->Left() + c->Width(), innerWidth) << c->Name();
    EXPECT_LE(c->Top() + c->Height(), innerHeight) << c->Name();
  }
}

} // namespace
} // namespace flight_test
