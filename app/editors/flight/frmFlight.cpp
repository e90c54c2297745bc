// The flight editor window: its controls, lists and defaults, its Load handler and its three
// option panels.
#include "app/editors/flight/frmFlight.h"

#include <string>

#include "app/shell/frmMain.h"
#include "app/shell/helptopics.h"
#include "app/shell/module1.h"
#include "app/shell/tips.h"

namespace app {

namespace {

// Where a closed panel waits: out of the window's visible area.
constexpr int kParked = 20000;

} // namespace

frmFlight::frmFlight(Program& p) : ui::Form(p, "frmFlight"), program_(p) {
  setCaption("Flight Editor:  Define Aircraft Features, Behavior and Add Clones/Copies.");
  layOut();
  fillDesignLists();
  bindHandlers();
}

void frmFlight::layOut() {
  // The outer size: the inner 13440 by 7065 with the frame and caption of a fixed dialog.
  SetDesignSize(*this, 13440, 7065);

  // Number of aircraft
  fraNo.setCaption("Number of Aircraft in Flight Group");
  fraNo.Move(120, 120, 5175, 1935);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &cmbNumber, &Label2, &cmbCloneNo, &Command5, &Label3,
                                                             &lblFltTotal, &Command13, &cmdMoreClone})
    c->setContainer(fraNo);
  Label1.setCaption("Aircraft in First/Original Flight");
  Label1.Move(120, 330, 3660, 255);
  cmbNumber.Move(3840, 270, 780, 315);
  Label2.setCaption("Copies/Clones of Original Flight (+)");
  Label2.Move(120, 750, 3660, 255);
  cmbCloneNo.Move(3840, 690, 780, 315);
  Command5.Move(4680, 690, 315, 315);
  Label3.setCaption("Total Number of Aircraft in Flight Group");
  Label3.Move(120, 1170, 3660, 255);
  lblFltTotal.setCaption("0");
  lblFltTotal.setBorderStyle(true);
  lblFltTotal.setAlignment(2);
  lblFltTotal.Move(3840, 1140, 780, 285);
  Command13.Move(4680, 1110, 315, 315);
  cmdMoreClone.setCaption("More Clone Options");
  cmdMoreClone.Move(120, 1500, 4935, 315);

  // Skill, fuel and delay
  Label4.setCaption("AI Skill");
  Label4.Move(120, 2130, 1935, 255);
  cmbSkill.Move(120, 2385, 1935, 315);
  Label5.setCaption("Fuel %");
  Label5.Move(2160, 2130, 1935, 255);
  cmbFuel.Move(2160, 2385, 1935, 315);
  Label6.setCaption("Start Delay (min)");
  Label6.Move(4200, 2130, 2055, 255);
  cmbDelay.Move(4200, 2385, 2055, 315);

  // Start location
  fraStart.setCaption("Start Location (Air/Base/Carrier), Spawning && Waves (t)");
  fraStart.Move(120, 2880, 6135, 2295);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&cmbCloneTakeOff, &cmdMoreStart, &Command6})
    c->setContainer(fraStart);
  Command6.Move(5700, 0, 315, 255);
  cmbCloneTakeOff.Move(120, 480, 5895, 315);
  cmdMoreStart.setCaption("More Start && Wave Options");
  cmdMoreStart.Move(120, 1080, 5895, 375);

  // Combat behaviour
  Frame1.setCaption("Flight Combat Behavior");
  Frame1.Move(120, 5400, 6135, 1545);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label7, &cmbAirAttack, &Command1, &Label8, &cmbGroundAttack,
                                                             &Command12})
    c->setContainer(Frame1);
  Label7.setCaption("Air Attack Method (A)");
  Label7.Move(120, 270, 4935, 255);
  Command1.Move(5700, 240, 315, 255);
  cmbAirAttack.Move(120, 525, 5895, 315);
  Label8.setCaption("Ground/Naval Attack Method && Kamikaze (G)");
  Label8.Move(120, 900, 4935, 255);
  Command12.Move(5700, 870, 315, 255);
  cmbGroundAttack.Move(120, 1155, 5895, 315);

  // Buttons of the middle column; the duplication panel opens over its button.
  cmdMoreDup.setCaption("Duplicate Data to Other Team Flight Groups");
  cmdMoreDup.Move(6120, 1560, 2175, 855);
  OKButton.setCaption("&OK");
  OKButton.setDefault(true);
  OKButton.Move(6480, 5880, 1815, 435);
  CancelButton.setCaption("&Cancel");
  CancelButton.Move(6480, 6420, 1815, 435);
  cmdPlaneClick.setCaption("cmdPlaneClick");
  cmdPlaneClick.setVisible(false);
  cmdPlaneClick.Move(6480, 5280, 1815, 375);

  // Aircraft and unit lists
  struct Row {
    ui::Label& label;
    const char* caption;
    ui::ComboBox& list;
  };
  const Row rows[] = {
      {Label9, "Aircraft Type Scroll", cmbAirScroll},
      {Label10, "Type of Aircraft    (F) = Flyable", cmbAircraft},
      {Label11, "Aircraft Weapons/Load", cmbLoadout},
      {Label12, "Country Scroll", cmbCountry},
      {Label13, "Regiment/Unit Name", cmbRegiment},
  };
  int top = 120;
  for (const Row& row : rows) {
    row.label.setCaption(row.caption);
    row.label.Move(8640, top, 4680, 255);
    row.list.Move(8640, top + 255, 4680, 315);
    top += 660;
  }
  Label14.setCaption("Squadron/Flight");
  Label14.Move(8640, top, 4680, 255);
  cmbSquadron.Move(8640, top + 255, 2280, 315);
  cmbFlight.Move(11040, top + 255, 2280, 315);
  cmdDB.setCaption("View Aircraft D&atabase (Aircraft Data, Search)");
  cmdDB.Move(8640, top + 840, 4680, 435);
  cmdSkin.setCaption("&Skins/Skills/Advanced/PF Features");
  cmdSkin.setStyle(ui::OptionButton::vbButtonGraphical);
  cmdSkin.Move(8640, top + 1440, 4680, 435);

  // Panel "Advanced Cloning Options"
  cmdFra1.Move(kParked, 0, 5415, 2175);
  fra1.setCaption("Advanced Cloning Options");
  fra1.Move(kParked, 120, 5175, 1935);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&chkCloneRandom, &Command2, &Label15, &Command7, &cmbX, &cmbY,
                                                             &cmbZ0, &cmbZ, &Label16, &lblMaxPlanes, &Command15,
                                                             &cmdDefault, &cmdHide1})
    c->setContainer(fra1);
  chkCloneRandom.setCaption("Randomize Aircraft and Weapons in Clone Flights");
  chkCloneRandom.Move(60, 210, 4800, 255);
  Command2.Move(4875, 210, 240, 255);
  Label15.setCaption("Clone Flight Spacing: X, Y, Height 1, Height 2 in meters");
  Label15.Move(120, 480, 4680, 420);
  Command7.Move(4875, 555, 240, 255);
  Command7.setToolTipText("Show Diagram Explaining Spacing");
  int left = 120;
  for (ui::ComboBox* list : {&cmbX, &cmbY, &cmbZ0, &cmbZ}) {
    list->Move(left, 900, 1170, 315);
    left += 1230;
  }
  Label16.setCaption("Number of Aircraft Possible in a mission");
  Label16.Move(120, 1275, 3780, 255);
  lblMaxPlanes.setBorderStyle(true);
  lblMaxPlanes.setAlignment(2);
  lblMaxPlanes.Move(3960, 1245, 855, 255);
  lblMaxPlanes.setToolTipText("This is the maximum number of aircraft that can be in a mission.");
  Command15.Move(4875, 1245, 240, 255);
  Command15.setToolTipText("Show Diagram Explaining Spacing");
  cmdDefault.setCaption("Default");
  cmdDefault.Move(120, 1560, 2355, 315);
  cmdHide1.setCaption("Hide Cloning Options");
  cmdHide1.Move(2580, 1560, 2475, 315);

  // Panel "Mission Start, Take-Off,  Spawning && Waves"
  cmdFra2.Move(kParked, 2760, 6375, 2535);
  fra2.setCaption("Mission Start, Take-Off,  Spawning && Waves");
  fra2.Move(kParked, 2880, 6135, 2295);
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &cmbRunwayHeight, &Label17, &cmbMuxFltSep, &Command3, &Label18, &cmbWaveSize, &Command8, &Label19,
           &cmbWaveDelay, &Command9, &chkWaveDelay2, &Command10, &Label20, &cmbCloneSkill, &Command11, &cmdDefault2,
           &cmdHide2})
    c->setContainer(fra2);
  cmbRunwayHeight.Move(120, 270, 900, 315);
  Label17.setCaption("Fly Over Base Height      Flt. Separation->");
  Label17.Move(1080, 270, 3840, 420);
  cmbMuxFltSep.Move(4965, 270, 855, 315);
  Command3.Move(5850, 270, 240, 315);
  Label18.setCaption("Flights per Wave");
  Label18.Move(120, 780, 2400, 255);
  cmbWaveSize.Move(2580, 750, 855, 315);
  Command8.Move(3495, 750, 240, 315);
  Label19.setCaption("Minutes Between Waves");
  Label19.Move(120, 1140, 2400, 255);
  cmbWaveDelay.Move(2580, 1110, 855, 315);
  Command9.Move(3495, 1110, 240, 315);
  chkWaveDelay2.setCaption("Additional Delay Between Waves");
  chkWaveDelay2.Move(60, 1500, 3360, 255);
  Command10.Move(3495, 1470, 240, 315);
  Label20.setCaption("AI Skill for Waves");
  Label20.Move(120, 1860, 2400, 255);
  cmbCloneSkill.Move(2580, 1830, 2040, 315);
  Command11.Move(4650, 1830, 240, 315);
  cmdDefault2.setCaption("Default");
  cmdDefault2.Move(3840, 750, 2235, 315);
  cmdHide2.setCaption("Hide Start Options");
  cmdHide2.Move(3840, 1110, 2235, 315);

  // Panel "Duplicate Data"
  cmdFra3.Move(kParked, 1440, 2415, 3255);
  fra3.setCaption("Duplicate Data");
  fra3.Move(kParked, 1560, 2175, 3015);
  static const char* const dupCaptions[18] = {"Number",  "Skill",   "Aircraft", "Unit",     "Fuel",   "Delay",
                                              "A. Attack", "G. Attack", "Clones", "Take Off", "Rand Cln", "Spacing",
                                              "Base Ht", "Flt/Wave", "M/Wave",  "+ Delay",  "Clone AI", "Adv/Skin"};
  Command4.setContainer(fra3);
  Command4.Move(1875, 0, 240, 255);
  chkDupAll.setContainer(fra3);
  chkDupAll.setCaption("Duplicate/Clear &All");
  chkDupAll.Move(60, 240, 2055, 255);
  for (int i = 0; i < 18; ++i) {
    ui::CheckBox& box = chkDup.add(i);
    box.setContainer(fra3);
    box.setCaption(dupCaptions[i]);
    box.Move(i < 9 ? 45 : 1095, 540 + (i % 9) * 225, 1050, 225);
  }
  cmdHide3.setContainer(fra3);
  cmdHide3.setCaption("Hide Duplication");
  cmdHide3.Move(120, 2610, 1935, 315);

  for (ui::CommandButton* plate : {&cmdFra1, &cmdFra2, &cmdFra3}) {
    plate->setEnabled(false);
    plate->setVisible(false);
  }
  for (ui::Frame* frame : {&fra1, &fra2, &fra3}) frame->setVisible(false);

  for (ui::CommandButton* help : {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7, &Command8,
                                  &Command9, &Command10, &Command11, &Command12, &Command13, &Command15})
    help->setCaption("?");

  // The unit lists show the side's colour once a flight is loaded; until then light orange. The
  // other lists are light blue, as the main window's are.
  for (ui::ComboBox* list : {&cmbCountry, &cmbRegiment, &cmbSquadron, &cmbFlight}) list->setBackColor(kListOrange);
  for (ui::ComboBox* list : {&cmbNumber, &cmbCloneNo, &cmbSkill, &cmbFuel, &cmbDelay, &cmbAirScroll, &cmbAircraft,
                             &cmbLoadout, &cmbCloneTakeOff, &cmbAirAttack, &cmbGroundAttack, &cmbX, &cmbY, &cmbZ0, &cmbZ,
                             &cmbRunwayHeight, &cmbMuxFltSep, &cmbWaveSize, &cmbWaveDelay, &cmbCloneSkill})
    list->setBackColor(kListBlue);
}

void frmFlight::fillDesignLists() {
  AddNumbers(cmbNumber, 0, 4, 1);
  AddItems(cmbSkill, {"Rookie", "Average", "Veteran", "Ace"});
  AddItems(cmbFuel, {"100", "75", "50", "25"});
  AddNumbers(cmbFuel, 0, 5, 1);
  AddNumbers(cmbFuel, 10, 100, 5);
  AddNumbers(cmbDelay, 0, 60, 1);
  AddNumbers(cmbSquadron, 1, 4, 1);
  AddNumbers(cmbFlight, 1, 4, 1);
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

void frmFlight::Form_Load() {
  LoadListFromFile(program_, cmbAirScroll, "fd_craftjump.ini");
  // A missing catalogue has shut the editors down; a window that is gone sets up nothing more.
  if (!IsLoaded()) return;
  LoadAircraftList();
  if (!IsLoaded()) return;

  const int cloneLimit = program_.gCloneVar[0];
  for (int n = 0; n <= cloneLimit; ++n) cmbCloneNo.AddItem(std::to_string(n));
  // A limit below 0 leaves the list empty, with nothing to select.
  if (cmbCloneNo.ListCount() > 0) cmbCloneNo.setListIndex(0);
  cmbCloneTakeOff.setListIndex(0);
  // Eight flights of up to four aircraft, each with its clones; wide, so no limit overflows it.
  lblMaxPlanes.setCaption(std::to_string((static_cast<long long>(cloneLimit) + 1) * 8 * 4));

  for (int v = 5; v <= 30000; v += 5) {
    const std::string item = std::to_string(v - 14995);
    cmbX.AddItem(item);
    cmbY.AddItem(item);
    cmbZ0.AddItem(item);
    cmbZ.AddItem(item);
  }
  for (int n = 1; n <= 90; ++n) {
    cmbWaveDelay.AddItem(std::to_string(n));
    cmbWaveSize.AddItem(std::to_string(n));
  }
  AddNumbers(cmbRunwayHeight, 10, 3000, 10);
  AddNumbers(cmbMuxFltSep, 10, 500, 10);

  cmdDefault_Click();
  cmdDefault2_Click();

  closeBox_.PrepareAndGrey();
}

void frmFlight::cmdDefault_Click() {
  cmbX.setText("150");
  cmbY.setText("150");
  cmbZ0.setText("30");
  cmbZ.setText("20");
  chkCloneRandom.setValue(0);
  if (cmbCloneNo.ListCount() > 0) cmbCloneNo.setListIndex(0);
}

void frmFlight::cmdDefault2_Click() {
  cmbCloneTakeOff.setListIndex(0);
  cmbWaveSize.setText("1");
  cmbWaveDelay.setText("5");
  chkWaveDelay2.setValue(1);
  cmbRunwayHeight.setText("200");
  cmbCloneSkill.setListIndex(0);
  cmbMuxFltSep.setText("50");
}

OptionPanel frmFlight::panel(int n) {
  switch (n) {
    case 1: return {cmdFra1, fra1, fraNo, cmdHide1, cmdMoreClone};
    case 2: return {cmdFra2, fra2, fraStart, cmdHide2, cmdMoreStart};
    default: return {cmdFra3, fra3, cmdMoreDup, cmdHide3, cmdMoreDup};
  }
}

void frmFlight::cmdMoreClone_Click() { panel(1).Open(0, 0); }
void frmFlight::cmdHide1_Click() { panel(1).Close(); }
void frmFlight::cmdMoreStart_Click() { panel(2).Open(0, 2760); }
void frmFlight::cmdHide2_Click() { panel(2).Close(); }
void frmFlight::cmdMoreDup_Click() { panel(3).Open(6000, 1440); }
void frmFlight::cmdHide3_Click() { panel(3).Close(); }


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

void frmFlight::Form_MouseUp(int button, int, int, int) {
  if (button == 2) CancelButton.Click();
}

} // namespace app
