// The settings panel: Clear Settings, the title, and the rules that keep the settings
// consistent with each other. A rule that changes another control runs that control's rule;
// the chains end because setting a control to the value it has runs nothing.
#include "app/shell/frmMain.h"

#include "app/common/flightgrid.h"
#include "app/common/missionkinds.h"
#include "app/common/text.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/random/frmRandom.h"

namespace app {

namespace {

} // namespace

void frmMain::btnDefault_Click() {
  Program& p = program_;
  chkShowClone.setValue(0);
  // The multi-fly box is saved and set to 0 for the reset. Its click rule reruns the rules box,
  // and the saved value is put back at the end. If that value differs from 0, the rule runs once
  // more then.
  const int keepSettings = chkMultiFlyClear.Value();
  chkMultiFlyClear.setValue(0);
  btnClearGrid.Press();
  lblMissionName.setCaption("Mission Settings Defaults");
  cmbHeight.setListIndex(4);
  cmbSpeed.setListIndex(9);
  cmbHour.setListIndex(12);
  cmbMinute.setListIndex(0);
  cmbWeather.setListIndex(0);
  cmbClouds.setListIndex(5);
  cmbAdvantage.setListIndex(0);
  cmbMap.setListIndex(0);
  cmbMissionType.setListIndex(0);
  // Each setValue here can run that box's own rule, such as the rules box reapplying the set. Only
  // the ground-targets box, the briefing box and the no-AI box end up at 1.
  const std::pair<ui::CheckBox*, int> boxes[] = {
      {&chkTargets, 0},   {&chkTargets2, 0},      {&chkTargets3, 0},   {&chkAirfield, 0},      {&chkEnemyField, 0},
      {&chkScene, 0},     {&chkAAA, 0},           {&chkMobilAAA, 0},   {&chkGroundTargets, 1}, {&chkAllGround, 0},
      {&chkCameras, 0},   {&chkExtra, 0},         {&chkExtraVehicles, 0}, {&chkBases, 0},      {&chkBaseVehicles, 0},
      {&chkRules, 0},     {&chkFront, 0},         {&chkAll, 0},        {&chkSpawnAll, 0},      {&chkBrief, 1},
      {&chkDense, 0},     {&chkDenseMove, 0},     {&chkNoAi, 1},       {&chkNoLoad, 0},        {&chkFreezeTime, 0},
      {&chkNoRule, 0},    {&chkNPF, 0},           {&chkNPE, 0},        {&chkTargetLanding, 0}, {&chkMatch, 0}};
  for (auto [box, value] : boxes) box->setValue(value);
  cmdHide1.Press();
  cmdHide2.Press();
  cmdHide3.Press();
  cmdHide4.Press();
  p.form<frmRandom>().cmbPickSet.setListIndex(0);
  // Pressing OK stores the first rule set as the current one, just as the window's own button
  // does.
  p.form<frmRandom>().btnOK.Press();
  p.form<frmFlight>().cmbMuxFltSep.setText("50");
  cmbGroundWin.setListIndex(0);
  p.form<frmRockets>().cmdDefault.Press();
  p.form<frmArtAI>().optDefault.setValue(true);
  p.form<frmGround>().optDefault.setValue(true);
  chkMultiFlyClear.setValue(keepSettings);
}

void frmMain::btnMissionName_Click() {
  const std::string answer = ui::InputBox(
      program_,
      "Enter a Descriptive Name for your Mission with 60 characters or less.  Remember that this name will only be "
      "saved if you actually save an VXMG mission data file using the File Menu.  If you have enabled 'Always Start "
      "with Last State' from the 'Tools->Change Default Options' menu, the last Title will be saved.  If you want to "
      "clear the field, simply type a single 'space' for the name.",
      "Enter Mission Name/Description", lblMissionName.Caption());
  // An empty answer leaves the title unchanged. A single space is not empty, so it replaces the
  // title, as the prompt says.
  if (answer.empty()) return;
  // Longer answers are cut to their first 60 characters.
  lblMissionName.setCaption(FirstCharacters(answer, 60));
}

// ---- Fuel of the take-off boxes

void frmMain::setSideFuel(int firstRow, bool fromAirfield) {
  // Sets the fuel cell of the side's rows firstRow up to firstRow + kSideFlights - 1: "100" when
  // the side starts from an airfield, otherwise "75".
  for (int r = firstRow; r < firstRow + kSideFlights; ++r) flxVXMB.setTextMatrix(r, kGridFuel, fromAirfield ? "100" : "75");
}

void frmMain::chkAirfield_Click() { setSideFuel(1, chkAirfield.Value() == 1); }

// The enemy side's rows start right after the player's block.
void frmMain::chkEnemyField_Click() { setSideFuel(kSideFlights + 1, chkEnemyField.Value() == 1); }

// ---- Ground targets

void frmMain::chkAllGround_Click() {
  // Including all ground objects needs ground targets, so those are switched on. Their rule then
  // finds nothing to undo.
  if (chkAllGround.Value() == 1 && chkGroundTargets.Value() == 0) chkGroundTargets.setValue(1);
}

void frmMain::chkGroundTargets_Click() {
  // Switching ground targets off while all ground objects is on turns all ground objects off.
  if (chkAllGround.Value() == 1 && chkGroundTargets.Value() == 0) chkAllGround.setValue(0);
}

// ---- Matching

void frmMain::chkMatch_Click() {
  // The second matching box depends on the first: clearing the first clears the second, and
  // checking the second checks the first.
  if (chkMatch.Value() == 0 && chkMatch2.Value() == 1) chkMatch2.setValue(0);
}

void frmMain::chkMatch2_Click() {
  if (chkMatch2.Value() == 1 && chkMatch.Value() == 0) chkMatch.setValue(1);
}

// ---- Objectives

void frmMain::chkTargets_Click() {
  // A recon mission always keeps its first target box on. The third target box needs the first or
  // the second to be on.
  if (chkTargets.Value() == 0 && IsMissionKind(cmbMissionType.Text(), MissionKind::Recon)) chkTargets.setValue(1);
  if (chkTargets.Value() == 0 && chkTargets2.Value() == 0) chkTargets3.setValue(0);
}

void frmMain::chkTargets2_Click() {
  if (chkTargets2.Value() == 0 && chkTargets.Value() == 0) chkTargets3.setValue(0);
}

void frmMain::chkTargets3_Click() {
  if (chkTargets2.Value() == 0 && chkTargets.Value() == 0) chkTargets3.setValue(0);
  // While the third target box is on, the ground-win choice is held at entry 0.
  if (chkTargets3.Value() == 1) cmbGroundWin.setListIndex(0);
}

void frmMain::cmbGroundWin_Click() {
  const ui::Color friendColor = optRed.Value() ? ui::kRed : ui::kBlue;
  const ui::Color enemyColor = optRed.Value() ? ui::kBlue : ui::kRed;
  // Entries 0 to 4 take the player's color and later entries take the enemy's. For example, a red
  // player sees red for entries 0 to 4 and blue from entry 5 on.
  cmbGroundWin.setBackColor(cmbGroundWin.ListIndex() <= 4 ? friendColor : enemyColor);
  cmbGroundWin.setForeColor(ui::kWhite);
  if (chkTargets3.Value() == 1) cmbGroundWin.setListIndex(0);
}

// ---- Artillery type

void frmMain::cmbAA_Click() {
  // Entry 1 clears both AAA boxes, 2 sets fixed AAA only, 3 sets mobile AAA only, and 4 sets both.
  switch (cmbAA.ListIndex()) {
  case 1: chkAAA.setValue(0); chkMobilAAA.setValue(0); break;
  case 2: chkAAA.setValue(1); chkMobilAAA.setValue(0); break;
  case 3: chkAAA.setValue(0); chkMobilAAA.setValue(1); break;
  case 4: chkAAA.setValue(1); chkMobilAAA.setValue(1); break;
  default: break;   // custom: the boxes stay
  }
}

// ---- Altitude advantage

void frmMain::cmbAdvantage_Click() {
  if (cmbAdvantage.ListIndex() == 0) cmbAltitudeFactor.setListIndex(0);
  // A nonzero advantage with factor 0 gets factor entry 4 by default.
  if (cmbAdvantage.ListIndex() != 0 && cmbAltitudeFactor.ListIndex() == 0) cmbAltitudeFactor.setListIndex(4);
}

void frmMain::cmbAltitudeFactor_Click() {
  if (cmbAltitudeFactor.ListIndex() == 0) cmbAdvantage.setListIndex(0);
  // The factor cannot be raised while the advantage is 0. For example, picking factor 3 resets it
  // to 0, and the rerun of this rule then sets the advantage to the 0 it already has, which runs
  // nothing.
  if (cmbAltitudeFactor.ListIndex() >= 1 && cmbAdvantage.ListIndex() == 0) cmbAltitudeFactor.setListIndex(0);
}

} // namespace app
