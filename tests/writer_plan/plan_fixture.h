#pragma once
// A program with the shipped data folder whose main window holds the settings and the eight
// flights a test gives, and the flight plan table read back row by row.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/common/flightgrid.h"
#include "app/common/text.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTracker.h"
#include "app/shell/missionrequest.h"
#include "app/writer/flightplan.h"
#include "app/writer/flights/plan.h"
#include "tests/support/program_fixture.h"

namespace plan_tests {

// Columns 1-13 of a flight grid row: planes, skill, aircraft, loadout, unit, squadron, flight,
// fuel, delay, air attack, ground attack, clones, start mode.
using Flight = std::array<std::string, 13>;

// A row of the table as its 27 cells joined by "|".
inline std::string emptyRow(const std::string& templateName) {
  return std::string(19, '|') + templateName + std::string(7, '|');
}

class PlanFixture : public ::testing::Test {
protected:
  testing_support::ProgramFixture fx;
  app::Program& program = fx.program();
  app::frmMain* main = nullptr;

  void SetUp() override {
    fx.setFolders();
    main = &program.form<app::frmMain>();
  }

  ui::Grid& grid() { return main->flxVXMB; }
  // The windows as "Create Mission Now" reads them, and their answers to the writer.
  app::MissionRequest request() { return app::ReadMissionRequest(program); }
  app::MainWindowHost host{program};
  // The flight plan the steps build and work on.
  app::FlightPlan plan;
  app::FlightPlan& table() { return plan; }

  // Map (1 or 2, the first and second item of the map list), mission type (list index),
  // side, player flight and position, altitude settings. The main window's rules run as the
  // user's choices would run them, so the flights are set afterwards.
  void settings(int mapNo, int missionType, bool red, int playFlight = 1, int position = 0,
                const std::string& altitude = "500", int advantage = 0, const std::string& difference = "") {
    main->cmbMap.setListIndex(mapNo - 1);
    ASSERT_EQ(program.gMapNo, mapNo);
    (red ? main->optRed : main->optBlue).setValue(true);
    main->cmbMissionType.setListIndex(missionType);
    // The plan builder reads the choice as it stands: the main window's player-flight rules,
    // which judge a choice against flights not yet written, stay out of it.
    main->cmbPlayFlight.Click = ui::Event<>::Handler();
    main->cmbPlayPosition.Click = ui::Event<>::Handler();
    main->cmbPlayFlight.setListIndex(playFlight);
    main->cmbPlayPosition.setListIndex(position);
    main->cmbPlayFlight.Click = [m = main] { m->cmbPlayFlight_Click(); };
    main->cmbPlayPosition.Click = [m = main] { m->cmbPlayPosition_Click(); };
    main->cmbHeight.setText(altitude);
    main->cmbAdvantage.setListIndex(advantage);
    if (!difference.empty()) main->cmbAltitudeFactor.setText(difference);
  }

  // The eight flights, rows 1-4 in the player's colour and rows 5-8 in the other side's.
  void flights(const std::array<Flight, 8>& rows) {
    const ui::Color own = main->optRed.Value() ? ui::kRed : ui::kBlue;
    const ui::Color other = own == ui::kRed ? ui::kBlue : ui::kRed;
    ui::Grid& g = grid();
    for (int r = 1; r <= 8; ++r) {
      for (int c = 1; c <= 13; ++c) g.setTextMatrix(r, c, rows[r - 1][c - 1]);
      g.setRow(r);
      g.setCol(0);
      g.setCellBackColor(r <= 4 ? own : other);
      g.setCellForeColor(ui::kWhite);
    }
    g.setRow(1);
    g.setCol(1);
  }

  // A row's 27 cells joined by "|"; the Planner's heading row for row 0.
  std::string row(int r) {
    std::string text;
    for (int c = 1; c <= app::FlightPlan::kColumns; ++c)
      text += (c > 1 ? "|" : "") + (r == 0 ? heading(c) : table().Cell(r, c));
    return text;
  }
  // The Planner's heading of a column and label of a row.
  std::string heading(int c) { return program.form<app::frmTracker>().flxTrak.TextMatrix(0, c); }
  std::string label(int r) { return program.form<app::frmTracker>().flxTrak.TextMatrix(r, 0); }

  // Compares every cell of the rows given (row 1 first) and names the cells that differ.
  void expectRows(const std::vector<std::string>& expected, int firstRow = 1) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const int r = firstRow + static_cast<int>(i);
      const std::vector<std::string> want = app::SplitAt(expected[i], '|');
      ASSERT_EQ(want.size(), 27u) << "expected row " << r << " is not 27 cells: " << expected[i];
      for (int c = 1; c <= 27; ++c)
        EXPECT_EQ(table().Cell(r, c), want[c - 1])
            << "row " << r << " (" << label(r) << "), column " << c << " (" << heading(c) << ")";
    }
  }

  std::string data(const std::string& name) const { return fx.dataFolder + name; }

  void writeData(const std::string& name, const std::string& bytes, bool append = false) {
    const std::filesystem::path host = testing_support::ProgramFixture::hostOf(data(name));
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary | (append ? std::ios::app : std::ios::trunc)) << bytes;
  }

  std::string readData(const std::string& name) const {
    std::ifstream in(testing_support::ProgramFixture::hostOf(data(name)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  void removeData(const std::string& name) {
    std::filesystem::remove(testing_support::ProgramFixture::hostOf(data(name)));
  }
};

} // namespace plan_tests
