// The player's side: the side colours of the main window and its flight rows, every row applied
// again through the flight editor (whose unit lists follow the row's side), and Play For Enemy
// Team, which gives the player the other side's flights.
#include <array>
#include <string>

#include "app/common/flightgrid.h"
#include "app/common/helptopics.h"
#include "app/common/missionkinds.h"
#include "app/common/text.h"
#include "app/editors/flight/frmFlight.h"
#include "app/shell/flightrows.h"
#include "app/shell/frmMain.h"
#include "app/shell/tips.h"

namespace app {

namespace {

// Sets the two flags of code-driven changes back to their values outside the side colouring
// when it ends, also when it ends through an error: the program must not stay non-interactive.
class CodeDrivenFlags {
public:
  CodeDrivenFlags(Program& program, ui::Form& pointerOf) : program_(program), pointerOf_(pointerOf) {}
  ~CodeDrivenFlags() {
    program_.gFlightsByCode = false;
    program_.gInteractive = true;
    if (hourglass_ && pointerOf_.IsLoaded()) pointerOf_.setMousePointer(ui::vbDefault);
  }
  CodeDrivenFlags(const CodeDrivenFlags&) = delete;
  CodeDrivenFlags& operator=(const CodeDrivenFlags&) = delete;
  void hourglass() {
    hourglass_ = true;
    pointerOf_.setMousePointer(ui::vbHourglass);
  }

private:
  Program& program_;
  ui::Form& pointerOf_;
  bool hourglass_ = false;
};

// Rows 1-4 and 5-8 of a grid, columns 1 to last, exchanged.
void exchangeSides(ui::Grid& grid, int last) {
  for (int i = 1; i <= kSideFlights; ++i) {
    for (int c = 1; c <= last; ++c) {
      const std::string own = grid.TextMatrix(i, c);
      grid.setTextMatrix(i, c, grid.TextMatrix(i + kSideFlights, c));
      grid.setTextMatrix(i + kSideFlights, c, own);
    }
  }
}

} // namespace

void frmMain::optRed_Click() {
  SetArmyColors(ui::kRed, ui::kBlue);
  UpdateFlightCountGrid(program_);
}

void frmMain::optBlue_Click() { SetArmyColors(ui::kBlue, ui::kRed); }

void frmMain::SetArmyColors(ui::Color friendColor, ui::Color enemyColor) {
  Program& p = program_;
  CodeDrivenFlags flags(p, *this);
  p.gInteractive = false;
  chkShowClone.setValue(0);
  chkShowSkin.setValue(0);

  for (ui::ComboBox* list : {&cmbPlayFlight, &cmbPlayPosition}) {
    list->setBackColor(friendColor);
    list->setForeColor(ui::kWhite);
  }
  cmdMakeMission.setBackColor(friendColor);
  chkAirfield.setBackColor(friendColor);
  chkEnemyField.setBackColor(enemyColor);
  chkNPF.setBackColor(friendColor);
  chkNPE.setBackColor(enemyColor);

  const std::array<ui::Grid*, 3> grids{&flxVXMB, &flx2, &flx3};
  for (ui::Grid* grid : grids) grid->setCol(kSideCol);
  for (int i = 1; i <= kSideFlights; ++i) {
    for (ui::Grid* grid : grids) {
      grid->setRow(i);
      grid->setCellBackColor(friendColor);
      grid->setCellForeColor(ui::kWhite);
      grid->setRow(i + kSideFlights);
      grid->setCellBackColor(enemyColor);
      grid->setCellForeColor(ui::kWhite);
    }
  }

  if (!mSilentFileMode) {
    frmFlight& f = p.form<frmFlight>();
    p.gFlightsByCode = true;
    flags.hourglass();
    // Each side's flights are numbered anew as the editor applies them.
    for (int r = 1; r <= kGridFlights; ++r) {
      flxVXMB.setTextMatrix(r, kGridSquadron, "1");
      flxVXMB.setTextMatrix(r, kGridFlight, "1");
    }
    for (int r = 1; r <= kGridFlights; ++r) {
      flxVXMB.setRow(r);
      flxVXMB_Click();
      f.OKButton.Press();
    }
    // Once more for row 8, now with the refresh of the counts and the hiding of the editor.
    p.gFlightsByCode = false;
    f.OKButton.Press();
    setMousePointer(ui::vbDefault);
  }

  cmbGroundWin_Click();
}

void frmMain::btnSwitchArmy_Click() {
  const int friendField = chkAirfield.Value();
  const int enemyField = chkEnemyField.Value();
  const int friendNoPara = chkNPF.Value();
  const int enemyNoPara = chkNPE.Value();
  const int playFlight = cmbPlayFlight.ListIndex();
  const int playPosition = cmbPlayPosition.ListIndex();

  // The flights as they were; the side change applies every row again first.
  std::array<std::array<std::string, kGridLastCol + 1>, kGridFlights + 1> flights;
  for (int r = 1; r <= kGridFlights; ++r)
    for (int c = 1; c <= kGridLastCol; ++c) flights[r][c] = flxVXMB.TextMatrix(r, c);

  if (optRed.Value())
    optBlue.setValue(true);
  else
    optRed.setValue(true);

  // The advantage is stated from the player's side.
  if (cmbAdvantage.ListIndex() == 1)
    cmbAdvantage.setListIndex(2);
  else if (cmbAdvantage.ListIndex() == 2)
    cmbAdvantage.setListIndex(1);

  for (int i = 1; i <= kSideFlights; ++i) {
    for (int c = 1; c <= kGridLastCol; ++c) {
      flxVXMB.setTextMatrix(i, c, flights[i + kSideFlights][c]);
      flxVXMB.setTextMatrix(i + kSideFlights, c, flights[i][c]);
    }
  }

  cmbPlayFlight.setListIndex(playFlight);
  cmbPlayFlight_Click();
  cmbPlayPosition.setListIndex(playPosition);
  cmbPlayPosition_Click();

  chkAirfield.setValue(enemyField);
  chkEnemyField.setValue(friendField);
  chkNPF.setValue(enemyNoPara);
  chkNPE.setValue(friendNoPara);

  exchangeSides(flx2, kCloneLastCol);
  exchangeSides(flx3, kAdvLastCol);
  UpdateFlightCountGrid(program_);

  if (!IsMissionKind(cmbMissionType.Text(), MissionKind::AirCombat)) tips(program_, kHelpSidesSwitched, "");
}

} // namespace app
