// The flight selector and the dogfight lists it writes.
#include "app/common/text.h"
#include "app/manager/frmVXMMf.h"

#include <vector>

#include "app/common/dogfightlists.h"
#include "app/common/wholenumber.h"
#include "app/common/windowkit.h"
#include "app/manager/frmVXMM.h"

namespace app {

// Lays out the controls before wiring their handlers. Each record list's handler keeps its own
// index k, so Combo1_Click knows which list was clicked. The two hidden buttons share
// BuildDogfightLists: cmdDF passes true for a mission read into the lists, and cmdDFmg passes
// false for a created mission.
frmVXMMf::frmVXMMf(Program& p) : ui::Form(p, "frmVXMMf"), program_(p) {
  layOut();
  cmbRegiment.Click = [this] { cmbRegiment_Click(); };
  for (int k = 0; k < kRecordLists; ++k) Combo1(k).Click = [this, k] { Combo1_Click(k); };
  cmdDefaults.Click = [this] { cmdDefaults_Click(); };
  cmdClear.Click = [this] { cmdClear_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  cmdDF.Click = [this] { BuildDogfightLists(true); };
  cmdDFmg.Click = [this] { BuildDogfightLists(false); };
}

void frmVXMMf::layOut() {
  setCaption("VXMM Flight Selector - Pick a Flight for Player");
  SetDesignSize(*this, 8280, 4920);

  PlaceLabel(Label1, *this,
             "Select which Flight and Plane Number (Position) in the flight you want to play in from the list of "
             "available flights below",
             120, 120, 8040, 435);
  PlaceLabel(Label2, *this, "Flyable Flights available in this mission (Choose)", 120, 690, 4200);
  PlaceList(cmbRegiment, *this, 120, 960, 4200, kListBlue);
  PlaceLabel(Label3, *this, "SQ/Flt/Team", 4440, 690, 1335);
  PlaceLabel(Label4, *this, "Type of Aircraft in this Flight", 120, 1440, 4200);
  PlaceLabel(Label5, *this, "No. of Planes (Position)", 4440, 1440, 2400);
  PlaceList(cmbPos, *this, 5880, 1710, 975, kListBlue);
  struct Shown {
    ui::Label& label;
    int left, top, width;
  };
  // Shows the picked flight's squadron, flight, team, aircraft and plane count, each one line high
  // with a single border.
  for (const Shown& s : {Shown{lbl1sq, 4440, 990, 420}, Shown{lbl1flt, 4920, 990, 420},
                         Shown{lbl1team, 5400, 990, 375}, Shown{lbl1plane, 120, 1740, 4200},
                         Shown{lbl1no, 4440, 1740, 1335}}) {
    s.label.Move(s.left, s.top, s.width, kLineHeight);
    s.label.setBorderStyle(1);
  }

  fraOriginal.setCaption("Original Mission Information");
  fraOriginal.Move(120, 2280, 8040, 1860);
  PlaceLabel(Label6, fraOriginal, "Team/Win Perspective:", 120, 300, 2055);
  PlaceLabel(Label7, fraOriginal, "Player Flight:", 120, 600, 2055);
  PlaceLabel(Label8, fraOriginal, "Player Position:", 120, 900, 2055);
  PlaceLabel(Label9, fraOriginal, "Player Airplane:", 120, 1200, 2055);
  lblTeam.setContainer(fraOriginal);
  lblTeam.Move(2280, 300, 2400, kLineHeight);
  // Only lblFlt is wide (2400); the original squadron and flight sit beside it at 4800 and 5280,
  // each 420 wide.
  for (auto [label, left] : {std::pair{&lblFlt, 2280}, std::pair{&lbl2sq, 4800}, std::pair{&lbl2flt, 5280}}) {
    label->setContainer(fraOriginal);
    label->Move(left, 600, label == &lblFlt ? 2400 : 420, kLineHeight);
  }
  lblPos.setContainer(fraOriginal);
  lblPos.Move(2280, 900, 2400, kLineHeight);
  lblPlane.setContainer(fraOriginal);
  lblPlane.Move(2280, 1200, 5640, kLineHeight);
  lblCannotFly.setContainer(fraOriginal);
  lblCannotFly.Move(120, 1500, 7800, kLineHeight);
  lblCannotFly.setForeColor(ui::kRed);

  PlaceButton(cmdDefaults, *this, "Set &Default/Original Player Flight", 120, 4320, 3495, 375);
  PlaceButton(cmdExit, *this, "&OK", 6840, 4320, 1320, 375);
  // Hidden: the record lists, the record numbers and the three buttons that code presses.
  for (int k = 0; k < kRecordLists; ++k) Combo1.add(k).setVisible(false);
  cmbOriIndex.setVisible(false);
  lblDefault.setVisible(false);
  for (auto [button, caption] : {std::pair{&cmdDF, "invisible DF"}, std::pair{&cmdDFmg, "invisible DF VXMG"},
                                 std::pair{&cmdClear, "invisible clear"}}) {
    button->setCaption(caption);
    button->setVisible(false);
  }
}

void frmVXMMf::Form_Load() { closeBox_.PrepareAndGrey(); }

void frmVXMMf::cmbRegiment_Click() {
  const int picked = cmbRegiment.ListIndex();
  // With nothing picked the index is -1, and every label keeps what it shows.
  if (picked < 0) return;
  // The index picked in cmbRegiment is used in cmbOriIndex as well, so the two lists stand item
  // for item. The item's text is the flight's record number, which moves the regiment-name list,
  // and so the other record lists, to that record.
  cmbOriIndex.setListIndex(picked);
  Combo1(kRegimentName).setListIndex(wholeNumber(cmbOriIndex.Text()));
  // Squadron and flight numbers are held from 0 and shown from 1: a held "0" shows as "1".
  lbl1sq.setCaption(std::to_string(wholeNumber(Combo1(kSquadron).Text()) + 1));
  lbl1flt.setCaption(std::to_string(wholeNumber(Combo1(kFlight).Text()) + 1));
  // Army "1" shows red; any other text shows blue.
  const bool red = Combo1(kArmy).Text() == "1";
  lbl1team.setCaption(Combo1(kArmy).Text());
  lbl1team.setForeColor(red ? ui::kRed : ui::kBlue);
  lbl1plane.setCaption(Combo1(kAircraftName).Text());
  lbl1no.setCaption(Combo1(kPlanes).Text());
  cmbPos.Clear();
  // Offers one position per plane: with "4" planes, cmbPos lists 1 to 4 and picks 1. With 0 planes
  // it stays empty and nothing is picked.
  const int planes = wholeNumber(Combo1(kPlanes).Text());
  for (int n = 1; n <= planes; ++n) cmbPos.AddItem(std::to_string(n));
  if (cmbPos.ListCount() > 0) cmbPos.setListIndex(0);
}

void frmVXMMf::Combo1_Click(int index) {
  // List 4 leads: the other lists follow it to its record.
  if (index != kRegimentName) return;
  const int record = Combo1(kRegimentName).ListIndex();
  // A list with fewer items than the record number keeps its pick rather than being set past its
  // end.
  for (int k = 0; k < kRecordLists; ++k)
    if (k != kRegimentName && record < Combo1(k).ListCount()) Combo1(k).setListIndex(record);
}

void frmVXMMf::cmdDefaults_Click() {
  // With no original flight recorded, the first offered flight is picked instead.
  if (lblDefault.Caption().empty()) {
    if (cmbRegiment.ListCount() > 0) cmbRegiment.setListIndex(0);
    return;
  }
  // lblDefault holds the original flight's record number as cmbOriIndex text. Its place there is
  // used for cmbRegiment too, since the two lists stand item for item.
  const int at = cmbOriIndex.FindExact(lblDefault.Caption());
  if (at < 0) return;
  cmbOriIndex.setListIndex(at);
  cmbRegiment.setListIndex(at);
  // The original position from lblPos is picked only when cmbPos holds it; otherwise the current
  // pick stays.
  const int position = cmbPos.FindExact(lblPos.Caption());
  if (position >= 0) cmbPos.setListIndex(position);
}

void frmVXMMf::cmdClear_Click() {
  // Empties every shown label and every list, so the next mission read in starts from nothing.
  setMousePointer(ui::vbHourglass);
  for (ui::Label* label : {&lblTeam, &lblPlane, &lblFlt, &lbl2sq, &lbl2flt, &lblPos, &lbl1sq, &lbl1flt, &lbl1team,
                           &lbl1plane, &lbl1no, &lblCannotFly})
    label->setCaption("");
  for (ui::ComboBox* list : {&cmbRegiment, &cmbPos, &cmbOriIndex}) list->Clear();
  for (int k = 0; k < kRecordLists; ++k) Combo1(k).Clear();
  setMousePointer(ui::vbDefault);
}

void frmVXMMf::cmdExit_Click() { Hide(); }

void frmVXMMf::BuildDogfightLists(bool fromMission) {
  // The lists of a mission follow the manager's box, those of a created mission the main window's.
  const bool aiAllowed = (fromMission ? program_.form<frmVXMM>().chkNoAi.Value() : mCreated.chkNoAi) != 1;
  if (!fromMission) {
    // The created mission's lists come from mCreated's flight plan and side, not from the record
    // lists, and are written with false.
    WriteDogfightListsFile(program_, CreatedDogfightLists(program_, mCreated.plan, mCreated.optRed, aiAllowed), false);
    return;
  }
  std::vector<DogfightFlight> flights;
  // Walks the records by moving the regiment-name list, then reads the other lists as they stand
  // after each pick; the name list is left at the last record.
  for (int record = 0; record < Combo1(kRegimentName).ListCount(); ++record) {
    Combo1(kRegimentName).setListIndex(record);
    // A flight's place is its last waypoint, or its take-off when it has no last waypoint.
    std::string place = Combo1(kLastWaypoint).Text();
    if (place.empty()) place = Combo1(kTakeOff).Text();
    // Each flight gives its class, whether its army is red ("1"), and that place.
    flights.push_back({Combo1(kClass).Text(), Combo1(kArmy).Text() == "1", place});
  }
  WriteDogfightListsFile(program_, MissionDogfightLists(program_, flights, aiAllowed), true);
}

} // namespace app
