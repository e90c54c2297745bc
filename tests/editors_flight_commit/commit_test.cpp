// OK: the editor's values into every cell of the flight's row of the three grids, the plane
// counts, and the editor hidden; code applying rows keeps the counts and the editor as they are.
#include <string>

#include "app/common/flightgrid.h"
#include "tests/editors_flight_commit/commit_fixture.h"

namespace commit_test {
namespace {

TEST_F(CommitTest, OkWritesEveryCellOfTheRowAndNothingElse) {
  openRow(2);
  // The snapshot is taken after openRow(2) and before the edits, so every other row keeps what
  // fillFlights wrote and only row 2 is replaced by the kEdited* values.
  const Grids expected = withEditedRow(grids(), 2);
  // The clone and advanced grids point at other rows and the main window is disabled, so the
  // checks below show the commit moving all three grids to row 2 and enabling the main window
  // again.
  main.flx2.setRow(7);
  main.flx3.setRow(5);
  main.setEnabled(false);

  // The handler plays the player while the modal Show below runs; Show returns once OK has hidden
  // the editor.
  fx.host.onceModal("frmFlight", [&](ui::Form&) {
    editFlight();
    f.OKButton.userClick();
  });
  f.Show(ui::Form::vbModal, &main);

  expectGrids(expected);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(main.flxVXMB.Row(), 2);
  EXPECT_EQ(main.flx2.Row(), 2);
  EXPECT_EQ(main.flx3.Row(), 2);
  // 3 planes and 5 clones.
  EXPECT_EQ(cell(main.flx4, 2, 0), "18");
  EXPECT_TRUE(main.Enabled());
  EXPECT_EQ(p.ActiveForm(), &main);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(CommitTest, ABlueFlightIsStoredInItsOwnRowOnly) {
  openRow(7);
  f.cmbFuel.setText("25");
  s.chkAI.setValue(1);
  s.cmbPilot(1).setText("Kid");
  s.cmbNose(3).setText("Lucky");
  Grids expected = grids();
  // Advanced column 8 is aircraft 2's pilot and column 27 is aircraft 4's nose art, following the
  // layout of kEditedAdvanced.
  expected.flights[7][8] = "25";
  expected.advanced[7][1] = "1";
  expected.advanced[7][8] = "Kid";
  expected.advanced[7][27] = "Lucky";

  f.OKButton.Press();

  expectGrids(expected);
}

TEST_F(CommitTest, ListsWithoutAChoiceStoreAnEmptyTextOrMinusOne) {
  openRow(3);
  f.cmbCloneTakeOff.setListIndex(-1);
  f.cmbAirAttack.setListIndex(-1);
  f.cmbAircraft.setListIndex(-1);
  f.cmbLoadout.setListIndex(-1);
  f.cmbCloneSkill.setListIndex(-1);
  s.cmbNose(2).setListIndex(-1);

  f.OKButton.Press();

  // Lists filled by index store their ListIndex, so no choice gives "-1" (take-off 13, air attack
  // 10, clone skill 10 of the clone grid); lists filled by text store an empty text (aircraft 3,
  // loadout 4, and aircraft 3's nose art in advanced column 26).
  EXPECT_EQ(cell(main.flxVXMB, 3, 13), "-1");
  EXPECT_EQ(cell(main.flxVXMB, 3, 10), "-1");
  EXPECT_EQ(cell(main.flxVXMB, 3, 3), "");
  EXPECT_EQ(cell(main.flxVXMB, 3, 4), "");
  EXPECT_EQ(cell(main.flx2, 3, 10), "-1");
  EXPECT_EQ(cell(main.flx3, 3, 26), "");
}

TEST_F(CommitTest, AFlightWithoutPlanesIsStoredInFullAndShownEmpty) {
  openRow(4);
  editFlight();
  f.cmbNumber.setText("0");
  Grids expected = withEditedRow(grids(), 4);
  expected.flights[4][1] = "0";

  f.OKButton.Press();

  expectGrids(expected);
  EXPECT_EQ(cell(main.flx4, 4, 0), "0");
  // A zero count is drawn in this fixed colour, and the flight's own cells in the grid's back
  // colour, yet every cell still holds the stored values.
  EXPECT_EQ(main.flx4.CellForeColorAt(4, 0), 14737632);
  for (int c = 1; c <= 13; ++c) EXPECT_EQ(main.flxVXMB.CellForeColorAt(4, c), main.flxVXMB.BackColor()) << c;
}

TEST_F(CommitTest, RowsAppliedByCodeKeepTheCountsAndTheEditorAsTheyAre) {
  // Marking every count with "x" makes any recount show up as a changed cell.
  for (int r = 1; r <= 8; ++r) main.flx4.setTextMatrix(r, app::kCountCol, "x");
  p.gFlightsByCode = true;
  // The editor is shown first, so still being visible after OK proves the press did not hide it.
  f.Show();
  openRow(2);
  editFlight();
  const Grids expected = withEditedRow(grids(), 2);

  f.OKButton.Press();

  expectGrids(expected);
  EXPECT_TRUE(f.Visible());
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(cell(main.flx4, r, 0), "x") << r;
  EXPECT_EQ(p.ActiveForm(), &main);

  // The caller's last press, with the flag down again: the same values, then counts and hiding.
  p.gFlightsByCode = false;
  f.OKButton.Press();
  expectGrids(expected);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(cell(main.flx4, 2, 0), "18");
}

TEST_F(CommitTest, PressingOkTwiceStoresTheSameAndCopiesOnlyOnce) {
  openRow(1);
  f.chkDup(4).setValue(1);
  f.cmbFuel.setText("25");
  f.OKButton.Press();
  const Grids once = grids();
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(once.flights[r][8], "25") << r;
  // The commit unticks the copy box, which is why the second press below copies nothing.
  EXPECT_EQ(f.chkDup(4).Value(), 0);

  // Another row's fuel changes meanwhile; the second press does not copy over it.
  main.flxVXMB.setTextMatrix(3, app::kGridFuel, "100");
  Grids expected = once;
  expected.flights[3][8] = "100";
  f.OKButton.Press();
  expectGrids(expected);
}

// ---- The plane counts

TEST_F(CommitTest, PlaneCountsFollowTheFlightGrid) {
  struct Case {
    const char* planes;
    const char* clones;
    const char* count;
    const char* planesAfter;
  };
  // Each count is planes times (clones + 1), held at 32767: 2 × (3 + 1) = 8 and 4 × 341 = 1364,
  // while 4 × 100000 is held at 32767. A blank planes cell counts as 0 and is rewritten as "0"; a
  // non-number also counts as 0 but keeps its text.
  const Case cases[] = {
      {"2", "3", "8", "2"}, {"4", "0", "4", "4"},         {"0", "5", "0", "0"},        {"", "2", "0", "0"},
      {"x", "2", "0", "x"}, {"4", "99999", "32767", "4"}, {"4", "340", "1364", "4"},
  };
  main.flxVXMB.setRow(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.planes) + " planes, " + c.clones + " clones");
    main.flxVXMB.setTextMatrix(3, app::kGridPlanes, c.planes);
    main.flxVXMB.setTextMatrix(3, app::kGridClones, c.clones);
    app::UpdateFlightCountGrid(p);
    EXPECT_EQ(cell(main.flx4, 3, 0), c.count);
    EXPECT_EQ(cell(main.flxVXMB, 3, 1), c.planesAfter);
    const bool none = std::string(c.count) == "0";
    EXPECT_EQ(main.flx4.CellForeColorAt(3, 0), none ? 14737632 : main.flxVXMB.ForeColor());
    EXPECT_EQ(main.flxVXMB.CellForeColorAt(3, 5),
              std::string(c.planesAfter) == "0" ? main.flxVXMB.BackColor() : main.flxVXMB.ForeColor());
  }
  EXPECT_EQ(main.flxVXMB.Row(), 6);
  EXPECT_EQ(main.flxVXMB.Col(), 1);
  // Row 3 keeps the last case. The other rows are fillFlights' rows, and each blue row has 1
  // clone, so row 7's 4 planes count 4 × 2 = 8.
  const char* counts[9] = {"", "4", "2", "1364", "0", "2", "4", "8", "6"};
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(cell(main.flx4, r, 0), counts[r]) << r;
}

} // namespace
} // namespace commit_test
