// The flight grids as the start-up leaves them: frames, headers, alignments, the built-in
// flights cell by cell with the side colours, the defaults of the three grids, the plane counts
// and the view boxes.
#include "app/common/flightgrid.h"
#include "app/editors/ground/frmGround.h"
#include "app/shell/flightrows.h"
#include "tests/shell_grids/grids_support.h"

namespace grids_test {
namespace {

// Column alignment values the header table expects; a fixed first column's alignment is never
// checked, so its entries carry 0.
constexpr int kLeft = 1, kRight = 7, kGeneral = 0;

// Each grid has a header row and the 8 flight rows; flx4 has a single column and no fixed column,
// and all four share one back colour.
TEST_F(GridsTest, GridFramesHeadersAndAlignments) {
  struct Frame {
    ui::Grid* grid;
    int rows, cols, fixedRows, fixedCols;
  };
  for (const Frame& g : {Frame{&f.flxVXMB, 9, 14, 1, 1}, Frame{&f.flx2, 9, 11, 1, 1}, Frame{&f.flx3, 9, 28, 1, 1},
                         Frame{&f.flx4, 9, 1, 1, 0}}) {
    SCOPED_TRACE(g.grid->Name());
    EXPECT_EQ(g.grid->Rows(), g.rows);
    EXPECT_EQ(g.grid->Cols(), g.cols);
    EXPECT_EQ(g.grid->FixedRows(), g.fixedRows);
    EXPECT_EQ(g.grid->FixedCols(), g.fixedCols);
    EXPECT_EQ(g.grid->BackColor(), 16761024);
  }

  struct Header {
    const char* text;
    int alignment;
  };
  // The header list must match the column count, and ASSERT leaves the lambda before any header
  // past the list is read; alignment is checked on every column but a fixed column 0, and every
  // column must have a width.
  auto expectHeaders = [](const ui::Grid& grid, const std::vector<Header>& headers) {
    SCOPED_TRACE(grid.Name());
    ASSERT_EQ(static_cast<int>(headers.size()), grid.Cols());
    for (int c = 0; c < grid.Cols(); ++c) {
      EXPECT_EQ(grid.TextMatrix(0, c), headers[c].text) << c;
      if (c > 0 || grid.FixedCols() == 0) {
        EXPECT_EQ(grid.ColAlignment(c), headers[c].alignment) << c;
      }
      EXPECT_GT(grid.ColWidth(c), 0) << c;
    }
  };
  expectHeaders(f.flxVXMB, {{"Flt", 0},
                            {"No.", kRight},
                            {"Skill", kLeft},
                            {"Aircraft   (F) = Flyable", kLeft},
                            {"Load", kLeft},
                            {"Unit", kLeft},
                            {"S", kRight},
                            {"F", kRight},
                            {"Gas", kRight},
                            {"Time", kGeneral},
                            {"A", kGeneral},
                            {"G", kGeneral},
                            {"+", kLeft},
                            {"t", kLeft}});
  expectHeaders(f.flx2, {{"Flt", 0},
                         {"Rand", kRight},
                         {"X", kRight},
                         {"Y", kRight},
                         {"H1", kRight},
                         {"H2", kRight},
                         {"Rnwy H", kRight},
                         {"Flt/W", kRight},
                         {"min/W", kRight},
                         {"min/Flt", kRight},
                         {"AI", kRight}});
  // The advanced grid's headers: Flt and ai, then skill, skin and pilot (left) and mark (right)
  // for each of four aircraft, six right-aligned columns and four left-aligned ones, 2 + 16 + 6 +
  // 4 = 28 columns.
  std::vector<Header> advanced{{"Flt", 0}, {"ai", kRight}};
  const char* const perAircraft[4][4] = {
      {"1sk", "1s", "1p", "1m"}, {"2sk", "2s", "2p", "2m"}, {"3sk", "3s", "3p", "3m"}, {"4sk", "4s", "4p", "4m"}};
  for (const auto& k : perAircraft) {
    advanced.push_back({k[0], kLeft});
    advanced.push_back({k[1], kLeft});
    advanced.push_back({k[2], kLeft});
    advanced.push_back({k[3], kRight});
  }
  for (const char* h : {"rsk", "rs", "rp", "rn", "s", "np"}) advanced.push_back({h, kRight});
  for (const char* h : {"1n", "2n", "3n", "4n"}) advanced.push_back({h, kLeft});
  expectHeaders(f.flx3, advanced);
  expectHeaders(f.flx4, {{"No.", kRight}});

  // The side column numbers each side's flights 1-4: row 6 holds "2".
  for (ui::Grid* grid : {&f.flxVXMB, &f.flx2, &f.flx3})
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(grid->TextMatrix(r, app::kSideCol), std::to_string(r <= 4 ? r : r - 4)) << r;
}

TEST_F(GridsTest, TheStartLeavesTheBuiltInFlightsInTheSideColours) {
  // The start fills the 8 rows with the built-in flights, 1 plane each, and the default clone and
  // advanced rows.
  for (int r = 1; r <= 8; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    // Each side's flights carry its own country.
    EXPECT_EQ(s.flightRow(r), r <= 4 ? builtIn(kP40, kUS, r) : builtIn(kA6M2, kJa, r - 4));
    EXPECT_EQ(s.cloneRow(r), kCloneDefaults);
    EXPECT_EQ(s.advancedRow(r), kAdvancedDefaults);
    EXPECT_EQ(f.flx4.TextMatrix(r, app::kCountCol), "1");
    for (ui::Grid* grid : {&f.flxVXMB, &f.flx2, &f.flx3}) {
      // The fixed column is red for rows 1-4 and blue for 5-8, with white text, in each of the
      // three grids.
      EXPECT_EQ(grid->CellBackColorAt(r, 0), r <= 4 ? ui::kRed : ui::kBlue) << grid->Name();
      EXPECT_EQ(grid->CellForeColorAt(r, 0), ui::kWhite) << grid->Name();
    }
  }
  // The start leaves red chosen, gInteractive on, and gFlightsByCode, silent file mode and
  // mAutoCameras off.
  EXPECT_TRUE(f.optRed.Value());
  EXPECT_TRUE(p.gInteractive);
  EXPECT_FALSE(p.gFlightsByCode);
  EXPECT_FALSE(f.mSilentFileMode);
  EXPECT_FALSE(f.mAutoCameras);
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 1);
  EXPECT_EQ(f.cmbPlayPosition.ListIndex(), 0);
  // The start colours the rows and does not drive the flight editor.
  EXPECT_FALSE(s.flight().Visible());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  // Only the count grid is shown, as its ticked box says.
  EXPECT_FALSE(f.flx2.Visible());
  EXPECT_FALSE(f.flx3.Visible());
  EXPECT_TRUE(f.flx4.Visible());
  EXPECT_EQ(f.chkToggleNo.Value(), 1);
}

TEST_F(GridsTest, DefaultFlightsByModeAndSide) {
  struct Case {
    const char* name;
    bool red;
    std::int16_t mode;
    std::string first, second;   // rows 1-4 and 5-8, flight number 1
  };
  // Modes 1 and 255 put the P-40 in rows 1-4 and mode 2 the A6M2, while the country follows the
  // chosen side: US in rows 1-4 when red, Japan when blue.
  const Case cases[] = {
      // Each flight carries the country of the side whose rows it fills.
      {"red, mode 1", true, 1, builtIn(kP40, kUS, 1), builtIn(kA6M2, kJa, 1)},
      {"red, mode 255", true, 255, builtIn(kP40, kUS, 1), builtIn(kA6M2, kJa, 1)},
      {"blue, mode 2", false, 2, builtIn(kA6M2, kJa, 1), builtIn(kP40, kUS, 1)},
      {"blue, mode 1", false, 1, builtIn(kP40, kJa, 1), builtIn(kA6M2, kUS, 1)},
      {"red, mode 2", true, 2, builtIn(kA6M2, kUS, 1), builtIn(kP40, kJa, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.silentSide(c.red);
    for (int r = 1; r <= 8; ++r) {
      // Every cell starts as "x", so each one SetDefaultFlights writes shows.
      setCells(f.flxVXMB, r, "x|x|x|x|x|x|x|x|x|x|x|x|x");
      setCells(f.flx2, r, "x|x|x|x|x|x|x|x|x|x");
    }
    f.SetDefaultFlights(c.mode);
    for (int i = 1; i <= 4; ++i) {
      // builtIn with flight number 1 holds "|1|1|75|" (squadron 1, flight 1, fuel 75), 8
      // characters; they become "|1|i|75|", and rows i and i + 4 both take flight number i.
      auto numbered = [i](std::string row) {
        // The flight column counts 1 to 4 within each side.
        const std::size_t at = row.find("|1|1|75|");
        return row.replace(at, 8, "|1|" + std::to_string(i) + "|75|");
      };
      EXPECT_EQ(s.flightRow(i), numbered(c.first)) << i;
      EXPECT_EQ(s.flightRow(i + 4), numbered(c.second)) << i + 4;
    }
    // The clone grid is reset along with the flights.
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(s.cloneRow(r), kCloneDefaults);
  }
}

// The ground objects editor takes each side's country from its flights: the built-in flights of
// either side, as the start leaves them and as Clear Grid makes them, name a country of that
// side's list, so matching the static aircraft finds both.
TEST_F(GridsTest, TheBuiltInFlightsFlyForTheCountriesOfTheirSides) {
  app::frmGround& ground = p.form<app::frmGround>();
  // Matching: the custom option, the match box unticked, then the match button; country box 0 must
  // then start with "[us]" and box 1 with "[ja]".
  auto match = [&] {
    ground.optCustom.setValue(true);
    ground.chkMatch.setValue(0);
    ground.cmdMatch.Press();
  };
  // Row 5 gets one plane so the other side's first flight takes part.
  f.flxVXMB.setTextMatrix(5, app::kGridPlanes, "1");
  match();
  // rfind(prefix, 0) == 0 holds only when the text starts with the prefix.
  EXPECT_EQ(ground.cmbCountry(0).Text().rfind("[us]", 0), 0u) << ground.cmbCountry(0).Text();
  EXPECT_EQ(ground.cmbCountry(1).Text().rfind("[ja]", 0), 0u) << ground.cmbCountry(1).Text();
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "blue");
    s.silentSide(red);
    shell_test::userEvent(p, [&] { f.btnClearGrid.userClick(); });
    // The other side's first flight takes part too.
    f.flxVXMB.setTextMatrix(5, app::kGridPlanes, "1");
    // After Clear Grid row 1 carries the chosen side's country and row 5 the other's, yet box 0
    // still comes out US and box 1 Japan.
    EXPECT_EQ(f.flxVXMB.TextMatrix(1, app::kGridUnit), red ? kUS : kJa);
    EXPECT_EQ(f.flxVXMB.TextMatrix(5, app::kGridUnit), red ? kJa : kUS);
    match();
    EXPECT_EQ(ground.cmbCountry(0).Text().rfind("[us]", 0), 0u) << ground.cmbCountry(0).Text();
    EXPECT_EQ(ground.cmbCountry(1).Text().rfind("[ja]", 0), 0u) << ground.cmbCountry(1).Text();
  }
  // No message box appeared at any step.
  EXPECT_TRUE(s.boxTexts().empty());
}

TEST_F(GridsTest, AnyOtherModeLeavesTheFlightsButResetsCloneAndAdvancedGrids) {
  // Modes other than 1, 2 and 255 leave the flight grid as it was, yet the clone and advanced
  // grids still return to their defaults.
  for (std::int16_t mode : {0, 3, 254, -1}) {
    SCOPED_TRACE(mode);
    for (int r = 1; r <= 8; ++r) {
      setCells(f.flxVXMB, r, "2|Ace|x|x|x|2|2|50|5|1|1|1|1");
      setCells(f.flx2, r, "1|5|5|5|5|5|5|5|0|2");
      setCells(f.flx3, r, "1|Ace|s|p|0|Ace|s|p|0|Ace|s|p|0|Ace|s|p|0|1|1|1|1|1|1|n|n|n|n");
    }
    f.SetDefaultFlights(mode);
    for (int r = 1; r <= 8; ++r) {
      EXPECT_EQ(s.flightRow(r), "2|Ace|x|x|x|2|2|50|5|1|1|1|1");
      EXPECT_EQ(s.cloneRow(r), kCloneDefaults);
      EXPECT_EQ(s.advancedRow(r), kAdvancedDefaults);
    }
  }
}

TEST_F(GridsTest, AdvancedDefaultsOfTheLastColumnsOnlyForExactlyPF) {
  // With "PF" the first 20 columns keep their values and columns 21-27 take the defaults; any
  // other text, even "pf", resets the whole row.
  const std::string custom = "1|Ace|s|p|0|Ace|s|p|0|Ace|s|p|0|Ace|s|p|0|1|1|1|1|1|1|n|n|n|n";
  for (int r = 1; r <= 8; ++r) setCells(f.flx3, r, custom);
  f.SetFlx3Defaults("PF");
  for (int r = 1; r <= 8; ++r)
    EXPECT_EQ(s.advancedRow(r), "1|Ace|s|p|0|Ace|s|p|0|Ace|s|p|0|Ace|s|p|0|1|1|1|0|0|0|Default|Default|Default|Default");
  f.SetFlx3Defaults("pf");
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(s.advancedRow(r), kAdvancedDefaults);
}

TEST_F(GridsTest, PlaneCountsAndTheShadingOfFlightsWithoutPlanes) {
  struct Case {
    const char* planes;
    const char* clones;
    const char* count;
    const char* planesAfter;
  };
  // The count is planes x (clones + 1): 2 x 4 = 8 and 4 x 341 = 1364. An empty planes cell comes
  // back as "0", while "x" stays and counts 0. Only rows 1-6 are set.
  const Case cases[] = {
      {"2", "3", "8", "2"}, {"0", "5", "0", "0"}, {"", "0", "0", "0"}, {"4", "340", "1364", "4"}, {"1", "0", "1", "1"},
      // A damaged cell (only a set-up file can hold one) counts nothing.
      {"x", "1", "0", "x"},
  };
  for (int r = 1; r <= static_cast<int>(std::size(cases)); ++r) {
    f.flxVXMB.setTextMatrix(r, app::kGridPlanes, cases[r - 1].planes);
    f.flxVXMB.setTextMatrix(r, app::kGridClones, cases[r - 1].clones);
  }
  // The current cell is moved off column 1 before the update.
  f.flxVXMB.setRow(3);
  f.flxVXMB.setCol(7);
  app::UpdateFlightCountGrid(p);
  for (int r = 1; r <= static_cast<int>(std::size(cases)); ++r) {
    const Case& c = cases[r - 1];
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(f.flxVXMB.TextMatrix(r, app::kGridPlanes), c.planesAfter);
    EXPECT_EQ(f.flx4.TextMatrix(r, app::kCountCol), c.count);
    // A count of 0 gives the count cell the colour 14737632, any other count the flight grid's
    // fore colour.
    const bool none = std::string(c.count) == "0";
    EXPECT_EQ(f.flx4.CellForeColorAt(r, 0), none ? 14737632 : f.flxVXMB.ForeColor());
    // A planes cell of "0" draws the whole row in 16761024, the grids' back colour from the frame
    // test; the "x" row counts 0 but keeps its text colour.
    const bool hidden = std::string(c.planesAfter) == "0";
    for (int col = 1; col <= 13; ++col)
      EXPECT_EQ(f.flxVXMB.CellForeColorAt(r, col), hidden ? 16761024 : f.flxVXMB.ForeColor()) << col;
  }
  // The current flight row stays, selected from column 1 to column 13.
  EXPECT_EQ(f.flxVXMB.Row(), 3);
  EXPECT_EQ(f.flxVXMB.Col(), 1);
  EXPECT_EQ(f.flxVXMB.RowSel(), 3);
  EXPECT_EQ(f.flxVXMB.ColSel(), 13);
  // The count grid is left on its last row.
  EXPECT_EQ(f.flx4.Row(), 8);
}

TEST_F(GridsTest, TheViewBoxesShowAndHideTheirGrids) {
  struct Case {
    ui::CheckBox* box;
    ui::Grid* grid;
  };
  // Each click flips the box and the grid's visibility follows its value, so two clicks leave each
  // box and grid as the start had them.
  for (const Case& c : {Case{&f.chkShowClone, &f.flx2}, Case{&f.chkShowSkin, &f.flx3}, Case{&f.chkToggleNo, &f.flx4}}) {
    SCOPED_TRACE(c.box->Name());
    shell_test::userEvent(p, [&] { c.box->userClick(); });
    EXPECT_EQ(c.grid->Visible(), c.box->Value() == 1);
    shell_test::userEvent(p, [&] { c.box->userClick(); });
    EXPECT_EQ(c.grid->Visible(), c.box->Value() == 1);
  }
  EXPECT_FALSE(f.flx2.Visible());
  EXPECT_FALSE(f.flx3.Visible());
  EXPECT_TRUE(f.flx4.Visible());
}

} // namespace
} // namespace grids_test
