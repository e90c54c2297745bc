#pragma once
// The flight editor over the main window's flight grids, on the shipped data folder: the program
// starts as it does for the player, eight flights fill the grids (rows 1 to 4 the player's red
// side, 5 to 8 the blue side), and the game folder holds a few pictures for the advanced
// features window:
//   PaintSchemes\Pilots\           Ace, Kid
//   PaintSchemes\Noseart\          Betty, Lucky
//   PaintSchemes\Skins\P-40E\      Desert, Olive
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/common/flightgrid.h"
#include "app/editors/flight/frmClone.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"
#include "app/shell/flightrows.h"
#include "app/shell/frmMain.h"
#include "platform/error.h"
#include "tests/editors_flight/flight_fixture.h"
#include "tests/editors_skin/skin_files.h"
#include "tests/support/program_fixture.h"

namespace commit_test {

// Every cell of a grid, row by row.
using Cells = std::vector<std::vector<std::string>>;

inline Cells cellsOf(const ui::Grid& grid) {
  Cells all(grid.Rows(), std::vector<std::string>(grid.Cols()));
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c) all[r][c] = grid.TextMatrix(r, c);
  return all;
}

// Each cell that differs, by its place.
inline void expectCells(const ui::Grid& grid, const Cells& expected) {
  const Cells actual = cellsOf(grid);
  ASSERT_EQ(actual.size(), expected.size()) << grid.Name();
  for (std::size_t r = 0; r < actual.size(); ++r)
    for (std::size_t c = 0; c < actual[r].size(); ++c)
      EXPECT_EQ(actual[r][c], expected[r][c]) << grid.Name() << " row " << r << " column " << c;
}

// A flight row of the flight grid, columns 1 to 13.
using FlightRow = std::vector<std::string>;

inline FlightRow redFlight(const char* planes, const char* skill, const char* flightNo) {
  return {planes, skill, "(F) I-16 Type 24 (1941)", "Default", "[Ru] 4th Guards IAP VVS KBF", "1", flightNo, "75",
          "0", "0", "0", "0", "0"};
}
inline FlightRow blueFlight(const char* planes, const char* skill, const char* flightNo) {
  return {planes, skill, "(F) Bf-109 E-4 (1940)", "Default", "[De] III. JG 52", "1", flightNo, "100",
          "5", "1", "2", "1", "3"};
}
inline const std::vector<std::string> kCloneDefaults{"0", "150", "150", "30", "20", "200", "1", "5", "1", "0"};

// The values the edits of the tests give the editor, and what the commit stores of them.
inline const FlightRow kEditedFlight{"3",  "Ace", "(F) P-40 E (1941)", "Empty (No Ammo)", "[US] 3rd PS, 24th PG, FEAF",
                                     "3",  "2",   "50",                "15",              "1",
                                     "4",  "5",   "7"};
inline const std::vector<std::string> kEditedClones{"1", "-50", "300", "45", "-10", "500", "3", "12", "0", "2"};
// Advanced grid columns 1 to 27.
inline const std::vector<std::string> kEditedAdvanced{
    "1",                                  // AI only
    "Rookie",  "Desert",  "Ace",     "0", // aircraft 1
    "Veteran", "Olive",   "Kid",     "1", // aircraft 2
    "Ace",     "Default", "Default", "0", // aircraft 3
    "Average", "Desert",  "Ace",     "1", // aircraft 4
    "1",       "0",       "1",       "0", // random skill, skin, pilot, nose art
    "1",       "1",                       // radio silence, no parachutes
    "Betty",   "Default", "Lucky",   "Betty"};
inline const std::vector<std::string> kFreshAdvanced{
    "0", "Average", "Default", "Default", "1", "Average", "Default", "Default", "1", "Average", "Default", "Default", "1",
    "Average", "Default", "Default", "1", "0", "0", "0", "0", "0", "0", "Default", "Default", "Default", "Default"};

// Eight flights, as a set-up would leave them, with the side colours of a red player and the
// plane counts.
inline void fillFlights(app::Program& p) {
  app::frmMain& main = p.form<app::frmMain>();
  const FlightRow rows[8] = {redFlight("4", "Average", "1"),  redFlight("2", "Veteran", "2"),
                             redFlight("3", "Rookie", "3"),   redFlight("0", "Average", "4"),
                             blueFlight("1", "Ace", "1"),     blueFlight("2", "Average", "2"),
                             blueFlight("4", "Veteran", "3"), blueFlight("3", "Average", "4")};
  auto setRow = [](ui::Grid& grid, int r, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) grid.setTextMatrix(r, static_cast<int>(c) + 1, cells[c]);
  };
  for (int r = 1; r <= 8; ++r) {
    setRow(main.flxVXMB, r, rows[r - 1]);
    setRow(main.flx2, r, kCloneDefaults);
    setRow(main.flx3, r, kFreshAdvanced);
  }
  flight_test::paintSides(p);
  app::UpdateFlightCountGrid(p);
}

// The flight grid click as the main window runs it: the row's cells into the editor and the
// advanced features window, the separation saved. A cell the editor cannot take is passed.
inline void openRow(app::Program& p, int r) {
  app::frmMain& main = p.form<app::frmMain>();
  app::frmFlight& f = p.form<app::frmFlight>();
  ui::Grid& g = main.flxVXMB;
  g.setRow(r);
  p.gSavedFltSep = f.cmbMuxFltSep.Text();
  auto attempt = [](auto&& step) {
    try {
      step();
    } catch (const std::exception&) {
    }
  };
  auto byText = [&](ui::ComboBox& list, const std::string& text) { attempt([&] { list.setText(text); }); };
  auto byIndex = [&](ui::ComboBox& list, const std::string& text) {
    attempt([&] { list.setListIndex(std::stoi(text)); });
  };
  byText(f.cmbSkill, g.TextMatrix(r, app::kGridSkill));
  f.SelectStoredAircraft(g.TextMatrix(r, app::kGridAircraft));
  byText(f.cmbLoadout, g.TextMatrix(r, app::kGridLoadout));
  byText(f.cmbFuel, g.TextMatrix(r, app::kGridFuel));
  byText(f.cmbDelay, g.TextMatrix(r, app::kGridDelay));
  byIndex(f.cmbAirAttack, g.TextMatrix(r, app::kGridAirAttack));
  byIndex(f.cmbGroundAttack, g.TextMatrix(r, app::kGridGroundAttack));
  byIndex(f.cmbCloneNo, g.TextMatrix(r, app::kGridClones));
  byIndex(f.cmbCloneTakeOff, g.TextMatrix(r, app::kGridStart));
  byText(f.cmbNumber, g.TextMatrix(r, app::kGridPlanes));
  f.cmdPlaneClick.Press();
  byText(f.cmbLoadout, g.TextMatrix(r, app::kGridLoadout));
  byText(f.cmbRegiment, g.TextMatrix(r, app::kGridUnit));
  byText(f.cmbSquadron, g.TextMatrix(r, app::kGridSquadron));
  byText(f.cmbFlight, g.TextMatrix(r, app::kGridFlight));
  ui::Grid& clones = main.flx2;
  clones.setRow(r);
  auto byValue = [&](ui::CheckBox& box, const std::string& text) {
    attempt([&] { box.setValue(std::stoi(text)); });
  };
  byValue(f.chkCloneRandom, clones.TextMatrix(r, app::kCloneRandom));
  byText(f.cmbX, clones.TextMatrix(r, app::kCloneX));
  byText(f.cmbY, clones.TextMatrix(r, app::kCloneY));
  byText(f.cmbZ0, clones.TextMatrix(r, app::kCloneH1));
  byText(f.cmbZ, clones.TextMatrix(r, app::kCloneH2));
  byText(f.cmbRunwayHeight, clones.TextMatrix(r, app::kCloneRunwayHeight));
  byText(f.cmbWaveSize, clones.TextMatrix(r, app::kClonePerWave));
  byText(f.cmbWaveDelay, clones.TextMatrix(r, app::kCloneWaveMinutes));
  byValue(f.chkWaveDelay2, clones.TextMatrix(r, app::kCloneWaveAdd));
  byIndex(f.cmbCloneSkill, clones.TextMatrix(r, app::kCloneWaveSkill));
  p.form<app::frmSkin>().cmdLoadMatrix.Press();
}

class CommitTest : public ::testing::Test {
protected:
  // The main window's start-up has loaded the editors hidden.
  CommitTest() { fillFlights(p); }

  std::string cell(const ui::Grid& grid, int r, int c) { return grid.TextMatrix(r, c); }

  void openRow(int r) { commit_test::openRow(p, r); }

  // The player's edits that give the editor the values kEdited* name.
  void editFlight() {
    f.cmbAircraft.setText("(F) P-40 E (1941)");
    f.cmbLoadout.setText("Empty (No Ammo)");
    f.cmbRegiment.setText("[US] 3rd PS, 24th PG, FEAF");
    f.cmbSquadron.setText("3");
    f.cmbFlight.setText("2");
    f.cmbNumber.setText("3");
    f.cmbSkill.setText("Ace");
    f.cmbFuel.setText("50");
    f.cmbDelay.setText("15");
    f.cmbAirAttack.setListIndex(1);
    f.cmbGroundAttack.setListIndex(4);
    f.cmbCloneNo.setListIndex(5);
    f.cmbCloneTakeOff.setListIndex(7);
    f.chkCloneRandom.setValue(1);
    f.cmbX.setText("-50");
    f.cmbY.setText("300");
    f.cmbZ0.setText("45");
    f.cmbZ.setText("-10");
    f.cmbRunwayHeight.setText("500");
    f.cmbWaveSize.setText("3");
    f.cmbWaveDelay.setText("12");
    f.chkWaveDelay2.setValue(0);
    f.cmbCloneSkill.setListIndex(2);
    editAdvanced();
  }
  void editAdvanced() {
    s.chkAI.setValue(1);
    const char* skills[4] = {"Rookie", "Veteran", "Ace", "Average"};
    const char* skins[4] = {"Desert", "Olive", "Default", "Desert"};
    const char* pilots[4] = {"Ace", "Kid", "Default", "Ace"};
    const int marks[4] = {0, 1, 0, 1};
    const char* noses[4] = {"Betty", "Default", "Lucky", "Betty"};
    for (int k = 0; k < 4; ++k) {
      s.cmbSkill(k).setText(skills[k]);
      s.cmbSkin(k).setText(skins[k]);
      s.cmbPilot(k).setText(pilots[k]);
      s.chkMark(k).setValue(marks[k]);
      s.cmbNose(k).setText(noses[k]);
    }
    for (int i = 0; i < 4; ++i) s.chkRandom(i).setValue(i % 2 == 0 ? 1 : 0);
    s.chkSilence.setValue(1);
    s.chkNoPara.setValue(1);
  }

  // The three grids as they are now, and with row r holding the edited flight.
  struct Grids {
    Cells flights, clones, advanced;
  };
  Grids grids() { return {cellsOf(main.flxVXMB), cellsOf(main.flx2), cellsOf(main.flx3)}; }
  static void putRow(Cells& cells, int r, const std::vector<std::string>& row) {
    for (std::size_t c = 0; c < row.size(); ++c) cells[r][c + 1] = row[c];
  }
  static Grids withEditedRow(Grids g, int r) {
    putRow(g.flights, r, kEditedFlight);
    putRow(g.clones, r, kEditedClones);
    putRow(g.advanced, r, kEditedAdvanced);
    return g;
  }
  void expectGrids(const Grids& expected) {
    expectCells(main.flxVXMB, expected.flights);
    expectCells(main.flx2, expected.clones);
    expectCells(main.flx3, expected.advanced);
  }

  // The folders and pictures are there before the start-up reads them.
  bool prepare() {
    fx.setFolders();
    for (const char* name : {"Pilots/Ace", "Pilots/Kid", "Noseart/Betty", "Noseart/Lucky", "Skins/P-40E/Desert",
                             "Skins/P-40E/Olive"})
      skin_test::put(fx.gameDir / (std::string("PaintSchemes/") + name + ".bmp"), skin_test::bitmap(40, 90, 160));
    return true;
  }

  testing_support::ProgramFixture fx;
  bool prepared_ = prepare();
  app::Program& p = fx.program();
  app::frmMain& main = p.form<app::frmMain>();
  app::frmFlight& f = p.form<app::frmFlight>();
  app::frmSkin& s = p.form<app::frmSkin>();
};

} // namespace commit_test
