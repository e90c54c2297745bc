#pragma once
// A started program (the shipped data, the built-in start-up values) and ways to read and write
// the main window's flight grids row by row.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"
#include "app/shell/frmMain.h"
#include "tests/shell/shell_support.h"

namespace grids_test {

// Columns 1-13 of the flight grid.
using Flight = std::array<std::string, 13>;

// Cells first to last of a grid row, joined by "|".
inline std::string cells(const ui::Grid& grid, int row, int first, int last) {
  std::string text;
  for (int c = first; c <= last; ++c) text += (c > first ? "|" : "") + grid.TextMatrix(row, c);
  return text;
}

// Writes "|"-separated texts into a grid row from column 1 on.
inline void setCells(ui::Grid& grid, int row, const std::string& joined) {
  int c = 1;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = joined.find('|', start);
    grid.setTextMatrix(row, c++, joined.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
}

// A "|"-joined row with the text of column col (from 1) replaced.
inline std::string withCell(const std::string& joined, int col, const std::string& value) {
  std::size_t start = 0;
  for (int c = 1; c < col; ++c) start = joined.find('|', start) + 1;
  const std::size_t end = joined.find('|', start);
  return joined.substr(0, start) + value + (end == std::string::npos ? "" : joined.substr(end));
}

// The program as it stands after its start-up.
struct Started {
  Started() {
    main = shell_test::start(fx);
    if (main) fx.dialogs.clear();
  }
  app::frmFlight& flight() { return p.form<app::frmFlight>(); }
  app::frmSkin& skin() { return p.form<app::frmSkin>(); }
  std::string flightRow(int r) { return cells(main->flxVXMB, r, 1, 13); }
  std::string cloneRow(int r) { return cells(main->flx2, r, 1, 10); }
  std::string advancedRow(int r) { return cells(main->flx3, r, 1, 27); }
  // Chooses a side without applying the rows again, as the set-up file reader does at start.
  void silentSide(bool red) {
    main->mSilentFileMode = true;
    (red ? main->optRed : main->optBlue).setValue(true);
    main->mSilentFileMode = false;
  }
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : fx.dialogs.shown()) texts.push_back(box.text);
    return texts;
  }

  testing_support::ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* main = nullptr;
};

class GridsTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_NE(s.main, nullptr); }
  Started s;
  testing_support::ProgramFixture& fx = s.fx;
  app::Program& p = s.p;
  app::frmMain& f = *s.main;
};

// Row texts of the built-in flights.
inline std::string builtIn(const std::string& aircraft, const std::string& unit, int flightNo, const std::string& planes = "1") {
  return planes + "|Average|" + aircraft + "|Default|" + unit + "|1|" + std::to_string(flightNo) + "|75|0|0|0|0|0";
}
inline const std::string kP40 = "(F) P-40 E (1941)";
inline const std::string kA6M2 = "(F) A6M2 (1940)";
inline const std::string kUS = "[US] USA (No Unit)";
inline const std::string kJa = "[Ja] Japan (No Unit)";
// The default units of the two aircraft on the other side: units of the air force each meets.
inline const std::string kP40BlueUnit = "[Ja] 1st Dokuritsu Hiko Chutai";
inline const std::string kA6M2RedUnit = "[UN] VF-1 USS Yorktown CV-10";
// The P-40's default unit on its own side.
inline const std::string kP40RedUnit = "[US] 21st PS, 35th PG, FEAF";
inline const std::string kCloneDefaults = "0|150|150|30|20|200|1|5|1|0";
inline const std::string kAdvancedDefaults =
    "0|Average|Default|Default|1|Average|Default|Default|1|Average|Default|Default|1|Average|Default|Default|1|"
    "0|0|0|0|0|0|Default|Default|Default|Default";

} // namespace grids_test
