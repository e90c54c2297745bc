// The edited flight and the main window's flight grids: OK stores the editor into the flight's
// row and copies the ticked fields to the other flights of its side; Cancel reloads the row and
// stores it again.
#include <array>
#include <string>
#include <vector>

#include "app/common/combinations.h"
#include "app/common/flightgrid.h"
#include "app/common/rowsides.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"
#include "app/shell/flightrows.h"
#include "app/shell/frmMain.h"
#include "platform/error.h"

namespace app {

namespace {

// How a control's value sits in its grid cell.
enum class Stored { Text, Index, Check };

struct Cell {
  ui::ComboBox* list = nullptr;
  ui::CheckBox* box = nullptr;
  Stored how = Stored::Text;
};

Cell text(ui::ComboBox& list) { return {&list, nullptr, Stored::Text}; }
Cell index(ui::ComboBox& list) { return {&list, nullptr, Stored::Index}; }
Cell check(ui::CheckBox& box) { return {nullptr, &box, Stored::Check}; }

// Columns 1 to 13 of the flight grid, from kGridPlanes to kGridStart.
Cell flightColumn(frmFlight& f, int column) {
  const std::array<Cell, kGridLastCol + 1> cells = {Cell{},
                                      text(f.cmbNumber),
                                      text(f.cmbSkill),
                                      text(f.cmbAircraft),
                                      text(f.cmbLoadout),
                                      text(f.cmbRegiment),
                                      text(f.cmbSquadron),
                                      text(f.cmbFlight),
                                      text(f.cmbFuel),
                                      text(f.cmbDelay),
                                      index(f.cmbAirAttack),
                                      index(f.cmbGroundAttack),
                                      index(f.cmbCloneNo),
                                      index(f.cmbCloneTakeOff)};
  return cells.at(column);
}

// Columns 1 to 10 of the clone grid, from kCloneRandom to kCloneWaveSkill.
Cell cloneColumn(frmFlight& f, int column) {
  const std::array<Cell, kCloneLastCol + 1> cells = {Cell{},          check(f.chkCloneRandom), text(f.cmbX),
                                      text(f.cmbY),    text(f.cmbZ0),           text(f.cmbZ),
                                      text(f.cmbRunwayHeight), text(f.cmbWaveSize), text(f.cmbWaveDelay),
                                      check(f.chkWaveDelay2),  index(f.cmbCloneSkill)};
  return cells.at(column);
}

std::string storedValue(const Cell& cell) {
  switch (cell.how) {
    case Stored::Text: return cell.list->Text();
    case Stored::Index: return std::to_string(cell.list->ListIndex());
    case Stored::Check: return std::to_string(cell.box->Value());
  }
  return {};
}

// Gives the control the cell's value, as the user's choice would (its Click runs on a change).
// A text that is no item, an index outside the list or a cell that is no number fails, and
// the control keeps what it held.
void loadValue(const Cell& cell, const std::string& value) {
  if (cell.how == Stored::Text) {
    cell.list->setText(value);
    return;
  }
  const std::optional<long> number = PlainWhole(value);
  if (!number) throw platform::RuntimeError(platform::errTypeMismatch, "Type mismatch");
  if (cell.how == Stored::Index)
    cell.list->setListIndex(static_cast<int>(*number));
  else
    cell.box->setValue(static_cast<int>(*number));
}

void writeCell(ui::Grid& grid, int row, int column, const Cell& cell) {
  grid.setTextMatrix(row, column, storedValue(cell));
}

constexpr int kDupBoxes = 18;

} // namespace

bool frmFlight::HoldsStoredValue(bool cloneGrid, int column, const std::string& value) {
  const Cell cell = cloneGrid ? cloneColumn(*this, column) : flightColumn(*this, column);
  switch (cell.how) {
    case Stored::Text: return cell.list->FindExact(value) >= 0;
    case Stored::Index: {
      const std::optional<long> number = WrittenWhole(value);
      return number && *number >= 0 && *number < cell.list->ListCount();
    }
    case Stored::Check: return value == "0" || value == "1";
  }
  return false;
}

// ---- Commit

void frmFlight::OKButton_Click() {
  frmMain& main = program_.form<frmMain>();
  main.setEnabled(true);

  ui::Grid& flights = main.flxVXMB;
  const int r = flights.Row();
  for (int c = 1; c <= kGridLastCol; ++c) writeCell(flights, r, c, flightColumn(*this, c));

  main.flx2.setRow(r);
  for (int c = 1; c <= kCloneLastCol; ++c) writeCell(main.flx2, r, c, cloneColumn(*this, c));

  program_.form<frmSkin>().WriteMatrixRow();

  CopyToSideFlights();
  ClearDupChecks();

  if (!program_.gFlightsByCode) {
    UpdateFlightCountGrid(program_);
    Hide();
  }
  // The main window takes the focus back; a hidden one cannot have it.
  if (main.Visible()) program_.setActiveForm(&main);
}

// ---- Copy to the side's flights

int frmFlight::sideFirstRow() {
  frmMain& main = program_.form<frmMain>();
  const int r = main.flxVXMB.Row();
  // The side of the edited row itself, never a colour left from another flight. A row that
  // carries no side colour yet keeps its own half of the grid.
  const Side side = RowSide(main.flxVXMB, r);
  if (side == Side::None) return r >= 1 && r <= kSideFlights ? 1 : kSideFlights + 1;
  const bool playerSide = (side == Side::Blue && main.optBlue.Value()) || (side == Side::Red && main.optRed.Value());
  return playerSide ? 1 : kSideFlights + 1;
}

void frmFlight::CopyToSideFlights() {
  frmMain& main = program_.form<frmMain>();
  ui::Grid& flights = main.flxVXMB;
  ui::Grid& clones = main.flx2;
  const int first = sideFirstRow();

  // The cells of each box but "Unit" and "Adv/Skin": the grid and its columns.
  struct Copy {
    ui::Grid* grid;
    std::vector<int> columns;
  };
  const std::array<Copy, kDupBoxes> copies = {
      Copy{&flights, {kGridPlanes}},
      Copy{&flights, {kGridSkill}},
      Copy{&flights, {kGridAircraft, kGridLoadout}},
      Copy{&flights, {kGridUnit, kGridSquadron}},
      Copy{&flights, {kGridFuel}},
      Copy{&flights, {kGridDelay}},
      Copy{&flights, {kGridAirAttack}},
      Copy{&flights, {kGridGroundAttack}},
      Copy{&flights, {kGridClones}},
      Copy{&flights, {kGridStart}},
      Copy{&clones, {kCloneRandom}},
      Copy{&clones, {kCloneX, kCloneY, kCloneH1, kCloneH2}},
      Copy{&clones, {kCloneRunwayHeight}},
      Copy{&clones, {kClonePerWave}},
      Copy{&clones, {kCloneWaveMinutes}},
      Copy{&clones, {kCloneWaveAdd}},
      Copy{&clones, {kCloneWaveSkill}},
      Copy{nullptr, {}}};

  for (int box = 0; box < kDupBoxes; ++box) {
    if (chkDup(box).Value() != 1) continue;
    if (box == 17) {
      // The skins travel only together with the aircraft.
      const bool skins = chkDup(2).Value() == 1;
      for (int row = first; row < first + kSideFlights; ++row) program_.form<frmSkin>().WriteMatrixCells(row, skins);
      continue;
    }
    const Copy& copy = copies[box];
    int flightNo = 0;
    for (int row = first; row < first + kSideFlights; ++row) {
      for (int c : copy.columns)
        writeCell(*copy.grid, row, c, copy.grid == &flights ? flightColumn(*this, c) : cloneColumn(*this, c));
      // "Unit": the side's flights are numbered 1 to 4 in row order.
      if (box == 3) flights.setTextMatrix(row, kGridFlight, std::to_string(++flightNo));
    }
  }

  // A "(Special)" aircraft flies alone, whichever flight of the side was edited.
  for (int row = first; row < first + kSideFlights; ++row) {
    if (IsInString(kSpecialMark, flights.TextMatrix(row, kGridAircraft)) && flights.TextMatrix(row, kGridPlanes) > "1")
      flights.setTextMatrix(row, kGridPlanes, "1");
  }
}

void frmFlight::ClearDupChecks() {
  chkDupAll.setValue(0);
  for (int box = 0; box < kDupBoxes; ++box) chkDup(box).setValue(0);
}

void frmFlight::chkDup_Click(int index) {
  if (chkDup(index).Value() == 1) return;
  // Unticking one box unticks "All" but keeps the other boxes as they are.
  std::array<int, kDupBoxes> ticks{};
  for (int box = 0; box < kDupBoxes; ++box) ticks[box] = chkDup(box).Value();
  chkDupAll.setValue(0);
  for (int box = 0; box < kDupBoxes; ++box) chkDup(box).setValue(ticks[box]);
}

void frmFlight::chkDupAll_Click() {
  const int tick = chkDupAll.Value() == 1 ? 1 : 0;
  for (int box = 0; box < kDupBoxes; ++box) chkDup(box).setValue(tick);
}

// ---- Cancel

bool frmFlight::SelectStoredAircraft(const std::string& stored) {
  if (cmbAircraft.FindNoCase(stored) >= 0) {
    cmbAircraft.setText(stored);
    return true;
  }
  const std::string flyable = FlyableName(stored);
  if (cmbAircraft.FindNoCase(flyable) < 0) return false;
  cmbAircraft.setText(flyable);
  return true;
}

void frmFlight::CancelButton_Click() {
  frmMain& main = program_.form<frmMain>();
  main.setEnabled(true);

  // Every step that cannot take its cell is passed over; the control keeps what it held and
  // the commit at the end stores that.
  ui::Grid& flights = main.flxVXMB;
  const int r = flights.Row();
  auto reload = [&](ui::Grid& grid, const Cell& cell, int column) {
    SkipOnError([&] { loadValue(cell, grid.TextMatrix(r, column)); });
  };

  reload(flights, flightColumn(*this, kGridSkill), kGridSkill);
  // A new aircraft rebuilds the lists that depend on it before the loadout and unit are chosen.
  SkipOnError([&] { SelectStoredAircraft(flights.TextMatrix(r, kGridAircraft)); });
  for (int c = kGridLoadout; c <= kGridLastCol; ++c) reload(flights, flightColumn(*this, c), c);

  SkipOnError([&] { main.flx2.setRow(r); });
  for (int c = 1; c <= kCloneLastCol; ++c) reload(main.flx2, cloneColumn(*this, c), c);

  SkipOnError([&] { program_.form<frmSkin>().cmdLoadMatrix.Press(); });
  reload(flights, flightColumn(*this, kGridPlanes), kGridPlanes);

  SkipOnError([&] { ClearDupChecks(); });
  SkipOnError([&] { cmbMuxFltSep.setText(program_.gSavedFltSep); });
  SkipOnError([&] { OKButton.Press(); });
}

} // namespace app
