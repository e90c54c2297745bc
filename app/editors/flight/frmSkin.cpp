/*
 * Shows and edits one flight's advanced settings: the flight's AI-only, radio-silence and
 * parachute switches, and the skill, skin, pilot picture, markings and nose art of each of four
 * aircraft. Form_Load fills the pilot and nose-art lists from the game's picture folders and lets
 * the flight editor's aircraft choice fill the skin lists and defaults through cmdSkins and
 * cmdDefaults. cmdLoadMatrix_Click reads the current flight's row of the main window's advanced
 * grid into the controls, and WriteMatrixRow and WriteMatrixCells write them back. Both directions
 * walk the same column list from matrixCells. The quick configuration lists rewrite aircraft 2 to
 * 4 from aircraft 1 or from a random pick.
 */
#include "app/editors/flight/frmSkin.h"

#include <algorithm>
#include <array>

#include "app/common/filehelpers.h"
#include "app/common/flightgrid.h"
#include "app/common/helptopics.h"
#include "app/common/randompick.h"
#include "app/common/skins.h"
#include "app/common/traps.h"
#include "app/common/windowkit.h"
#include "app/editors/flight/frmFlight.h"
#include "app/shell/frmMain.h"
#include "app/shell/tips.h"

namespace app {

namespace {

// Selects the item of that text as a drop-down list takes it (exact, else regardless of case);
// a text that is no item changes nothing. Returns whether the list holds the item.
bool selectItem(ui::ListControl& list, const std::string& text) {
  // Returns -1 when neither an exact nor a case-blind match exists. In that case the list's
  // selection is left as it is.
  int index = list.FindExact(text);
  if (index < 0) index = list.FindNoCase(text);
  if (index < 0) return false;
  list.setListIndex(index);
  return true;
}

// A check-box cell: "0", "1" (or "2", greyed); anything else leaves the box as it is.
void setBox(ui::CheckBox& box, const std::string& cell) {
  // Spaces around the digit are allowed, so " 1 " sets 1. An empty cell, "10", or "1x" finds first
  // != last or no digit, and is ignored.
  std::size_t first = cell.find_first_not_of(' ');
  std::size_t last = cell.find_last_not_of(' ');
  if (first == std::string::npos || last != first) return;
  const char digit = cell[first];
  if (digit >= '0' && digit <= '2') box.setValue(digit - '0');
}

// Item 0 of each of the four lists is always "Default". Picture name i therefore sits at index i +
// 1, and an empty names list leaves "Default" alone.
void fillPictureLists(ui::ControlArray<ui::ComboBox>& lists, const std::vector<std::string>& names) {
  for (int k = 0; k < 4; ++k) {
    lists(k).Clear();
    lists(k).AddItem("Default");
    for (const std::string& name : names) lists(k).AddItem(name);
  }
}


} // namespace

frmSkin::frmSkin(Program& p) : ui::Form(p, "frmSkin"), program_(p) {
  // Elements are added before layOut, because layOut and the handlers index them: Frame1 needs
  // five, the aircraft arrays four each.
  for (int k = 0; k < 5; ++k) Frame1.add(k);
  for (int k = 0; k < 4; ++k) {
    lblSkill.add(k);
    cmbSkill.add(k);
    chkMark.add(k);
    lblSkint.add(k);
    cmbSkin.add(k);
    cmbPilot.add(k);
    cmbNose.add(k);
    lblNoNose.add(k);
    chkRandom.add(k);
  }
  layOut();

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  cmdSkinHide.Click = [this] { cmdSkinHide_Click(); };
  cmdDefaults.Click = [this] { cmdDefaults_Click(); };
  cmdLoadMatrix.Click = [this] { cmdLoadMatrix_Click(); };
  cmdSkins.Click = [this] { cmdSkins_Click(); };
  cmbQSkill.Click = [this] { cmbQSkill_Click(); };
  cmbQSkin.Click = [this] { cmbQSkin_Click(); };
  cmbQPilot.Click = [this] { cmbQPilot_Click(); };
  cmbQNose.Click = [this] { cmbQNose_Click(); };
  // Array handlers receive the element index, which is the aircraft number minus one.
  cmbSkin.Click = [this](int k) { cmbSkin_Click(k); };
  cmbPilot.Click = [this](int k) { cmbPilot_Click(k); };
  cmbNose.Click = [this](int k) { cmbNose_Click(k); };
  chkMark.Click = [this](int k) { chkMark_Click(k); };
  chkQMark.Click = [this] { chkQMark_Click(); };
}

void frmSkin::layOut() {
  setCaption("Advanced Features Editor:  Define Skins, Skills, Multiplayer-Ability, PF Features");
  // Width and Height are the outer size: the inner size with the frame and caption around it.
  SetDesignSize(*this, 12030, 8640);
  ui::Container& form = *this;

  PlaceLabel(Label14, form, "Current Flight:", 120, 150, 1560);
  Label14.setFontBold(true);
  // As tall as a list, in the lists' colours until a flight is loaded.
  PlaceLabel(lblCurrent, form, "", 1740, 105, 5220, kListHeight);
  lblCurrent.setForeColor(ui::kWhite);
  lblCurrent.setBackColor(kListBlue);
  lblCurrent.setFontBold(true);
  PlaceYellowButton(Command4, form, "Long Mission Load Times", 7080, 75, 2175, 375);
  PlaceYellowButton(Command1, form, "Limitations", 9345, 75, 1215, 375);
  PlaceYellowButton(Command6, form, "Nose Art", 10650, 75, 1215, 375);

  // Its caption needs the width of the window's left half.
  PlaceCheck(chkAI, form, "AI Only - In Coop Missions, this Flight and its Clones will NOT be Flyable", 120, 510, 6840);
  PlaceCheck(chkSilence, form, "Maintain Radio Silence", 120, 900, 2760);
  PlaceCheck(chkNoPara, form, "Remove Parachutes", 120, 1215, 2760);
  PlaceLabel(Label1, form, "Skin Preview (Last Selected)", 120, 1620, 2760);
  imgSkin.Move(120, 1920, 2760, 2460);
  imgSkin.setStretch(true);
  PlaceLabel(Label16, imgSkin, "Default Aircraft Skin", 120, 1080, 2520);
  Label16.setAlignment(2);
  imgPilot.Move(120, 4470, 2760, 2460);
  imgPilot.setStretch(true);
  PlaceLabel(Label15, imgPilot, "Default Pilot Skin or No Nose Art", 120, 1080, 2520);
  Label15.setAlignment(2);

  // The four aircraft in two rows of two.
  for (int k = 0; k < 4; ++k) {
    ui::Frame& aircraft = Frame1(k);
    aircraft.setCaption("Aircraft " + std::to_string(k + 1));
    // k % 2 picks the column and k / 2 the row. For example, aircraft 4 (k = 3) lands at 3000 +
    // 4500 = 7500 across and 840 + 2460 = 3300 down.
    aircraft.Move(3000 + (k % 2) * 4500, 840 + (k / 2) * 2460, 4380, 2355);
    PlaceLabel(lblSkill(k), aircraft, "AI Skill", 120, 315, 735);
    PlaceList(cmbSkill(k), aircraft, 900, 255, 1455, kListBlue);
    AddItems(cmbSkill(k), {"Rookie", "Average", "Veteran", "Ace"});
    PlaceCheck(chkMark(k), aircraft, "Markings On", 2580, 285, 1680);
    PlaceLabel(lblSkint(k), aircraft, "Skins: Aircraft, Pilot, Nose Art", 120, 645, 4140);
    PlaceList(cmbSkin(k), aircraft, 120, 915, 4140, kListBlue);
    PlaceList(cmbPilot(k), aircraft, 120, 1290, 4140, kListBlue);
    PlaceList(cmbNose(k), aircraft, 120, 1665, 4140, kListBlue);
    PlaceLabel(lblNoNose(k), aircraft, "Nose Art NOT Supported", 120, 2010, 4140);
    lblNoNose(k).setAlignment(2);
    lblNoNose(k).setForeColor(ui::kWhite);
    lblNoNose(k).setBackColor(ui::kRed);
    lblNoNose(k).setVisible(false);
  }

  // The quick configuration under the aircraft.
  ui::Frame& quick = Frame1(4);
  quick.setCaption("Quick Config Time-Saving Tools");
  quick.Move(3000, 5760, 8880, 1860);
  quick.setBackColor(kGrey);
  quick.setForeColor(ui::kWhite);
  struct QuickRow {
    ui::Label& label;
    const char* caption;
    ui::ComboBox& list;
  };
  const QuickRow rows[] = {{Label2, "Skills - Based on Aircraft 1", cmbQSkill},
                           {Label3, "Skins - Based on Aircraft 1", cmbQSkin},
                           {Label4, "Pilots - Based on Aircraft 1", cmbQPilot},
                           {Label5, "Nose Art - Based on Aircraft 1", cmbQNose}};
  for (int i = 0; i < 4; ++i) {
    // The rows are 375 apart, so the fourth label sits at 315 + 3 * 375 = 1440 inside the frame.
    PlaceLabel(rows[i].label, quick, rows[i].caption, 120, 315 + i * 375, 2520);
    rows[i].label.setForeColor(ui::kWhite);
    rows[i].label.setBackColor(kGrey);
    PlaceList(rows[i].list, quick, 2700, 255 + i * 375, 2880, kListBlue);
    rows[i].list.setForeColor(ui::kBlack);
  }
  AddItems(cmbQSkill, {"Reset to Flight Editor Default", "Same as Aircraft 1", "Decreasing Skill Levels",
                       "Balanced 1 (1=3, 2+4 Decreased)", "Balanced 2 (1>3, 2+4 Decreased)", "Increasing Skill Level",
                       "Randomize Right Now"});
  AddItems(cmbQSkin, {"Reset to Default", "Same as Aircraft 1", "Randomize Right Now"});
  for (ui::ComboBox* list : {&cmbQPilot, &cmbQNose})
    AddItems(*list, {"Reset to Default", "Same as Aircraft 1", "Increased from Aircraft 1", "Decreased from Aircraft 1",
                     "Randomize Right Now"});
  PlaceCheck(chkQMark, quick, "All - Markings on", 5760, 300, 2400);
  PlaceCheck(chkNoVoid, quick, "No Void Skins in Random", 5760, 675, 2400);
  for (ui::CheckBox* box : {&chkQMark, &chkNoVoid}) {
    box->setForeColor(ui::kWhite);
    box->setBackColor(kGrey);
  }
  PlaceYellowButton(Command5, quick, "?", 8340, 240, 375, 375);
  Command5.setForeColor(ui::kBlack);

  // The random switches and the window's buttons at the bottom.
  Frame2.setCaption("Randomize in Original && Clone Flighs");
  Frame2.Move(120, 7740, 5400, 780);
  const char* const randomCaptions[] = {"Skill", "Skin", "Pilots", "Nose"};
  for (int i = 0; i < 4; ++i) PlaceCheck(chkRandom(i), Frame2, randomCaptions[i], 150 + i * 1140, 345, 1020);
  PlaceYellowButton(Command2, Frame2, "?", 4830, 285, 375, 375);
  PlaceYellowButton(Command3, form, "Can't see skin for my plane", 5640, 8040, 2535, 375);
  PlaceButton(cmdDefaults, form, "Set &Defaults", 8280, 8040, 1695, 375);
  PlaceButton(cmdSkinHide, form, "&OK", 10080, 8040, 1800, 375);
  cmdSkinHide.setDefault(true);

  // These three controls stay hidden. Other windows press the buttons, and the list only holds
  // data.
  PlaceButton(cmdLoadMatrix, form, "Invisible load Matrix Values", 120, 8160, 2400, 375);
  cmdLoadMatrix.setVisible(false);
  PlaceButton(cmdSkins, form, "invisible load planes", 2640, 8160, 2400, 375);
  cmdSkins.setVisible(false);
  PlaceList(cmbInvisibleSkin, form, 5160, 8160, 2400);
  cmbInvisibleSkin.setVisible(false);

  // Tab goes down the left edge, through the four aircraft, the quick configuration and the
  // random switches to the buttons at the bottom, and ends at the help buttons of the title
  // line. The window opens on "AI Only", so that Enter presses OK.
  std::vector<ui::Control*> order = {&chkAI, &chkSilence, &chkNoPara};
  for (int k = 0; k < 4; ++k)
    for (ui::Control* control : std::initializer_list<ui::Control*>{&cmbSkill(k), &chkMark(k), &cmbSkin(k),
                                                                    &cmbPilot(k), &cmbNose(k)})
      order.push_back(control);
  for (ui::Control* control : std::initializer_list<ui::Control*>{&cmbQSkill, &cmbQSkin, &cmbQPilot, &cmbQNose,
                                                                  &chkQMark, &chkNoVoid, &Command5})
    order.push_back(control);
  for (int k = 0; k < 4; ++k) order.push_back(&chkRandom(k));
  for (ui::Control* control : std::initializer_list<ui::Control*>{&Command2, &Command3, &cmdDefaults, &cmdSkinHide,
                                                                  &Command4, &Command1, &Command6})
    order.push_back(control);
  setTabOrder(order);
}

void frmSkin::Form_Load() {
  LoadPilotLists();
  LoadNoseArtLists();
  closeBox_.PrepareAndGrey();
  // Each choice runs the flight editor's aircraft handler, which presses cmdSkins and
  // cmdDefaults here. A catalogue of one aircraft (or none) must still load the window.
  ui::ComboBox& aircraft = program_.form<frmFlight>().cmbAircraft;
  // With no aircraft, no selection can run the flight editor's handler, so the two buttons are
  // pressed here instead.
  if (aircraft.ListCount() == 0) {
    cmdSkins.Press();
    cmdDefaults.Press();
  }
  // With two or more aircraft, index 0 and then index 1 are chosen, and the list ends on its
  // second entry. With exactly one, only index 0 is chosen.
  for (int i = 0; i < std::min(2, aircraft.ListCount()); ++i) aircraft.setListIndex(i);
}

void frmSkin::LoadPilotLists() {
  fillPictureLists(cmbPilot, pictures("Error: frmSkins->LoadPilotLists", "PaintSchemes\\Pilots\\"));
}

void frmSkin::LoadNoseArtLists() {
  fillPictureLists(cmbNose, pictures("Error: frmSkins->LoadNoseArtLists", "PaintSchemes\\Noseart\\"));
}

// A picture folder of the game that is there but cannot be listed says so, naming it; its lists
// then hold "Default" alone, as for a folder that is not there, and the window still loads.
std::vector<std::string> frmSkin::pictures(const char* procedure, const std::string& folder) {
  std::vector<std::string> names;
  // If listing fails, Trapped reports under the procedure name and names keeps its empty start
  // value.
  Trapped(program_, procedure, [&] { names = PictureNames(program_.gGameFolder + folder); });
  return names;
}

void frmSkin::cmdSkins_Click() {
  Trapped(program_, "Error: frmSkins->cmdSkins", [&] {
    // Everything is read before anything changes, so a failure keeps the previous lists.
    const std::string folder = SkinFolder(program_, program_.form<frmFlight>().cmbAircraft.ListIndex() + 1);
    // An empty folder gives no names. gSkinFolder then becomes empty too, which makes
    // cmbSkin_Click clear the preview instead of building a path.
    const std::vector<std::string> names = folder.empty() ? std::vector<std::string>{} : PictureNames(folder);
    program_.gSkinFolder = folder;
    fillPictureLists(cmbSkin, names);
  });
}

void frmSkin::cmdLoadMatrix_Click() {
  frmFlight& flight = program_.form<frmFlight>();
  frmMain& main = program_.form<frmMain>();
  // The caption takes the unit list's colour, and its text reads, for example, "4x <aircraft>,
  // <unit>".
  lblCurrent.setBackColor(flight.cmbRegiment.BackColor());
  lblCurrent.setForeColor(ui::kWhite);
  lblCurrent.setCaption(flight.cmbNumber.Text() + "x " + flight.cmbAircraft.Text() + ", " +
                        flight.cmbRegiment.Text());
  // Skins and defaults are reset before reading the row. A control whose cell holds no usable
  // value (setBox ignores it, or selectItem finds no item) then keeps its default rather than the
  // previous flight's choice.
  cmdSkins.Press();
  cmdDefaults.Press();

  ui::Grid& grid = main.flx3;
  // The advanced grid follows the row selected in flxVXMB, so both grids must keep the same flight
  // on the same row.
  grid.setRow(main.flxVXMB.Row());
  const int row = grid.Row();
  for (const MatrixCell& cell : matrixCells()) {
    const std::string text = grid.TextMatrix(row, cell.column);
    if (cell.box) {
      setBox(*cell.box, text);
    } else if (!selectItem(*cell.list, text) && cell.orDefault) {
      selectItem(*cell.list, "Default");
    }
  }
}

void frmSkin::WriteMatrixRow() {
  frmMain& main = program_.form<frmMain>();
  ui::Grid& grid = main.flx3;
  grid.setRow(main.flxVXMB.Row());
  WriteMatrixCells(grid.Row(), true);
}

void frmSkin::WriteMatrixCells(int row, bool skins) {
  ui::Grid& grid = program_.form<frmMain>().flx3;
  for (const MatrixCell& cell : matrixCells()) {
    // A column counts as a skin column when it lies between advSkin(0) and advSkin(3) and is a
    // multiple of 4 away from advSkin(0).
    const bool skin = cell.column >= advSkin(0) && cell.column <= advSkin(3) && (cell.column - advSkin(0)) % 4 == 0;
    if (skin && !skins) continue;
    // Boxes are written as their decimal state and lists as their shown text. cmdLoadMatrix_Click
    // reads them back through setBox and selectItem.
    grid.setTextMatrix(row, cell.column, cell.box ? std::to_string(cell.box->Value()) : cell.list->Text());
  }
}

// The advanced grid's columns and their controls, in the order they are read and written.
std::vector<frmSkin::MatrixCell> frmSkin::matrixCells() {
  // The cells come in this order: AI-only first, then five per aircraft, then the four random
  // switches, then silence and parachutes. That makes 1 + 20 + 4 + 2 = 27 cells.
  std::vector<MatrixCell> cells{{kAdvAIOnly, &chkAI, nullptr}};
  for (int k = 0; k < 4; ++k) {
    cells.push_back({advSkill(k), nullptr, &cmbSkill(k)});
    // The fourth field is set only for skins. Only a skin name the list lacks falls back to
    // "Default"; other lists keep their reset value.
    cells.push_back({advSkin(k), nullptr, &cmbSkin(k), true});   // a skin of another aircraft
    cells.push_back({advPilot(k), nullptr, &cmbPilot(k)});
    cells.push_back({advMarkings(k), &chkMark(k), nullptr});
    cells.push_back({advNose(k), nullptr, &cmbNose(k)});
  }
  for (int i = 0; i < 4; ++i) cells.push_back({advRandom(i), &chkRandom(i), nullptr});
  cells.push_back({kAdvSilence, &chkSilence, nullptr});
  cells.push_back({kAdvNoParachutes, &chkNoPara, nullptr});
  return cells;
}

void frmSkin::cmdDefaults_Click() {
  chkAI.setValue(0);
  chkSilence.setValue(0);
  chkNoPara.setValue(0);
  // Item 0's rule applies also when item 0 was already shown.
  cmbQSkill.setListIndex(0);
  cmbQSkill_Click();
  cmbQSkin.setListIndex(0);
  cmbQSkin_Click();
  cmbQPilot.setListIndex(0);
  cmbQPilot_Click();
  cmbQNose.setListIndex(0);
  cmbQNose_Click();
  chkQMark.setValue(1);
  chkNoVoid.setValue(1);
  for (int i = 0; i < 4; ++i) chkRandom(i).setValue(0);
}

void frmSkin::cmdSkinHide_Click() { Hide(); }

void frmSkin::Command1_Click() { tips(program_, kHelpAdvancedLimits, ""); }
void frmSkin::Command2_Click() { tips(program_, kHelpAdvancedRandom, ""); }
void frmSkin::Command3_Click() { tips(program_, kHelpSkinsNotSeen, ""); }
void frmSkin::Command4_Click() { tips(program_, kHelpLoadTimes, ""); }
void frmSkin::Command5_Click() { tips(program_, kHelpQuickConfig, ""); }
void frmSkin::Command6_Click() { tips(program_, kHelpNoseArt, ""); }

void frmSkin::cmbQSkill_Click() {
  // The skill rule takes aircraft 1's level s each pass. For items 2 to 5 aircraft 1 keeps s (k =
  // 0 subtracts or adds nothing), so s is the same on every pass.
  const int item = cmbQSkill.ListIndex();
  for (int k = 0; k < 4; ++k) {
    const int s = cmbSkill(0).ListIndex();
    int level;
    switch (item) {
    case 0: level = program_.form<frmFlight>().cmbSkill.ListIndex(); break;
    case 1: level = s; break;
    case 2: level = s - k; break;
    // Balanced 1 alternates. With s = 3 the four aircraft get 3, 2, 3, 2; item 2 gives 3, 2, 1, 0
    // and item 4 gives 3, 2, 2, 1.
    case 3: level = k % 2 == 0 ? s : s - 1; break;
    case 4: level = s - std::array{0, 1, 1, 2}[k]; break;
    case 5: level = s + k; break;
    case 6: level = RandomIndex(program_, cmbSkill(k), 0, 0); break;
    // An out-of-range item, including -1 for nothing selected, changes no aircraft.
    default: return;
    }
    if (item >= 2 && item <= 5) {
      // If aircraft 1 has no skill selected, the relative rules change nothing; this returns on
      // the first pass, before any list is set.
      if (s < 0) return;
      // Levels are kept within the four skills. For example, Increasing with s = 1 gives 1, 2, 3,
      // 3.
      level = std::clamp(level, 0, 3);
    }
    cmbSkill(k).setListIndex(level);
  }
}

void frmSkin::cmbQSkin_Click() {
  const int item = cmbQSkin.ListIndex();
  if (item < 0 || item > 2) return;
  for (int k = 0; k < 4; ++k) {
    ui::ComboBox& list = cmbSkin(k);
    if (item == 0) {
      selectItem(list, "Default");
    } else if (item == 1) {
      list.setListIndex(cmbSkin(0).ListIndex());
    } else if (list.ListCount() > 0) {
      int index = RandomIndex(program_, list, 0, 0);
      // With "No Void Skins in Random" ticked, SkipVoid may replace the random index before it is
      // selected.
      if (chkNoVoid.Value() == 1) index = SkipVoid(program_.clock(), program_.random(), list, index);
      list.setListIndex(index);
    }
  }
}

void frmSkin::cmbQPilot_Click() { quickPictures(cmbPilot, cmbQPilot.ListIndex()); }

void frmSkin::cmbQNose_Click() { quickPictures(cmbNose, cmbQNose.ListIndex()); }

// The pilot and nose-art rules, both based on aircraft 1's choice.
void frmSkin::quickPictures(ui::ControlArray<ui::ComboBox>& lists, int item) {
  if (item < 0 || item > 4) return;
  // Aircraft 1's index is read once, before the loop, so setting list 0 on the first pass does not
  // move the base.
  const int f = lists(0).ListIndex();
  for (int k = 0; k < 4; ++k) {
    ui::ComboBox& list = lists(k);
    const int last = list.ListCount() - 1;
    switch (item) {
    case 0: selectItem(list, "Default"); break;
    case 1: list.setListIndex(f); break;
    // A step past the end of the list falls back to aircraft 1's choice. For example, with f = 5
    // and last = 6 the aircraft get 5, 6, 5, 5.
    case 2: list.setListIndex(f + k > last ? f : f + k); break;
    // A step below 0 also falls back. For example, f = 1 gives 1, 0, 1, 1.
    case 3: list.setListIndex(f - k < 0 ? f : f - k); break;
    default:
      if (last >= 0) list.setListIndex(RandomIndex(program_, list, 0, 0));
      break;
    }
  }
}

void frmSkin::cmbSkin_Click(int index) {
  const std::string text = cmbSkin(index).Text();
  // The path is gSkinFolder followed directly by the name and ".bmp".
  if (text == "Default" || program_.gSkinFolder.empty())
    clearPreview(imgSkin, Label16);
  else
    showPreview(imgSkin, Label16, program_.gSkinFolder + text + ".bmp");
}

void frmSkin::cmbPilot_Click(int index) {
  const std::string text = cmbPilot(index).Text();
  if (text == "Default")
    clearPreview(imgPilot, Label15);
  else
    showPreview(imgPilot, Label15, program_.gGameFolder + "PaintSchemes\\Pilots\\" + text + ".bmp");
}

void frmSkin::cmbNose_Click(int index) {
  const std::string text = cmbNose(index).Text();
  if (text == "Default") {
    // Pilot pictures and nose art share one preview, imgPilot, so choosing "Default" nose art
    // clears a pilot picture as well.
    clearPreview(imgPilot, Label15);
    lblNoNose(index).setVisible(false);
    return;
  }
  // Disallowed nose art shows its warning but leaves the preview as it was.
  if (noseArtAllowed(index))
    showPreview(imgPilot, Label15, program_.gGameFolder + "PaintSchemes\\Noseart\\" + text + ".bmp");
}

// Shows or hides aircraft index's warning for the nose art it holds; returns whether the
// flight may carry it.
bool frmSkin::noseArtAllowed(int index) {
  frmFlight& flight = program_.form<frmFlight>();
  // "Default" is always allowed. Otherwise MyNoseArt decides from the flight editor's aircraft
  // index and unit text.
  const bool allowed = cmbNose(index).Text() == "Default" ||
                       MyNoseArt(program_, flight.cmbAircraft.ListIndex(), flight.cmbRegiment.Text());
  lblNoNose(index).setVisible(!allowed);
  return allowed;
}

void frmSkin::CheckNoseArtLabels() {
  for (int k = 0; k < 4; ++k) noseArtAllowed(k);
}

void frmSkin::chkMark_Click(int index) {
  int noted[4];
  // All four states are noted first. chkQMark_Click sets every aircraft's box at once, so they are
  // put back after "All" is cleared.
  for (int i = 0; i < 4; ++i) noted[i] = chkMark(i).Value();
  // Ticking a box returns here, so ticking all four never ticks "All".
  if (chkMark(index).Value() != 0) return;
  // Unticking one aircraft unticks "All" without touching the other aircraft.
  chkQMark.setValue(0);
  for (int i = 0; i < 4; ++i) chkMark(i).setValue(noted[i]);
}

void frmSkin::chkQMark_Click() {
  // A greyed state (2) counts as unticked, and all four boxes become 0.
  const int value = chkQMark.Value() == 1 ? 1 : 0;
  for (int i = 0; i < 4; ++i) chkMark(i).setValue(value);
}

// A picture that is missing (or gone since the lists were filled) shows nothing.
void frmSkin::showPreview(ui::PictureBox& preview, ui::Label& caption, const std::string& path) {
  // FileExists is checked at display time rather than when the lists are filled.
  if (!FileExists(path)) {
    clearPreview(preview, caption);
    return;
  }
  preview.setPicture(path);
  // The caption label over the preview ("Default Aircraft Skin" or its pilot counterpart) is
  // hidden only while a picture is shown.
  caption.setVisible(false);
}

void frmSkin::clearPreview(ui::PictureBox& preview, ui::Label& caption) {
  // clearPicture empties the box and the label's default caption shows again.
  preview.clearPicture();
  caption.setVisible(true);
}

} // namespace app
