// The flight grids: their headers, the built-in flights, the view boxes, and the click on a
// flight row that loads it into the flight editor and the advanced features window.
#include <string>
#include <vector>

#include "app/common/flightgrid.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"
#include "app/shell/flightrows.h"
#include "app/shell/frmMain.h"

namespace app {

namespace {

// Grid column alignments.
constexpr int kLeft = 1;
constexpr int kRight = 7;
constexpr int kGeneral = -1;   // the grid's own

struct Column {
  std::string header;
  int width;   // twips
  int alignment;
};

void designColumns(ui::Grid& grid, int firstColumn, const std::vector<Column>& columns) {
  int c = firstColumn;
  for (const Column& column : columns) {
    grid.setTextMatrix(0, c, column.header);
    grid.setColWidth(c, column.width);
    if (column.alignment != kGeneral) grid.setColAlignment(c, column.alignment);
    ++c;
  }
}

} // namespace

namespace {
// A column of counts: five digits with the room either side of a cell's text.
constexpr int kCountWidth = 600;
} // namespace

void frmMain::designGrids() {
  // Column 0 of the three flight grids: the flight's number in its side.
  for (ui::Grid* grid : {&flxVXMB, &flx2, &flx3}) {
    grid->setTextMatrix(0, kSideCol, "Flt");
    grid->setColWidth(kSideCol, 390);
    for (int r = 1; r <= kGridFlights; ++r) grid->setTextMatrix(r, kSideCol, std::to_string((r - 1) % kSideFlights + 1));
  }
  designColumns(flxVXMB, kGridPlanes,
                {{"No.", 405, kRight},
                 {"Skill", 960, kLeft},
                 {"Aircraft   (F) = Flyable", 2280, kLeft},
                 {"Load", 1050, kLeft},
                 {"Unit", 2460, kLeft},
                 {"S", 255, kRight},
                 {"F", 255, kRight},
                 {"Gas", 450, kRight},
                 {"Time", 480, kGeneral},
                 {"A", 255, kGeneral},
                 {"G", 255, kGeneral},
                 // The clone flights and the plane counts show whole up to 16-bit counts ("32767").
                 {"+", kCountWidth, kLeft},
                 {"t", 345, kLeft}});
  designColumns(flx2, kCloneRandom,
                {{"Rand", 555, kRight},
                 {"X", 555, kRight},
                 {"Y", 555, kRight},
                 {"H1", 450, kRight},
                 {"H2", 450, kRight},
                 {"Rnwy H", 825, kRight},
                 {"Flt/W", 690, kRight},
                 {"min/W", 750, kRight},
                 {"min/Flt", 780, kRight},
                 {"AI", 405, kRight}});
  std::vector<Column> advanced{{"ai", 360, kRight}};
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    advanced.push_back({n + "sk", 960, kLeft});
    advanced.push_back({n + "s", 1200, kLeft});
    advanced.push_back({n + "p", 900, kLeft});
    advanced.push_back({n + "m", 420, kRight});
  }
  for (const char* header : {"rsk", "rs", "rp", "rn", "s", "np"}) advanced.push_back({header, 420, kRight});
  for (const char* header : {"1n", "2n", "3n", "4n"}) advanced.push_back({header, 900, kLeft});
  designColumns(flx3, kAdvAIOnly, advanced);
  flx4.setTextMatrix(0, kCountCol, "No.");
  flx4.setColWidth(kCountCol, kCountWidth);
  flx4.setColAlignment(kCountCol, kRight);
}

void frmMain::bindGridHandlers() {
  flxVXMB.Click = [this] { flxVXMB_Click(); };
  flxVXMB.KeyPress = [this](int& keyAscii) { flxVXMB_KeyPress(keyAscii); };
  flxVXMB.GotFocus = [this] { flxVXMB_GotFocus(); };
  chkShowClone.Click = [this] { chkShowClone_Click(); };
  chkShowSkin.Click = [this] { chkShowSkin_Click(); };
  chkToggleNo.Click = [this] { chkToggleNo_Click(); };
  cmbPlayFlight.Click = [this] { cmbPlayFlight_Click(); };
  cmbPlayPosition.Click = [this] { cmbPlayPosition_Click(); };
  optRed.Click = [this] { optRed_Click(); };
  optBlue.Click = [this] { optBlue_Click(); };
  btnSwitchArmy.Click = [this] { btnSwitchArmy_Click(); };
  cmdCalc.Click = [this] { cmdCalc_Click(); };
  btnClearGrid.Click = [this] { btnClearGrid_Click(); };
}

// ---- Built-in flights

void frmMain::SetDefaultFlights(std::int16_t mode) {
  if (mode == 1 || mode == 255 || mode == 2)
    for (int r = 1; r <= kGridFlights; ++r)
      for (int c = 1; c <= flxVXMB.Cols() - 1; ++c)
        flxVXMB.setTextMatrix(r, c, BuiltInFlightCell(r, c, mode != 2, optRed.Value()));
  SetFlx2Defaults();
  SetFlx3Defaults("");
}

void frmMain::SetFlx2Defaults() {
  static const char* const kDefaults[] = {"0", "", "", "", "", "200", "1", "5", "1", "0"};
  auto value = [](int c) -> std::string {
    return c >= kCloneX && c <= kCloneH2 ? std::to_string(kDefaultCloneSpacing[c - kCloneX]) : kDefaults[c - 1];
  };
  for (int r = 1; r <= kGridFlights; ++r)
    for (int c = 1; c <= flx2.Cols() - 1; ++c) flx2.setTextMatrix(r, c, value(c));
}

void frmMain::SetFlx3Defaults(const std::string& mode) {
  // Check boxes off, skills "Average", markings on, pictures "Default".
  auto value = [](int c) -> std::string {
    if (c == kAdvAIOnly || (c >= advRandom(0) && c <= kAdvNoParachutes)) return "0";
    if (c >= advNose(0)) return "Default";
    switch ((c - advSkill(0)) % 4) {
      case 0: return "Average";
      case 3: return "1";
      default: return "Default";
    }
  };
  // The PF version resets only the nose art and what follows it.
  const int from = mode == "PF" ? kAdvRandomNose : kAdvAIOnly;
  for (int r = 1; r <= kGridFlights; ++r)
    for (int c = from; c <= flx3.Cols() - 1; ++c) flx3.setTextMatrix(r, c, value(c));
}

// ---- View boxes

void frmMain::chkShowClone_Click() { flx2.setVisible(chkShowClone.Value() == 1); }

void frmMain::chkShowSkin_Click() { flx3.setVisible(chkShowSkin.Value() == 1); }

void frmMain::chkToggleNo_Click() { flx4.setVisible(chkToggleNo.Value() == 1); }

// ---- A flight row into the editors

void frmMain::flxVXMB_Click() {
  Program& p = program_;
  frmFlight& f = p.form<frmFlight>();
  p.gSavedFltSep = f.cmbMuxFltSep.Text();
  flxVXMB.setRowSel(flxVXMB.Row());
  flxVXMB.setColSel(flxVXMB.Col());

  // From here a statement that fails is skipped: a damaged cell leaves its control as it was.
  const int row = flxVXMB.Row();
  auto cell = [&](int c) { return flxVXMB.TextMatrix(row, c); };
  auto byText = [&](ui::ComboBox& list, const std::string& text) { SkipOnError([&] { list.setText(text); }); };
  auto byIndex = [&](ui::ListControl& list, const std::string& text) {
    SkipOnError([&] { list.setListIndex(wholeNumber(text)); });
  };
  auto byValue = [&](ui::CheckBox& box, const std::string& text) {
    SkipOnError([&] { box.setValue(wholeNumber(text)); });
  };

  byText(f.cmbSkill, cell(kGridSkill));
  // A cell without the flyable mark that the list's entry carries finds the marked entry.
  SkipOnError([&] { f.SelectStoredAircraft(cell(kGridAircraft)); });
  byText(f.cmbLoadout, cell(kGridLoadout));
  byText(f.cmbFuel, cell(kGridFuel));
  byText(f.cmbDelay, cell(kGridDelay));
  byIndex(f.cmbAirAttack, cell(kGridAirAttack));
  byIndex(f.cmbGroundAttack, cell(kGridGroundAttack));
  byIndex(f.cmbCloneNo, cell(kGridClones));
  byIndex(f.cmbCloneTakeOff, cell(kGridStart));
  byText(f.cmbNumber, cell(kGridPlanes));
  SkipOnError([&] { f.cmdPlaneClick.Press(); });
  // Again, into the loadout list of the row's aircraft.
  byText(f.cmbLoadout, cell(kGridLoadout));
  byText(f.cmbRegiment, cell(kGridUnit));
  byText(f.cmbSquadron, cell(kGridSquadron));
  byText(f.cmbFlight, cell(kGridFlight));

  SkipOnError([&] { flx2.setRow(row); });
  auto clone = [&](int c) { return flx2.TextMatrix(flx2.Row(), c); };
  byValue(f.chkCloneRandom, clone(kCloneRandom));
  byText(f.cmbX, clone(kCloneX));
  byText(f.cmbY, clone(kCloneY));
  byText(f.cmbZ0, clone(kCloneH1));
  byText(f.cmbZ, clone(kCloneH2));
  byText(f.cmbRunwayHeight, clone(kCloneRunwayHeight));
  byText(f.cmbWaveSize, clone(kClonePerWave));
  byText(f.cmbWaveDelay, clone(kCloneWaveMinutes));
  byValue(f.chkWaveDelay2, clone(kCloneWaveAdd));
  byIndex(f.cmbCloneSkill, clone(kCloneWaveSkill));

  SkipOnError([&] { p.form<frmSkin>().cmdLoadMatrix.Press(); });

  if (!p.gInteractive) return;
  if (p.gRulesOn) {
    LoadRandomSetAircraft(f.UnitListSide() == Side::Red ? 1 : 2);
    SkipOnError([&] { f.cmdDB.Press(); });
  }
  SkipOnError([&] { f.Show(ui::Form::vbModal, this); });
}

void frmMain::flxVXMB_KeyPress(int& keyAscii) {
  if (keyAscii == ui::vbKeyReturn) flxVXMB_Click();
}

void frmMain::flxVXMB_GotFocus() { cmbPlayFlight_Click(); }

} // namespace app
