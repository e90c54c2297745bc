// A flight row into the flight editor: a click or Enter on the flight grid loads the row of the
// three grids into the flight editor and the advanced features window and shows the editor;
// code that applies rows (gInteractive False) gets them loaded and nothing shown.
#include "app/common/flightgrid.h"
#include "tests/shell_grids/grids_support.h"

namespace grids_test {
namespace {

// A blue flight of the other side with a loadout that only its aircraft has, and its clone
// and advanced settings.
const std::string kDiveBombers = "3|Veteran|(F) Ju-87 D-5 (1943)|1 x SC 1000|[De] 1. JG 400|2|3|50|10|1|2|4|13";
const std::string kDiveBomberClones = "1|300|-250|60|40|500|2|10|0|2";
const std::string kDiveBomberAdvanced =
    "1|Ace|Default|Default|0|Rookie|Default|Default|1|Veteran|Default|Default|0|Average|Default|Default|1|"
    "1|0|1|0|1|1|Default|Default|Default|Default";

class RowClick : public GridsTest {
protected:
  void SetUp() override {
    GridsTest::SetUp();
    setCells(f.flxVXMB, 6, kDiveBombers);
    setCells(f.flx2, 6, kDiveBomberClones);
    setCells(f.flx3, 6, kDiveBomberAdvanced);
  }
  // What the editors hold: the flight grid's, the clone grid's and the advanced grid's columns.
  std::string editorFlight() {
    app::frmFlight& e = s.flight();
    return e.cmbNumber.Text() + "|" + e.cmbSkill.Text() + "|" + e.cmbAircraft.Text() + "|" + e.cmbLoadout.Text() +
           "|" + e.cmbRegiment.Text() + "|" + e.cmbSquadron.Text() + "|" + e.cmbFlight.Text() + "|" +
           e.cmbFuel.Text() + "|" + e.cmbDelay.Text() + "|" + std::to_string(e.cmbAirAttack.ListIndex()) + "|" +
           std::to_string(e.cmbGroundAttack.ListIndex()) + "|" + std::to_string(e.cmbCloneNo.ListIndex()) + "|" +
           std::to_string(e.cmbCloneTakeOff.ListIndex());
  }
  std::string editorClones() {
    app::frmFlight& e = s.flight();
    return std::to_string(e.chkCloneRandom.Value()) + "|" + e.cmbX.Text() + "|" + e.cmbY.Text() + "|" +
           e.cmbZ0.Text() + "|" + e.cmbZ.Text() + "|" + e.cmbRunwayHeight.Text() + "|" + e.cmbWaveSize.Text() + "|" +
           e.cmbWaveDelay.Text() + "|" + std::to_string(e.chkWaveDelay2.Value()) + "|" +
           std::to_string(e.cmbCloneSkill.ListIndex());
  }
  std::string editorAdvanced() {
    app::frmSkin& k = s.skin();
    std::string text = std::to_string(k.chkAI.Value());
    for (int i = 0; i < 4; ++i)
      text += "|" + k.cmbSkill(i).Text() + "|" + k.cmbSkin(i).Text() + "|" + k.cmbPilot(i).Text() + "|" +
              std::to_string(k.chkMark(i).Value());
    for (int i = 0; i < 4; ++i) text += "|" + std::to_string(k.chkRandom(i).Value());
    text += "|" + std::to_string(k.chkSilence.Value()) + "|" + std::to_string(k.chkNoPara.Value());
    for (int i = 0; i < 4; ++i) text += "|" + k.cmbNose(i).Text();
    return text;
  }
  // Runs the user's action and records what the shown editor held; it is left with Cancel's
  // hiding alone, so the row stays as it was.
  int openings = 0;
  std::string shownFlight, shownClones, shownAdvanced;
  void expectEditorShown(const std::function<void()>& action) {
    fx.host.whenModal("frmFlight", [this](ui::Form& form) {
      ++openings;
      EXPECT_EQ(form.Owner(), &f);
      shownFlight = editorFlight();
      shownClones = editorClones();
      shownAdvanced = editorAdvanced();
      form.Hide();
    });
    shell_test::userEvent(p, action);
  }
};

TEST_F(RowClick, AClickLoadsTheRowIntoBothEditorsAndShowsTheFlightEditor) {
  s.flight().cmbMuxFltSep.setText("120");
  expectEditorShown([&] { f.flxVXMB.userClickCell(6, 3); });
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(shownFlight, kDiveBombers);
  EXPECT_EQ(shownClones, kDiveBomberClones);
  EXPECT_EQ(shownAdvanced, kDiveBomberAdvanced);
  EXPECT_EQ(p.gSavedFltSep, "120");
  EXPECT_EQ(s.flight().UnitListSide(), app::Side::Blue);
  EXPECT_EQ(f.flxVXMB.Row(), 6);
  EXPECT_EQ(f.flxVXMB.RowSel(), 6);
  EXPECT_EQ(s.flightRow(6), kDiveBombers);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(RowClick, EnterOpensTheCurrentRowAndOtherKeysDoNothing) {
  f.flxVXMB.setRow(6);
  shell_test::userEvent(p, [&] { f.flxVXMB.SetFocus(); });
  // Any other key: no editor (an unexpected modal editor would fail the test).
  shell_test::userEvent(p, [&] { f.userKey('a'); });
  shell_test::userEvent(p, [&] { f.userKey(27); });
  EXPECT_FALSE(s.flight().Visible());
  expectEditorShown([&] { f.userKey(ui::vbKeyReturn); });
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(shownFlight, kDiveBombers);
}

TEST_F(RowClick, CodeThatAppliesRowsGetsThemLoadedAndNothingShown) {
  p.gInteractive = false;
  p.gRulesOn = true;   // not limited to the rule set either
  f.flxVXMB.setRow(6);
  f.flxVXMB_Click();   // a modal editor without a script would fail the test
  EXPECT_EQ(editorFlight(), kDiveBombers);
  EXPECT_EQ(editorClones(), kDiveBomberClones);
  EXPECT_EQ(editorAdvanced(), kDiveBomberAdvanced);
  EXPECT_FALSE(s.flight().Visible());
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(RowClick, CellsTheEditorCannotTakeLeaveItsControlsAndTheRestLoads) {
  // The editor holds row 6 first; then row 7 is opened with one damaged cell at a time.
  p.gInteractive = false;
  f.flxVXMB.setRow(6);
  f.flxVXMB_Click();
  p.gInteractive = true;
  struct Case {
    const char* name;
    int grid;   // 1 flxVXMB, 2 flx2
    int col;
    const char* cell;
    std::string expectedFlight, expectedClones;   // what the editor shows
  };
  const std::string row7 = "2|Rookie|(F) Bf-109 G-6 (1943)|R1: 1 x SC 500|[De] 1. JG 400|3|2|25|4|0|1|2|1";
  const std::string clones7 = "0|150|150|30|20|200|1|5|1|1";
  const Case cases[] = {
      // The skill is skipped like every other step: a damaged cell cannot stop the program.
      {"skill not a skill", 1, 2, "Expert", withCell(row7, 2, "Veteran"), clones7},
      {"skill empty", 1, 2, "", withCell(row7, 2, "Veteran"), clones7},
      {"fuel not an item", 1, 8, "33", withCell(row7, 8, "50"), clones7},
      {"air attack not a number", 1, 10, "x", withCell(row7, 10, "1"), clones7},
      {"start mode out of the list", 1, 13, "17", withCell(row7, 13, "13"), clones7},
      {"squadron out of the list", 1, 6, "5", withCell(row7, 6, "2"), clones7},
      {"clone spacing not an item", 2, 2, "151", row7, withCell(clones7, 2, "300")},
      {"wave delay box not a number", 2, 9, "yes", row7, withCell(clones7, 9, "0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCells(f.flxVXMB, 7, row7);
    setCells(f.flx2, 7, clones7);
    (c.grid == 1 ? f.flxVXMB : f.flx2).setTextMatrix(7, c.col, c.cell);
    // Back to row 6 between the cases, so each starts from the editor holding row 6.
    p.gInteractive = false;
    f.flxVXMB.setRow(6);
    f.flxVXMB_Click();
    p.gInteractive = true;
    openings = 0;
    expectEditorShown([&] { f.flxVXMB.userClickCell(7, 1); });
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(shownFlight, c.expectedFlight);
    EXPECT_EQ(shownClones, c.expectedClones);
    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
}

TEST_F(RowClick, TheAircraftWithoutItsFlyableMarkAndTheLoadoutOfTheRowsAircraft) {
  struct Case {
    const char* name;
    std::string aircraftCell;
    std::string shownAircraft, shownLoadout;
  };
  const Case cases[] = {
      {"the cell as listed", "(F) Ju-87 D-5 (1943)", "(F) Ju-87 D-5 (1943)", "1 x SC 1000"},
      {"the flyable mark added with a blank", "Ju-87 D-5 (1943)", "(F) Ju-87 D-5 (1943)", "1 x SC 1000"},
      {"other capitals", "(f) ju-87 d-5 (1943)", "(F) Ju-87 D-5 (1943)", "1 x SC 1000"},
      // A marked aircraft gets the mark without a blank, which this list does not hold: the
      // editor keeps its aircraft (the P-40 of row 1) and its loadout list.
      {"a marked aircraft without the flyable mark", "La-5FN (Ace) (1943)", kP40, "Default"},
      {"no such aircraft", "Spitfire Mk IX (1943)", kP40, "Default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.gInteractive = false;
    f.flxVXMB.setRow(1);
    f.flxVXMB_Click();
    p.gInteractive = true;
    f.flxVXMB.setTextMatrix(6, app::kGridAircraft, c.aircraftCell);
    openings = 0;
    expectEditorShown([&] { f.flxVXMB.userClickCell(6, 2); });
    ASSERT_EQ(openings, 1);
    EXPECT_EQ(s.flight().cmbAircraft.Text(), c.shownAircraft);
    EXPECT_EQ(s.flight().cmbLoadout.Text(), c.shownLoadout);
    // The steps after the aircraft still run.
    EXPECT_EQ(s.flight().cmbFuel.Text(), "50");
    EXPECT_EQ(s.flight().cmbCloneTakeOff.ListIndex(), 13);
  }
}

} // namespace
} // namespace grids_test
