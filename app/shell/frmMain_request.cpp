// What "Create Mission Now" reads from the windows, and the windows' answers to the writer.
#include "app/shell/missionrequest.h"

#include "app/briefing/frmBrief.h"
#include "app/briefing/typicalheader.h"
#include "app/common/flightgrid.h"
#include "app/common/rowsides.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/flight/frmSkin.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/random/frmDB1.h"
#include "app/random/frmRandom.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTracker.h"
#include "app/shell/tips.h"
#include "app/writer/flightplan.h"

namespace app {

namespace {

// Copies the selected index and the shown text as they stand, without checking that one matches
// the other, so the writer can use either.
ListChoice choice(const ui::ComboBox& list) { return {list.ListIndex(), list.Text()}; }

// Like choice, but it also copies the whole item list. It is used where the writer needs every
// entry, such as the aircraft, skill and rocket-target lists.
ListItems items(const ui::ComboBox& list) { return {list.Items(), list.ListIndex(), list.Text()}; }

// Copies every cell, starting at row 0 and column 0, and records each row's side from RowSide. For
// example, a grid of 9 rows and 5 columns gives cells[9][5] and sides[9].
GridCells cells(const ui::Grid& grid) {
  GridCells read;
  read.cells.resize(grid.Rows());
  read.sides.resize(grid.Rows());
  for (int row = 0; row < grid.Rows(); ++row) {
    read.cells[row].resize(grid.Cols());
    for (int col = 0; col < grid.Cols(); ++col) read.cells[row][col] = grid.TextMatrix(row, col);
    read.sides[row] = RowSide(grid, row);
  }
  return read;
}

// Takes a snapshot of the main window's controls into plain values, so the writer never has to
// touch the window. gMapNo is not set here; ReadMainWindow adds it.
MainWindowValues readMainWindow(const frmMain& m) {
  MainWindowValues v;
  v.cmbMap = choice(m.cmbMap);
  v.mapLine = m.MapLine();
  v.cmbMissionType = choice(m.cmbMissionType);
  v.cmbHour = choice(m.cmbHour);
  v.cmbMinute = choice(m.cmbMinute);
  v.cmbWeather = choice(m.cmbWeather);
  v.cmbClouds = choice(m.cmbClouds);
  v.cmbHeight = choice(m.cmbHeight);
  v.cmbSpeed = choice(m.cmbSpeed);
  v.cmbAdvantage = choice(m.cmbAdvantage);
  v.cmbAltitudeFactor = choice(m.cmbAltitudeFactor);
  v.cmbPlayFlight = choice(m.cmbPlayFlight);
  v.cmbPlayPosition = choice(m.cmbPlayPosition);
  v.cmbGroundWin = choice(m.cmbGroundWin);
  v.optRed = m.optRed.Value();
  v.optBlue = m.optBlue.Value();
  v.lblMissionName = m.lblMissionName.Caption();
  // Pairs a pointer to a MainWindowValues field with the check box it mirrors, so one loop copies
  // them all. A new box needs both a field and an entry in this list, or its value stays at the
  // field's default.
  struct Box {
    int MainWindowValues::*value;
    const ui::CheckBox& box;
  };
  for (const Box& b : std::initializer_list<Box>{
           {&MainWindowValues::chkAirfield, m.chkAirfield},
           {&MainWindowValues::chkEnemyField, m.chkEnemyField},
           {&MainWindowValues::chkFreezeTime, m.chkFreezeTime},
           {&MainWindowValues::chkNoLoad, m.chkNoLoad},
           {&MainWindowValues::chkBrief, m.chkBrief},
           {&MainWindowValues::chkTargets, m.chkTargets},
           {&MainWindowValues::chkTargets2, m.chkTargets2},
           {&MainWindowValues::chkTargets3, m.chkTargets3},
           {&MainWindowValues::chkTargetLanding, m.chkTargetLanding},
           {&MainWindowValues::chkAAA, m.chkAAA},
           {&MainWindowValues::chkMobilAAA, m.chkMobilAAA},
           {&MainWindowValues::chkFront, m.chkFront},
           {&MainWindowValues::chkScene, m.chkScene},
           {&MainWindowValues::chkGroundTargets, m.chkGroundTargets},
           {&MainWindowValues::chkAllGround, m.chkAllGround},
           {&MainWindowValues::chkBases, m.chkBases},
           {&MainWindowValues::chkAll, m.chkAll},
           {&MainWindowValues::chkBaseVehicles, m.chkBaseVehicles},
           {&MainWindowValues::chkExtra, m.chkExtra},
           {&MainWindowValues::chkExtraVehicles, m.chkExtraVehicles},
           {&MainWindowValues::chkDense, m.chkDense},
           {&MainWindowValues::chkDenseMove, m.chkDenseMove},
           {&MainWindowValues::chkCameras, m.chkCameras},
           {&MainWindowValues::chkMatch, m.chkMatch},
           {&MainWindowValues::chkMatch2, m.chkMatch2},
           {&MainWindowValues::chkNoRule, m.chkNoRule},
           {&MainWindowValues::chkNPF, m.chkNPF},
           {&MainWindowValues::chkNPE, m.chkNPE},
           {&MainWindowValues::chkNoAi, m.chkNoAi},
           {&MainWindowValues::chkSpawnAll, m.chkSpawnAll},
       })
    v.*b.value = b.box.Value();
  v.flxVXMB = cells(m.flxVXMB);
  v.flx2 = cells(m.flx2);
  v.flx3 = cells(m.flx3);
  // The busy flag is passed along so the writer can see whether the window was in the middle of
  // its own update.
  v.mBusy = m.mBusy;
  return v;
}

RocketsEditorValues readRockets(const frmRockets& rk) {
  RocketsEditorValues v;
  // Groups 0 and 1 are read the same way.
  for (int g = 0; g < 2; ++g) {
    RocketGroupValues& group = v.groups[g];
    group.chkEnable = rk.chkEnable(g).Value();
    // The position boxes are one flat array of four per group, so group 0 reads positions 0 to 3
    // and group 1 reads positions 4 to 7.
    for (int p = 0; p < 4; ++p) group.chkpos[p] = rk.chkpos(4 * g + p).Value();
    group.cmbType = choice(rk.cmbType(g));
    group.chkRandRocket = rk.chkRandRocket(g).Value();
    group.cmbNumber = choice(rk.cmbNumber(g));
    group.cmbDelay = choice(rk.cmbDelay(g));
    group.cmbInterval = choice(rk.cmbInterval(g));
    group.cmbCloneNo = choice(rk.cmbCloneNo(g));
    group.cmbX = choice(rk.cmbX(g));
    group.cmbY = choice(rk.cmbY(g));
    group.cmbTarget = items(rk.cmbTarget(g));
    group.chkRandTarget = rk.chkRandTarget(g).Value();
  }
  // Only the code list's items are copied; its selection is not.
  v.cmbCode = rk.cmbCode.Items();
  return v;
}

ArtilleryEditorValues readArtillery(const frmArtAI& art) {
  ArtilleryEditorValues v;
  v.optCustom = art.optCustom.Value();
  // Both artillery sides are read with the same fields. The side index picks which control of each
  // array is read.
  for (int side = 0; side < 2; ++side) {
    ArtillerySideValues& s = v.sides[side];
    s.cmbType = choice(art.cmbType(side));
    s.cmbHSsleep = choice(art.cmbHSsleep(side));
    s.cmbMSsleep = choice(art.cmbMSsleep(side));
    s.cmbSkill = choice(art.cmbSkill(side));
    s.cmbROF1 = choice(art.cmbROF1(side));
    s.cmbROF2 = choice(art.cmbROF2(side));
    s.cmbHAsleep = choice(art.cmbHAsleep(side));
    s.cmbMAsleep = choice(art.cmbMAsleep(side));
    s.cmbER1 = choice(art.cmbER1(side));
    s.cmbER2 = choice(art.cmbER2(side));
  }
  return v;
}

// Whether the clones of a side's flights (grid rows first to first + 3) fly random aircraft.
bool randomClones(const MainWindowValues& v, int first) {
  // With first = 1, rows 1 up to kSideFlights are checked.
  for (int row = first; row < first + kSideFlights; ++row) {
    const std::string& clones = v.flxVXMB(row, kGridClones);
    // A flight counts only when its random flag in flx2 is exactly "1" and its clone count is
    // neither empty nor "0". A random flag on a flight with no clones is ignored.
    if (v.flx2(row, kCloneRandom) == "1" && !clones.empty() && clones != "0") return true;
  }
  return false;
}

} // namespace

MissionRequest ReadMissionRequest(Program& program) {
  MissionRequest r;
  // The main window is read first, because the side loop below depends on its side option and its
  // grids.
  r.frmMain = ReadMainWindow(program);

  const frmFlight& flight = program.form<frmFlight>();
  r.frmFlight.cmbAircraft = items(flight.cmbAircraft);
  r.frmFlight.cmbSkill = items(flight.cmbSkill);
  r.frmFlight.cmbMuxFltSep = choice(flight.cmbMuxFltSep);

  const frmSkin& skin = program.form<frmSkin>();
  r.frmSkin.chkNoVoid = skin.chkNoVoid.Value();
  // Only the first nose list and the first pilot list, at index 0, are read.
  r.frmSkin.cmbNose = skin.cmbNose(0).Items();
  r.frmSkin.cmbPilot = skin.cmbPilot(0).Items();

  // Only the sides whose clones fly random aircraft need their rule set's aircraft.
  const bool ownRed = r.frmMain.optRed;
  for (int first : {1, 1 + kSideFlights}) {
    if (!randomClones(r.frmMain, first)) continue;
    // The first block of grid rows belongs to side 1 when the player is red. Traced: if red, first
    // = 1 gives true == true, so side 1; the second block gives side 2. If blue, first = 1 gives
    // side 2 and the second block gives side 1. A side with no random clones keeps its default
    // empty result.
    const int side = (first == 1) == ownRed ? 1 : 2;
    // This reloads the aircraft database's list, so its contents and selection change as a side
    // effect.
    r.frmDB1.cmbResults(side) = RuleSetAircraft(program, side);
  }

  r.frmRockets = readRockets(program.form<frmRockets>());
  r.frmArtAI = readArtillery(program.form<frmArtAI>());
  r.frmGround = ReadGroundEditor(program);

  const frmBrief& brief = program.form<frmBrief>();
  r.frmBrief.txtBrief = brief.txtBrief.Text();
  r.frmBrief.chkAutoHeader = brief.chkAutoHeader.Value();
  // The header is built only when the briefing is empty or the auto-header box is exactly 1.
  // Otherwise cmdStatHeader stays at its default.
  if (r.frmBrief.txtBrief.empty() || r.frmBrief.chkAutoHeader == 1)
    r.frmBrief.cmdStatHeader = MissionBriefHeader(program, r.frmMain, brief.dtpDate.Value());

  r.frmRandom.cmbPickSet = choice(program.form<frmRandom>().cmbPickSet);
  return r;
}

MainWindowValues ReadMainWindow(Program& program) {
  MainWindowValues v = readMainWindow(program.form<frmMain>());
  v.gMapNo = program.gMapNo;
  return v;
}

// If the load inside LoadRandomSetAircraft is trapped, the list is returned as the failed load
// left it, and the database's search box is set instead.
std::vector<std::string> RuleSetAircraft(Program& program, int side) {
  // The aircraft database's list holds them once the main window has loaded them.
  program.form<frmMain>().LoadRandomSetAircraft(side);
  return program.form<frmDB1>().cmbResults.Items();
}

GroundEditorValues ReadGroundEditor(Program& program) { return program.form<frmGround>().Values(); }

void MainWindowHost::ShowBusy(bool on) {
  // The window is not forced to load just to change its pointer. The call does nothing when loaded
  // gives null.
  if (frmMain* main = program_.loaded<frmMain>()) main->setMousePointer(on ? ui::vbHourglass : ui::vbDefault);
}

void MainWindowHost::ShowHelp(int topic) { tips(program_, topic, ""); }

void MainWindowHost::PlayerDelayCleared(int gridRow) {
  // The player's delay cell in the main grid is reset to "0", and only if the window is loaded.
  if (frmMain* main = program_.loaded<frmMain>()) main->flxVXMB.setTextMatrix(gridRow, kGridDelay, "0");
}

// Ending goes through the exit button's own handler, so whatever that handler does on exit also
// happens here.
void MainWindowHost::EndProgram() { program_.form<frmMain>().cmdExit_Click(); }

void FollowUpDelivery(Program& program, const DeliveryFollowUp& followUp) {
  // The cached missions are deleted before any note is shown. Each note is then shown in the order
  // it was listed.
  if (followUp.deleteCachedMissions) program.form<frmMain>().mnuToolsCacheDelete_Click();
  for (const CreationFault& note : followUp.notes) ShowCreationFault(program, note);
}

} // namespace app
