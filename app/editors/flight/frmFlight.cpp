// The flight editor window: its controls, lists and defaults, its Load handler and its three
// option panels.
#include "app/editors/flight/frmFlight.h"

#include <string>

#include "app/common/filehelpers.h"
#include "app/common/helptopics.h"
#include "app/common/windowkit.h"
#include "app/shell/tips.h"

namespace app {

namespace {

// Where a closed panel waits: out of the window's visible area.
constexpr int kParked = 20000;

} // namespace

// Builds the window in three steps: place every control, fill the lists whose items never change,
// then route the click events. Lists whose items come from program data or files are filled later,
// in Form_Load.
frmFlight::frmFlight(Program& p) : ui::Form(p, "frmFlight"), program_(p) {
  setCaption("Flight Editor:  Define Aircraft Features, Behavior and Add Clones/Copies.");
  layOut();
  fillDesignLists();
  bindHandlers();
}

// Sets the place, size and caption of every control. Each of the three option panels is parked off
// to the side here, at the same top it later opens at, so that Open only has to move it sideways.
void frmFlight::layOut() {
  // The outer size: the inner 13440 by 7065 with the frame and caption of a fixed dialog.
  SetDesignSize(*this, 13440, 7065);
  ui::Container& form = *this;

  // Number of aircraft
  fraNo.setCaption("Number of Aircraft in Flight Group");
  // Panel 1 opens at 0, 0 with a 5415 by 2175 plate, so its frame lands at 120, 120 with 5415 -
  // 240 by 2175 - 240 = 5175 by 1935. That is exactly this frame's rectangle, which the panel
  // covers; keep the two in step.
  fraNo.Move(120, 120, 5175, 1935);
  PlaceLabel(Label1, fraNo, "Aircraft in First/Original Flight", 120, 330, 3660);
  PlaceList(cmbNumber, fraNo, 3840, 270, 780, kListBlue);
  PlaceLabel(Label2, fraNo, "Copies/Clones of Original Flight (+)", 120, 750, 3660);
  PlaceList(cmbCloneNo, fraNo, 3840, 690, 780, kListBlue);
  // These "?" buttons are 315 square rather than the kit's 255, so PlaceButton is used instead of
  // PlaceHelpButton.
  PlaceButton(Command5, fraNo, "?", 4680, 690, 315, 315);
  PlaceLabel(Label3, fraNo, "Total Number of Aircraft in Flight Group", 120, 1170, 3660);
  PlaceLabel(lblFltTotal, fraNo, "0", 3840, 1140, 780, 285);
  lblFltTotal.setBorderStyle(true);
  lblFltTotal.setAlignment(2);
  PlaceButton(Command13, fraNo, "?", 4680, 1110, 315, 315);
  // This opener of panel 1 lies inside fraNo, the part panel 1 disables. Close enables fraNo
  // before it gives this button the focus, so the focus can land on it again.
  PlaceButton(cmdMoreClone, fraNo, "More Clone Options", 120, 1500, 4935, 315);

  // Skill, fuel and delay
  PlaceLabel(Label4, form, "AI Skill", 120, 2130, 1935);
  PlaceList(cmbSkill, form, 120, 2385, 1935, kListBlue);
  PlaceLabel(Label5, form, "Fuel %", 2160, 2130, 1935);
  PlaceList(cmbFuel, form, 2160, 2385, 1935, kListBlue);
  PlaceLabel(Label6, form, "Start Delay (min)", 4200, 2130, 2055);
  PlaceList(cmbDelay, form, 4200, 2385, 2055, kListBlue);

  // Start location
  fraStart.setCaption("Start Location (Air/Base/Carrier), Spawning && Waves (t)");
  // Panel 2 opens at 0, 2760 with a 6375 by 2535 plate, which puts its frame at 120, 2880 with
  // 6135 by 2295: this frame's exact rectangle. cmdMoreStart, below, is its opener and lies inside
  // it.
  fraStart.Move(120, 2880, 6135, 2295);
  PlaceList(cmbCloneTakeOff, fraStart, 120, 480, 5895, kListBlue);
  PlaceButton(cmdMoreStart, fraStart, "More Start && Wave Options", 120, 1080, 5895, 375);
  PlaceButton(Command6, fraStart, "?", 5700, 0, 315, 255);

  // Combat behaviour
  Frame1.setCaption("Flight Combat Behavior");
  Frame1.Move(120, 5400, 6135, 1545);
  PlaceLabel(Label7, Frame1, "Air Attack Method (A)", 120, 270, 4935);
  PlaceList(cmbAirAttack, Frame1, 120, 525, 5895, kListBlue);
  PlaceButton(Command1, Frame1, "?", 5700, 240, 315, 255);
  PlaceLabel(Label8, Frame1, "Ground/Naval Attack Method && Kamikaze (G)", 120, 900, 4935);
  PlaceList(cmbGroundAttack, Frame1, 120, 1155, 5895, kListBlue);
  PlaceButton(Command12, Frame1, "?", 5700, 870, 315, 255);

  // Buttons of the middle column; the duplication panel opens over its button.
  PlaceButton(cmdMoreDup, form, "Duplicate Data to Other Team Flight Groups", 6120, 1560, 2175, 855);
  PlaceButton(OKButton, form, "&OK", 6480, 5880, 1815, 435);
  OKButton.setDefault(true);
  PlaceButton(CancelButton, form, "&Cancel", 6480, 6420, 1815, 435);
  // Hidden, yet its Click is still bound in bindHandlers, so only code that calls the handler can
  // press it.
  PlaceButton(cmdPlaneClick, form, "cmdPlaneClick", 6480, 5280, 1815, 375);
  cmdPlaneClick.setVisible(false);

  // Aircraft and unit lists. The unit lists show the side's colour once a flight is loaded; until
  // then light orange. The other lists are light blue, as the main window's are.
  struct Row {
    ui::Label& label;
    const char* caption;
    ui::ComboBox& list;
    ui::Color back;
  };
  const Row rows[] = {
      {Label9, "Aircraft Type Scroll", cmbAirScroll, kListBlue},
      {Label10, "Type of Aircraft    (F) = Flyable", cmbAircraft, kListBlue},
      {Label11, "Aircraft Weapons/Load", cmbLoadout, kListBlue},
      {Label12, "Country Scroll", cmbCountry, kListOrange},
      {Label13, "Regiment/Unit Name", cmbRegiment, kListOrange},
  };
  // Rows step down 660 apiece: the labels sit at 120, 780, 1440, 2100 and 2760, so the squadron
  // row falls at 3420. cmdDB sits at 4260 and cmdSkin at 4860.
  int top = 120;
  for (const Row& row : rows) {
    PlaceLabel(row.label, form, row.caption, 8640, top, 4680);
    PlaceList(row.list, form, 8640, top + 255, 4680, row.back);
    top += 660;
  }
  PlaceLabel(Label14, form, "Squadron/Flight", 8640, top, 4680);
  PlaceList(cmbSquadron, form, 8640, top + 255, 2280, kListOrange);
  PlaceList(cmbFlight, form, 11040, top + 255, 2280, kListOrange);
  PlaceButton(cmdDB, form, "View Aircraft D&atabase (Aircraft Data, Search)", 8640, top + 840, 4680, 435);
  cmdSkin.setCaption("&Skins/Skills/Advanced/PF Features");
  // cmdSkin is an option button drawn in button style, so it keeps a pressed or released state
  // where the other buttons only click.
  cmdSkin.setStyle(ui::OptionButton::vbButtonGraphical);
  cmdSkin.Move(8640, top + 1440, 4680, 435);

  // Panel "Advanced Cloning Options"
  panel(1).Park(kParked, 0, 5415, 2175);
  fra1.setCaption("Advanced Cloning Options");
  PlaceCheck(chkCloneRandom, fra1, "Randomize Aircraft and Weapons in Clone Flights", 60, 210, 4800);
  PlaceButton(Command2, fra1, "?", 4875, 210, 240, 255);
  PlaceLabel(Label15, fra1, "Clone Flight Spacing: X, Y, Height 1, Height 2 in meters", 120, 480, 4680, 420);
  PlaceButton(Command7, fra1, "?", 4875, 555, 240, 255);
  Command7.setToolTipText("Show Diagram Explaining Spacing");
  int left = 120;
  // The four spacing lists start at 120, 1350, 2580 and 3810. Each is 1170 wide with a gap of 60
  // between them.
  for (ui::ComboBox* list : {&cmbX, &cmbY, &cmbZ0, &cmbZ}) {
    PlaceList(*list, fra1, left, 900, 1170, kListBlue);
    left += 1230;
  }
  PlaceLabel(Label16, fra1, "Number of Aircraft Possible in a mission", 120, 1275, 3780);
  PlaceLabel(lblMaxPlanes, fra1, "", 3960, 1245, 855);
  lblMaxPlanes.setBorderStyle(true);
  lblMaxPlanes.setAlignment(2);
  lblMaxPlanes.setToolTipText("This is the maximum number of aircraft that can be in a mission.");
  PlaceButton(Command15, fra1, "?", 4875, 1245, 240, 255);
  Command15.setToolTipText("Show Diagram Explaining Spacing");
  PlaceButton(cmdDefault, fra1, "Default", 120, 1560, 2355, 315);
  PlaceButton(cmdHide1, fra1, "Hide Cloning Options", 2580, 1560, 2475, 315);

  // Panel "Mission Start, Take-Off,  Spawning && Waves"
  panel(2).Park(kParked, 2760, 6375, 2535);
  fra2.setCaption("Mission Start, Take-Off,  Spawning && Waves");
  PlaceList(cmbRunwayHeight, fra2, 120, 270, 900, kListBlue);
  PlaceLabel(Label17, fra2, "Fly Over Base Height      Flt. Separation->", 1080, 270, 3840, 420);
  PlaceList(cmbMuxFltSep, fra2, 4965, 270, 855, kListBlue);
  PlaceButton(Command3, fra2, "?", 5850, 270, 240, 315);
  PlaceLabel(Label18, fra2, "Flights per Wave", 120, 780, 2400);
  PlaceList(cmbWaveSize, fra2, 2580, 750, 855, kListBlue);
  PlaceButton(Command8, fra2, "?", 3495, 750, 240, 315);
  PlaceLabel(Label19, fra2, "Minutes Between Waves", 120, 1140, 2400);
  PlaceList(cmbWaveDelay, fra2, 2580, 1110, 855, kListBlue);
  PlaceButton(Command9, fra2, "?", 3495, 1110, 240, 315);
  PlaceCheck(chkWaveDelay2, fra2, "Additional Delay Between Waves", 60, 1500, 3360);
  PlaceButton(Command10, fra2, "?", 3495, 1470, 240, 315);
  PlaceLabel(Label20, fra2, "AI Skill for Waves", 120, 1860, 2400);
  PlaceList(cmbCloneSkill, fra2, 2580, 1830, 2040, kListBlue);
  PlaceButton(Command11, fra2, "?", 4650, 1830, 240, 315);
  PlaceButton(cmdDefault2, fra2, "Default", 3840, 750, 2235, 315);
  PlaceButton(cmdHide2, fra2, "Hide Start Options", 3840, 1110, 2235, 315);

  // Panel "Duplicate Data"
  panel(3).Park(kParked, 1440, 2415, 3255);
  fra3.setCaption("Duplicate Data");
  // The order here is the order of the chkDup elements, so index i of chkDup carries caption i.
  static const char* const dupCaptions[18] = {"Number",  "Skill",   "Aircraft", "Unit",     "Fuel",   "Delay",
                                              "A. Attack", "G. Attack", "Clones", "Take Off", "Rand Cln", "Spacing",
                                              "Base Ht", "Flt/Wave", "M/Wave",  "+ Delay",  "Clone AI", "Adv/Skin"};
  PlaceButton(Command4, fra3, "?", 1875, 0, 240, 255);
  PlaceCheck(chkDupAll, fra3, "Duplicate/Clear &All", 60, 240, 2055);
  // Two columns of nine. Elements 0 to 8 sit at left 45 and 9 to 17 at left 1095, with tops from
  // 540 to 540 + 8 × 225 = 2340. The last row ends at 2565, just above the hide button at 2610.
  for (int i = 0; i < 18; ++i)
    PlaceCheck(chkDup.add(i), fra3, dupCaptions[i], i < 9 ? 45 : 1095, 540 + (i % 9) * 225, 1050, 225);
  PlaceButton(cmdHide3, fra3, "Hide Duplication", 120, 2610, 1935, 315);
}

// Only lists of fixed items are filled here. The lists that depend on the clone limit or on
// catalogue files are filled in Form_Load.
void frmFlight::fillDesignLists() {
  AddNumbers(cmbNumber, 0, 4, 1);
  AddItems(cmbSkill, {"Rookie", "Average", "Veteran", "Ace"});
  // The four common fuel values lead the list. The full run of 0 to 5 and 10 to 100 in steps of 5
  // follows, so those four values appear a second time further down.
  AddItems(cmbFuel, {"100", "75", "50", "25"});
  AddNumbers(cmbFuel, 0, 5, 1);
  AddNumbers(cmbFuel, 10, 100, 5);
  AddNumbers(cmbDelay, 0, 60, 1);
  AddNumbers(cmbSquadron, 1, 4, 1);
  AddNumbers(cmbFlight, 1, 4, 1);
  // In each of these lists the leading number of an item equals its list index: 0 to 16 here, 0 to
  // 1, 0 to 4 and 0 to 2 below.
  AddItems(cmbCloneTakeOff, {"0 - Original Flight on Runway/Carrier, Clones Fly Overhead",
                             "1 - Wave Spawn on Ground or Air Start",
                             "2 - All on Carrier/Runway (may overcrowd) or Air Start",
                             "3 - Original Flight and Clones Fly Over Runway/Carrier",
                             "4 - No. 3 with Wave Spawn",
                             "5 - Original Flight Flies Overhead, Clones on Runway/Carrier",
                             "6 - No. 5 with Wave Spawn",
                             "7 - Air Start at Combat Zone",
                             "8 - No. 7 with Wave Spawn",
                             "9 - Use Carrier Instead of Runway (depends on map)",
                             "10 - No. 9 with Wave Spawn (depends on map)",
                             "11 - Use Carrier with Air Start (depends on map)",
                             "12 - No. 11 with Wave Spawn (depends on map)",
                             "13 - Carrier Landing/Runway Start (depends on map)",
                             "14 - No. 13 with Wave Spawn (depends on map)",
                             "15 - Runway Landing/Carrier Start (depends on map)",
                             "16 - No. 15 with Wave Spawn (depends on map)"});
  AddItems(cmbAirAttack, {"0 - Patrol: Target enemy flights when proper.",
                          "1 - Intercept: Target matching enemy flight numbers."});
  AddItems(cmbGroundAttack, {"0 - None: no ground or naval attack",
                             "1 - No Specific Targets: area bombing, paratroopers",
                             "2 - Specific Targets: ground/naval targets are defined",
                             "3 - Kamikaze: no specific targets",
                             "4 - Kamikaze: specific targets"});
  AddItems(cmbCloneSkill, {"0 - Unchanged", "1 - Increment", "2 - Random"});
}

// Each event goes to the member of the same name. The chkDup array passes the index of the box
// that was clicked.
void frmFlight::bindHandlers() {
  cmdDefault.Click = [this] { cmdDefault_Click(); };
  cmdDefault2.Click = [this] { cmdDefault2_Click(); };
  cmdMoreClone.Click = [this] { cmdMoreClone_Click(); };
  cmdHide1.Click = [this] { cmdHide1_Click(); };
  cmdMoreStart.Click = [this] { cmdMoreStart_Click(); };
  cmdHide2.Click = [this] { cmdHide2_Click(); };
  cmdMoreDup.Click = [this] { cmdMoreDup_Click(); };
  cmdHide3.Click = [this] { cmdHide3_Click(); };

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command8.Click = [this] { Command8_Click(); };
  Command9.Click = [this] { Command9_Click(); };
  Command10.Click = [this] { Command10_Click(); };
  Command11.Click = [this] { Command11_Click(); };
  Command12.Click = [this] { Command12_Click(); };
  Command13.Click = [this] { Command13_Click(); };
  Command15.Click = [this] { Command15_Click(); };

  cmbAircraft.Click = [this] { cmbAircraft_Click(); };
  cmdPlaneClick.Click = [this] { cmdPlaneClick_Click(); };
  cmbAirScroll.Click = [this] { cmbAirScroll_Click(); };
  cmbCountry.Click = [this] { cmbCountry_Click(); };

  cmbNumber.Click = [this] { cmbNumber_Click(); };
  cmbCloneNo.Click = [this] { cmbCloneNo_Click(); };
  cmbCloneTakeOff.Click = [this] { cmbCloneTakeOff_Click(); };

  cmbRegiment.Click = [this] { cmbRegiment_Click(); };
  cmbSquadron.Click = [this] { cmbSquadron_Click(); };
  cmbFlight.Click = [this] { cmbFlight_Click(); };

  OKButton.Click = [this] { OKButton_Click(); };
  CancelButton.Click = [this] { CancelButton_Click(); };
  chkDup.Click = [this](int index) { chkDup_Click(index); };
  chkDupAll.Click = [this] { chkDupAll_Click(); };
  cmdSkin.Click = [this] { cmdSkin_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  cmdDB.Click = [this] { cmdDB_Click(); };
}

// The order matters. The catalogue lists come first and end the load early if they close the
// window; the numeric lists must be filled before the two Default handlers select and set items in
// them.
void frmFlight::Form_Load() {
  LoadListFromFile(program_, cmbAirScroll, "fd_craftjump.ini");
  // A missing catalogue has shut the editors down; a window that is gone sets up nothing more.
  if (!IsLoaded()) return;
  LoadAircraftList();
  if (!IsLoaded()) return;

  // gCloneVar[0] is the highest number of clones. The clone list runs from 0 up to it, so a limit
  // of 3 gives 0, 1, 2 and 3.
  const int cloneLimit = program_.gCloneVar[0];
  AddNumbers(cmbCloneNo, 0, cloneLimit, 1);
  // A limit below 0 leaves the list empty, with nothing to select.
  if (cmbCloneNo.ListCount() > 0) cmbCloneNo.setListIndex(0);
  cmbCloneTakeOff.setListIndex(0);
  // Eight flights of up to four aircraft, each with its clones; wide, so no limit overflows it.
  lblMaxPlanes.setCaption(std::to_string((static_cast<long long>(cloneLimit) + 1) * 8 * 4));

  // From -14990 to 15005 in steps of 5 gives (15005 + 14990) / 5 + 1 = 6000 items in each list.
  // Every value fits in 16 bits.
  for (ui::ComboBox* list : {&cmbX, &cmbY, &cmbZ0, &cmbZ}) AddNumbers(*list, -14990, 15005, 5);
  AddNumbers(cmbWaveDelay, 1, 90, 1);
  AddNumbers(cmbWaveSize, 1, 90, 1);
  AddNumbers(cmbRunwayHeight, 10, 3000, 10);
  AddNumbers(cmbMuxFltSep, 10, 500, 10);

  // Runs the panels' Default buttons, so the window opens on the same values those buttons
  // restore.
  cmdDefault_Click();
  cmdDefault2_Click();

  closeBox_.PrepareAndGrey();
}

// Restores the built-in spacing and turns off random clones. It also sets the clone count back to
// 0, which lives in fraNo and not in the panel; the check on ListCount covers an empty clone list.
void frmFlight::cmdDefault_Click() {
  cmbX.setText(std::to_string(kDefaultCloneSpacing[0]));
  cmbY.setText(std::to_string(kDefaultCloneSpacing[1]));
  cmbZ0.setText(std::to_string(kDefaultCloneSpacing[2]));
  cmbZ.setText(std::to_string(kDefaultCloneSpacing[3]));
  chkCloneRandom.setValue(0);
  if (cmbCloneNo.ListCount() > 0) cmbCloneNo.setListIndex(0);
}

// Every text set here is an item of its list: 1 of 1 to 90, 5 of 1 to 90, 200 of 10 to 3000 and 50
// of 10 to 500.
void frmFlight::cmdDefault2_Click() {
  cmbCloneTakeOff.setListIndex(0);
  cmbWaveSize.setText("1");
  cmbWaveDelay.setText("5");
  chkWaveDelay2.setValue(1);
  cmbRunwayHeight.setText("200");
  cmbCloneSkill.setListIndex(0);
  cmbMuxFltSep.setText("50");
}

// An OptionPanel holds only references to controls, so building a fresh one on each call loses
// nothing. Any number other than 1 or 2 gives panel 3.
OptionPanel frmFlight::panel(int n) {
  switch (n) {
    case 1: return {cmdFra1, fra1, fraNo, cmdHide1, cmdMoreClone};
    case 2: return {cmdFra2, fra2, fraStart, cmdHide2, cmdMoreStart};
    default: return {cmdFra3, fra3, cmdMoreDup, cmdHide3, cmdMoreDup};
  }
}

// Each panel opens at the top it was parked at. Open disables the covered part first and then
// moves the focus to the panel's hide button.
void frmFlight::cmdMoreClone_Click() { panel(1).Open(0, 0); }
void frmFlight::cmdHide1_Click() { panel(1).Close(); }
void frmFlight::cmdMoreStart_Click() { panel(2).Open(0, 2760); }
void frmFlight::cmdHide2_Click() { panel(2).Close(); }
void frmFlight::cmdMoreDup_Click() { panel(3).Open(6000, 1440); }
void frmFlight::cmdHide3_Click() { panel(3).Close(); }


// Each "?" button opens its own help topic in tips, with an empty second argument.
void frmFlight::Command1_Click() { tips(program_, kHelpAirAttack, ""); }
void frmFlight::Command12_Click() { tips(program_, kHelpGroundAttack, ""); }
void frmFlight::Command5_Click() { tips(program_, kHelpClones, ""); }
void frmFlight::Command13_Click() { tips(program_, kHelpGroupTotal, ""); }
void frmFlight::Command6_Click() { tips(program_, kHelpStartMode, ""); }
void frmFlight::Command2_Click() { tips(program_, kHelpRandomCloneAircraft, ""); }
void frmFlight::Command15_Click() { tips(program_, kHelpMissionTotal, ""); }
void frmFlight::Command3_Click() { tips(program_, kHelpFlyOverHeight, ""); }
void frmFlight::Command8_Click() { tips(program_, kHelpFlightsPerWave, ""); }
void frmFlight::Command9_Click() { tips(program_, kHelpMinutesBetweenWaves, ""); }
void frmFlight::Command10_Click() { tips(program_, kHelpWaveDelayPerFlight, ""); }
void frmFlight::Command11_Click() { tips(program_, kHelpWaveSkill, ""); }
void frmFlight::Command4_Click() { tips(program_, kHelpDuplicate, ""); }

// A mouse release with button code 2 on the form runs the Cancel button's handler. Other buttons
// and the position are ignored.
void frmFlight::Form_MouseUp(int button, int, int, int) {
  if (button == 2) CancelButton.Click();
}

} // namespace app
