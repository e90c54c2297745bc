// Cancel: the flight's row back into the editor and the advanced features window, the flight
// separation as it was when the editor opened, and the row stored again without copying.
#include <string>
#include <vector>

#include "app/common/flightgrid.h"
#include "tests/editors_flight_commit/commit_fixture.h"

namespace commit_test {
namespace {

class CancelTest : public CommitTest {
protected:
  // Edits that every row can take, whatever its side.
  void editAnyFlight() {
    f.cmbAircraft.setText("(F) P-40 E (1941)");
    f.cmbLoadout.setText("Empty (No Ammo)");
    f.cmbRegiment.setListIndex(3);
    f.cmbSquadron.setText("4");
    f.cmbNumber.setText("2");
    f.cmbSkill.setText("Rookie");
    f.cmbFuel.setText("50");
    f.cmbDelay.setText("15");
    f.cmbAirAttack.setListIndex(0);
    f.cmbGroundAttack.setListIndex(4);
    f.cmbCloneNo.setListIndex(5);
    f.cmbCloneTakeOff.setListIndex(7);
    f.chkCloneRandom.setValue(1);
    f.cmbX.setText("-50");
    f.cmbWaveDelay.setText("12");
    f.chkWaveDelay2.setValue(0);
    f.cmbCloneSkill.setListIndex(2);
    editAdvanced();
  }
  // The player, in the editor that the flight grid click opened.
  void inTheEditor(int row, const std::function<void()>& player) {
    openRow(row);
    fx.host.onceModal("frmFlight", [&](ui::Form&) { player(); });
    f.Show(ui::Form::vbModal, &main);
  }
};

TEST_F(CancelTest, CancelBringsBackTheRowAndTheSeparation) {
  struct Case {
    const char* how;
    int row;
  };
  const Case cases[] = {{"Cancel button", 3}, {"right click", 3}, {"Cancel button", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " on row " + std::to_string(c.row));
    const Grids before = grids();
    const Cells counts = cellsOf(main.flx4);
    inTheEditor(c.row, [&] {
      editAnyFlight();
      f.cmdMoreStart.userClick();
      f.cmbMuxFltSep.userSelect(f.cmbMuxFltSep.FindExact("200"));
      f.cmdMoreDup.userClick();
      for (int box : {0, 3, 4, 17}) f.chkDup(box).userClick();
      if (std::string(c.how) == "right click")
        f.userMouseUp(2);
      else
        f.CancelButton.userClick();
    });

    expectGrids(before);
    expectCells(main.flx4, counts);
    EXPECT_EQ(f.cmbMuxFltSep.Text(), "50");
    EXPECT_FALSE(f.Visible());
    for (int box = 0; box < 18; ++box) EXPECT_EQ(f.chkDup(box).Value(), 0) << box;
    // The controls hold the row again.
    EXPECT_EQ(f.cmbAircraft.Text(), before.flights[c.row][3]);
    EXPECT_EQ(f.cmbLoadout.Text(), "Default");
    EXPECT_EQ(f.cmbRegiment.Text(), before.flights[c.row][5]);
    EXPECT_EQ(f.cmbFlight.Text(), before.flights[c.row][7]);
    EXPECT_EQ(f.cmbX.Text(), "150");
    EXPECT_EQ(s.cmbSkin(0).Text(), "Default");
    EXPECT_EQ(s.chkAI.Value(), 0);
    f.cmdHide2.Press();
    f.cmdHide3.Press();
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(CancelTest, OkKeepsTheSeparationThePlayerChose) {
  inTheEditor(2, [&] {
    f.cmbMuxFltSep.setText("200");
    f.OKButton.userClick();
  });
  EXPECT_EQ(f.cmbMuxFltSep.Text(), "200");

  // The next opening saves "200"; a Cancel then keeps it.
  inTheEditor(2, [&] {
    f.cmbMuxFltSep.setText("300");
    f.CancelButton.userClick();
  });
  EXPECT_EQ(f.cmbMuxFltSep.Text(), "200");
}

TEST_F(CancelTest, AStoredNameWithoutTheFlyableMarkFindsTheFlyableAircraft) {
  struct Case {
    const char* stored;
    const char* selected;   // and stored again by the commit
  };
  const Case cases[] = {
      {"I-16 Type 24 (1941)", "(F) I-16 Type 24 (1941)"},
      {"(F) I-16 Type 24 (1941)", "(F) I-16 Type 24 (1941)"},
      {"Li-2 towing G-11 (Special) (1942)", "Li-2 towing G-11 (Special) (1942)"},
      // Neither name: the editor keeps the player's aircraft; the rest of the row still loads.
      {"Unknown Plane (1950)", "(F) P-40 E (1941)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    main.flxVXMB.setTextMatrix(1, app::kGridAircraft, c.stored);
    inTheEditor(1, [&] {
      editAnyFlight();
      f.CancelButton.userClick();
    });
    EXPECT_EQ(f.cmbAircraft.Text(), c.selected);
    EXPECT_EQ(cell(main.flxVXMB, 1, 3), c.selected);
    EXPECT_EQ(f.cmbFuel.Text(), "75");
    EXPECT_EQ(cell(main.flxVXMB, 1, 8), "75");
    EXPECT_EQ(f.cmbCloneSkill.ListIndex(), 0);
    EXPECT_FALSE(f.Visible());
  }
}

TEST_F(CancelTest, TheFlyableMarkStandsRightBeforeTheNameOfMarkedAircraft) {
  // The name rule alone, on names the catalogue does not hold: no aircraft handler.
  f.cmbAircraft.Click = nullptr;
  f.cmbAircraft.Clear();
  for (const char* item : {"(F)Test Glider (Special)", "(F)Test Ace (Ace)", "(F) Test Plain (1940)",
                           "(F) Test Drone (Drone)"})
    f.cmbAircraft.AddItem(item);
  struct Case {
    const char* stored;
    bool found;
    const char* selected;
  };
  const Case cases[] = {
      {"Test Glider (Special)", true, "(F)Test Glider (Special)"},
      {"Test Ace (Ace)", true, "(F)Test Ace (Ace)"},
      {"Test Plain (1940)", true, "(F) Test Plain (1940)"},
      {"test plain (1940)", true, "(F) Test Plain (1940)"},
      // A marked aircraft listed with the blank is not found without its mark.
      {"Test Drone (Drone)", false, ""},
      {"(F) Test Drone (Drone)", true, "(F) Test Drone (Drone)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    f.cmbAircraft.setListIndex(-1);
    EXPECT_EQ(f.SelectStoredAircraft(c.stored), c.found);
    EXPECT_EQ(f.cmbAircraft.Text(), c.selected);
  }
}

TEST_F(CancelTest, CellsTheControlsCannotTakeArePassedOver) {
  // Row 3 as a damaged set-up file could leave it.
  const std::vector<std::pair<int, const char*>> flights = {
      {2, "Expert"}, {4, "Bombs"}, {5, "[Xx] Nobody"}, {8, "33"}, {9, "30"},
      {10, "abc"},   {11, "3"},    {12, "9999"},       {13, "5"}};
  for (auto [column, text] : flights) main.flxVXMB.setTextMatrix(3, column, text);
  const std::vector<std::pair<int, const char*>> clones = {{1, "7"}, {2, "12345678"}, {6, "700"}, {10, "x"}};
  for (auto [column, text] : clones) main.flx2.setTextMatrix(3, column, text);
  main.flx3.setTextMatrix(3, app::kAdvSilence, "1");
  Grids expected = grids();
  // What the controls keep (the player's edits, or what a handler chose meanwhile) is what the
  // commit stores.
  putRow(expected.flights, 3,
         {"3", "Ace", "(F) I-16 Type 24 (1941)", "Default", "[Ru] 4th Guards IAP VVS KBF", "1", "3", "50", "30", "1",
          "3", "5", "5"});
  putRow(expected.clones, 3, {"1", "-50", "150", "30", "20", "700", "1", "5", "1", "2"});
  putRow(expected.advanced, 3, kFreshAdvanced);
  expected.advanced[3][22] = "1";

  inTheEditor(3, [&] {
    editFlight();
    f.CancelButton.userClick();
  });

  expectGrids(expected);
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
} // namespace commit_test
