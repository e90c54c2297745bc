// Copy to the side's flights: what each copy box carries to the other flights of the edited
// flight's side, the one-plane limit of "(Special)" aircraft, which rows make the side, and the
// copy boxes' own rules.
#include <string>
#include <vector>

#include "app/common/flightgrid.h"
#include "tests/editors_flight_commit/commit_fixture.h"

namespace commit_test {
namespace {

// Names the grid that a Put writes into.
enum GridId { Flights, Clones, Advanced };

// One expected cell; the case table below applies it to each row of the edited side.
struct Put {
  GridId grid;
  int column;
  std::string value;
};

// Lists advanced columns 1 to 27 with their edited values. The skin columns are 3, 7, 11 and 15 (c
// ≤ 15 and c % 4 == 3, one per aircraft; 7 gives aircraft 2's "Olive"), and they are left out when
// skins is false.
std::vector<Put> advancedPuts(bool skins) {
  std::vector<Put> puts;
  for (int c = 1; c <= 27; ++c) {
    const bool skin = c <= 15 && c % 4 == 3;
    if (!skin || skins) puts.push_back({Advanced, c, kEditedAdvanced[c - 1]});
  }
  return puts;
}

class CopyTest : public CommitTest {
protected:
  // The player opens the duplication panel to reach the boxes.
  CopyTest() { f.cmdMoreDup.userClick(); }

  // Restores the grids as the fixture filled them.
  void restore(const Grids& g) {
    // Only columns 1 onward are written back; column 0 of each grid is not touched, so the side
    // colours set by the fixture stay.
    for (int r = 1; r <= 8; ++r) {
      for (int c = 1; c <= 13; ++c) main.flxVXMB.setTextMatrix(r, c, g.flights[r][c]);
      for (int c = 1; c <= 10; ++c) main.flx2.setTextMatrix(r, c, g.clones[r][c]);
      for (int c = 1; c <= 27; ++c) main.flx3.setTextMatrix(r, c, g.advanced[r][c]);
    }
  }
  static void apply(Grids& g, int r, const Put& put) {
    Cells& cells = put.grid == Flights ? g.flights : put.grid == Clones ? g.clones : g.advanced;
    cells[r][put.column] = put.value;
  }
  // Each userClick toggles a box, so a box listed twice ends up unticked.
  void tick(const std::vector<int>& boxes) {
    for (int box : boxes) f.chkDup(box).userClick();
  }
  // After a commit, every copy box and the all box must be unticked again.
  void expectNoTicks() {
    EXPECT_EQ(f.chkDupAll.Value(), 0);
    for (int box = 0; box < 18; ++box) EXPECT_EQ(f.chkDup(box).Value(), 0) << box;
  }
};

TEST_F(CopyTest, EachBoxCarriesItsCellsToEveryFlightOfTheSide) {
  struct Case {
    const char* name;
    std::vector<int> boxes;
    std::vector<Put> cells;   // in each of rows 1 to 4
  };
  std::vector<Put> aircraftAndAdvanced = advancedPuts(true);
  aircraftAndAdvanced.push_back({Flights, 3, "(F) P-40 E (1941)"});
  aircraftAndAdvanced.push_back({Flights, 4, "Empty (No Ammo)"});
  // Row 3 is on the red side, so each case expects its cells in rows 1 to 4. The Aircraft box
  // brings the loadout along, and Spacing carries clone columns 2 to 5.
  const Case cases[] = {
      {"Number", {0}, {{Flights, 1, "3"}}},
      {"Skill", {1}, {{Flights, 2, "Ace"}}},
      {"Aircraft", {2}, {{Flights, 3, "(F) P-40 E (1941)"}, {Flights, 4, "Empty (No Ammo)"}}},
      {"Fuel", {4}, {{Flights, 8, "50"}}},
      {"Delay", {5}, {{Flights, 9, "15"}}},
      {"A. Attack", {6}, {{Flights, 10, "1"}}},
      {"G. Attack", {7}, {{Flights, 11, "4"}}},
      {"Clones", {8}, {{Flights, 12, "5"}}},
      {"Take Off", {9}, {{Flights, 13, "7"}}},
      {"Rand Cln", {10}, {{Clones, 1, "1"}}},
      {"Spacing", {11}, {{Clones, 2, "-50"}, {Clones, 3, "300"}, {Clones, 4, "45"}, {Clones, 5, "-10"}}},
      {"Base Ht", {12}, {{Clones, 6, "500"}}},
      {"Flt/Wave", {13}, {{Clones, 7, "3"}}},
      {"M/Wave", {14}, {{Clones, 8, "12"}}},
      {"+ Delay", {15}, {{Clones, 9, "0"}}},
      {"Clone AI", {16}, {{Clones, 10, "2"}}},
      {"Adv/Skin without Aircraft: no skins", {17}, advancedPuts(false)},
      {"Adv/Skin with Aircraft: the skins too", {2, 17}, aircraftAndAdvanced},
      {"Fuel and Clones", {4, 8}, {{Flights, 8, "50"}, {Flights, 12, "5"}}},
  };
  const Grids filled = grids();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the filled grids, since the previous commit copied into rows 1 to 4.
    restore(filled);
    openRow(3);
    editFlight();
    tick(c.boxes);
    // Row 3 itself gets every edited value whatever is ticked; the copies come on top of that.
    Grids expected = withEditedRow(filled, 3);
    for (int r = 1; r <= 4; ++r)
      for (const Put& put : c.cells) apply(expected, r, put);

    f.OKButton.Press();

    expectGrids(expected);
    expectNoTicks();
  }
}

TEST_F(CopyTest, UnitNumbersTheSidesFlightsOneToFour) {
  openRow(3);
  editFlight();
  tick({3});
  Grids expected = withEditedRow(grids(), 3);
  // The Unit box copies unit and squadron, and numbers the side's flights by their place: row r
  // becomes flight r.
  for (int r = 1; r <= 4; ++r) {
    expected.flights[r][5] = "[US] 3rd PS, 24th PG, FEAF";
    expected.flights[r][6] = "3";
    expected.flights[r][7] = std::to_string(r);
  }

  f.OKButton.Press();

  // The edited flight too: it showed flight "2" and ends as flight "3".
  expectGrids(expected);
}

TEST_F(CopyTest, SpecialAircraftFlyAloneOnTheEditedSide) {
  struct Case {
    const char* aircraft;   // of row 2
    const char* planes;
    bool number;            // "Number" ticked, the editor showing "4"
    const char* after;
  };
  const char* special = "Li-2 towing G-11 (Special) (1942)";
  // A "(Special)" aircraft on the side is held to one plane after the commit, even when the Number
  // box copies "4", and "0" stays 0. Carrier, Drone, Remote and plain aircraft take the copied 4.
  const Case cases[] = {
      {special, "2", false, "1"},
      {special, "4", false, "1"},
      {special, "1", false, "1"},
      {special, "0", false, "0"},
      {special, "", false, "0"},   // not limited; the plane counts' refresh writes the "0"
      {special, "1", true, "1"},
      {"TB-3 Zveno with I-16 Drones (Carrier) (1941)", "1", true, "4"},
      {"(F) I-16 Drone of a TB-3 Zveno (Drone) (1941)", "1", true, "4"},
      {"(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "1", true, "4"},
      {"(F) I-16 Type 24 (1941)", "1", true, "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.aircraft) + " " + c.planes + (c.number ? " with Number" : ""));
    main.flxVXMB.setTextMatrix(2, app::kGridAircraft, c.aircraft);
    main.flxVXMB.setTextMatrix(2, app::kGridPlanes, c.planes);
    // The other side's special flight is not the edited side's business.
    main.flxVXMB.setTextMatrix(6, app::kGridAircraft, special);
    main.flxVXMB.setTextMatrix(6, app::kGridPlanes, "3");
    // Row 1 is the one edited, so row 2 is just another flight of the same side.
    openRow(1);
    f.cmbNumber.setText("4");
    if (c.number) tick({0});

    f.OKButton.Press();

    EXPECT_EQ(cell(main.flxVXMB, 2, 1), c.after);
    EXPECT_EQ(cell(main.flxVXMB, 1, 1), "4");
    EXPECT_EQ(cell(main.flxVXMB, 6, 1), "3");
  }
}

TEST_F(CopyTest, TheSideIsTheHalfOfTheGridThatHoldsTheEditedRow) {
  struct Case {
    bool playerRed;
    int row;
    bool uncoloured;   // the row carries no side colour yet
    int first;         // the side's first row
  };
  // The side follows the row's half of the grid, rows 1 to 4 or 5 to 8, whatever the player's
  // colour and even when the row's side colour has been cleared.
  const Case cases[] = {
      {true, 2, false, 1},  {true, 6, false, 5},  {false, 2, false, 1}, {false, 7, false, 5},
      {true, 3, true, 1},   {false, 8, true, 5},
  };
  const Grids filled = grids();
  for (const Case& c : cases) {
    SCOPED_TRACE("player " + std::string(c.playerRed ? "red" : "blue") + ", row " + std::to_string(c.row) +
                 (c.uncoloured ? " uncoloured" : ""));
    restore(filled);
    flight_test::paintSides(p, c.playerRed);
    if (c.uncoloured) {
      // Resetting column 0's back colour removes the row's side colour.
      main.flxVXMB.setRow(c.row);
      main.flxVXMB.setCol(0);
      main.flxVXMB.setCellBackColor(ui::kDefaultColor);
    }
    openRow(c.row);
    f.cmbFuel.setText("25");
    tick({4});

    f.OKButton.Press();

    for (int r = 1; r <= 8; ++r) {
      // When first is 5 the side is rows 5 to 8; every other row must keep its filled fuel.
      const bool side = r >= c.first && r < c.first + 4;
      EXPECT_EQ(cell(main.flxVXMB, r, 8), side ? "25" : filled.flights[r][8]) << "row " << r;
    }
  }
}

TEST_F(CopyTest, AStaleUnitListColourDoesNotChooseTheSide) {
  // A red flight leaves the unit list red; a blue row whose aircraft the editor cannot load
  // keeps it so.
  openRow(1);
  f.cmbAircraft.setListIndex(-1);
  main.flxVXMB.setTextMatrix(6, app::kGridAircraft, "Unknown Plane (1950)");
  openRow(6);
  // Precondition: the unit list still shows red while the edited row 6 is blue; the copy below
  // must still go to rows 5 to 8.
  ASSERT_EQ(f.UnitListSide(), app::Side::Red);
  const Grids before = grids();
  f.cmbFuel.setText("25");
  tick({4});

  f.OKButton.Press();

  for (int r = 1; r <= 8; ++r) EXPECT_EQ(cell(main.flxVXMB, r, 8), r >= 5 ? "25" : before.flights[r][8]) << r;
}

// ---- The copy boxes

TEST_F(CopyTest, UntickingOneBoxUnticksAllButKeepsTheOthers) {
  // The all box ticks each of the 18 boxes.
  f.chkDupAll.userClick();
  for (int box = 0; box < 18; ++box) EXPECT_EQ(f.chkDup(box).Value(), 1) << box;

  // Unticking one box unticks the all box but leaves the other 17 ticked.
  f.chkDup(1).userClick();
  EXPECT_EQ(f.chkDupAll.Value(), 0);
  for (int box = 0; box < 18; ++box) EXPECT_EQ(f.chkDup(box).Value(), box == 1 ? 0 : 1) << box;

  f.chkDupAll.userClick();
  EXPECT_EQ(f.chkDupAll.Value(), 1);
  for (int box = 0; box < 18; ++box) EXPECT_EQ(f.chkDup(box).Value(), 1) << box;
}

TEST_F(CopyTest, TickingEveryBoxLeavesAllForTheUsersClick) {
  // Ticking each box by hand does not tick the all box.
  for (int box = 0; box < 18; ++box) f.chkDup(box).userClick();
  EXPECT_EQ(f.chkDupAll.Value(), 0);

  f.chkDupAll.userClick();
  EXPECT_EQ(f.chkDupAll.Value(), 1);
  for (int box = 0; box < 18; ++box) EXPECT_EQ(f.chkDup(box).Value(), 1) << box;

  // A second click of the all box unticks every box.
  f.chkDupAll.userClick();
  expectNoTicks();

  f.chkDupAll.userClick();
  // ClearDupChecks unticks the all box and every box.
  f.ClearDupChecks();
  expectNoTicks();
}

} // namespace
} // namespace commit_test
