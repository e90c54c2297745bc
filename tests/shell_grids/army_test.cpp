// The player's side: the side colours, every row applied again through the flight editor,
// the silent colouring of the start, the flags of code-driven changes on every way out, and
// Play For Enemy Team.
#include "app/common/filehelpers.h"
#include "app/common/flightgrid.h"
#include "app/shell/frmTips.h"
#include "platform/error.h"
#include "tests/shell_grids/grids_support.h"

namespace grids_test {
namespace {

void expectSideColours(app::frmMain& f, ui::Color own, ui::Color other) {
  for (ui::ComboBox* list : {&f.cmbPlayFlight, &f.cmbPlayPosition}) {
    EXPECT_EQ(list->BackColor(), own) << list->Name();
    EXPECT_EQ(list->ForeColor(), ui::kWhite) << list->Name();
  }
  EXPECT_EQ(f.cmdMakeMission.BackColor(), own);
  EXPECT_EQ(f.chkAirfield.BackColor(), own);
  EXPECT_EQ(f.chkEnemyField.BackColor(), other);
  EXPECT_EQ(f.chkNPF.BackColor(), own);
  EXPECT_EQ(f.chkNPE.BackColor(), other);
  for (ui::Grid* grid : {&f.flxVXMB, &f.flx2, &f.flx3}) {
    for (int r = 1; r <= 8; ++r) {
      EXPECT_EQ(grid->CellBackColorAt(r, 0), r <= 4 ? own : other) << grid->Name() << " row " << r;
      EXPECT_EQ(grid->CellForeColorAt(r, 0), ui::kWhite) << grid->Name() << " row " << r;
      EXPECT_EQ(app::RowSide(*grid, r), app::SideOfColor(r <= 4 ? own : other));
    }
  }
}

TEST_F(GridsTest, ChoosingASideColoursItAndAppliesEveryRowThroughTheFlightEditor) {
  f.chkShowClone.setValue(1);
  f.chkShowSkin.setValue(1);
  for (int r = 1; r <= 8; ++r) {
    f.flxVXMB.setTextMatrix(r, app::kGridSquadron, "3");
    f.flxVXMB.setTextMatrix(r, app::kGridFlight, "4");
  }
  f.flxVXMB.setTextMatrix(2, app::kGridPlanes, "0");
  f.flxVXMB.setTextMatrix(6, app::kGridClones, "2");
  shell_test::userEvent(p, [&] { f.optBlue.userClick(); });

  expectSideColours(f, ui::kBlue, ui::kRed);
  EXPECT_EQ(f.cmbGroundWin.BackColor(), ui::kBlue);   // "DF" takes the player's colour
  EXPECT_EQ(f.chkShowClone.Value(), 0);
  EXPECT_EQ(f.chkShowSkin.Value(), 0);
  EXPECT_FALSE(f.flx2.Visible());
  EXPECT_FALSE(f.flx3.Visible());
  // Squadron and flight start again from 1 before each row is applied, and the editor gives
  // each flight of a side a number of its own. Each side's flights take the other side's
  // default unit, since their own unit is none of the side they now fly for.
  const std::vector<std::string> expected = {
      builtIn(kP40, kP40BlueUnit, 1),  builtIn(kP40, kP40BlueUnit, 2, "0"), builtIn(kP40, kP40BlueUnit, 3),
      builtIn(kP40, kP40BlueUnit, 4),  builtIn(kA6M2, kA6M2RedUnit, 1),     builtIn(kA6M2, kA6M2RedUnit, 2),
      builtIn(kA6M2, kA6M2RedUnit, 3), builtIn(kA6M2, kA6M2RedUnit, 4)};
  for (int r = 1; r <= 8; ++r)
    EXPECT_EQ(s.flightRow(r), r == 6 ? "1|Average|(F) A6M2 (1940)|Default|" + kA6M2RedUnit + "|1|2|75|0|0|0|2|0"
                                     : expected[r - 1])
        << r;
  // The last OK refreshed the counts and hid the editor.
  EXPECT_EQ(f.flx4.TextMatrix(2, app::kCountCol), "0");
  EXPECT_EQ(f.flx4.TextMatrix(6, app::kCountCol), "3");
  EXPECT_FALSE(s.flight().Visible());
  EXPECT_EQ(f.flxVXMB.Row(), 8);
  EXPECT_TRUE(p.gInteractive);
  EXPECT_FALSE(p.gFlightsByCode);
  EXPECT_EQ(f.MousePointer(), ui::vbDefault);
  EXPECT_TRUE(fx.dialogs.shown().empty());

  shell_test::userEvent(p, [&] { f.optRed.userClick(); });
  expectSideColours(f, ui::kRed, ui::kBlue);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(f.flxVXMB.TextMatrix(r, app::kGridUnit), kP40RedUnit) << r;
}

TEST_F(GridsTest, InSilentModeOnlyTheColoursChange) {
  const std::string odd = "2|Ace|(F) Yak-1 (1941)|Empty (No Ammo)|[Ru] no such unit|3|4|50|5|1|2|3|4";
  for (int r = 1; r <= 8; ++r) setCells(f.flxVXMB, r, odd);
  f.mSilentFileMode = true;
  p.gInteractive = false;   // as at the start
  f.optBlue.setValue(true);
  expectSideColours(f, ui::kBlue, ui::kRed);
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(s.flightRow(r), odd) << r;
  EXPECT_TRUE(p.gInteractive);
  EXPECT_FALSE(p.gFlightsByCode);
}

TEST_F(GridsTest, TheFlagsComeBackWhenApplyingARowFails) {
  // The editor's OK failing on the third row: the error passes to the caller, and the program
  // is interactive again, with no flights applied by code and the normal pointer.
  int presses = 0;
  s.flight().OKButton.Click = [&] {
    EXPECT_TRUE(p.gFlightsByCode);
    EXPECT_FALSE(p.gInteractive);
    EXPECT_EQ(f.MousePointer(), ui::vbHourglass);
    if (++presses == 3) throw platform::RuntimeError(platform::errFileNotFound, "File not found");
  };
  EXPECT_THROW(f.optBlue.setValue(true), platform::RuntimeError);
  EXPECT_EQ(presses, 3);
  EXPECT_TRUE(p.gInteractive);
  EXPECT_FALSE(p.gFlightsByCode);
  EXPECT_EQ(f.MousePointer(), ui::vbDefault);

  // A click on a row now shows the editor again.
  int shown = 0;
  fx.host.whenModal("frmFlight", [&](ui::Form& form) {
    ++shown;
    form.Hide();
  });
  shell_test::userEvent(p, [&] { f.flxVXMB.userClickCell(1, 1); });
  EXPECT_EQ(shown, 1);
}

class EnemyTeam : public GridsTest {
protected:
  // Rows whose every cell the editor takes as it is, different in each row.
  void distinctRows() {
    const char* aircraft[8] = {"(F) Yak-1 (1941)",      "(F) La-5F (1943)",       "(F) Il-2M Late (1943)",
                               "(F) P-39Q-1 Airacobra (1943)", "(F) Bf-109 G-2 (1942)", "(F) Fw-190 A-5 (1943)",
                               "(F) Ju-87 D-5 (1943)",  "(F) Bf-110 G-2 (1943)"};
    for (int r = 1; r <= 8; ++r) {
      const std::string n = std::to_string(r);
      setCells(f.flxVXMB, r,
               std::to_string(r % 4 + 1) + "|Veteran|" + aircraft[r - 1] + "|Default|unit " + n + "|" +
                   std::to_string((r - 1) % 4 + 1) + "|" + n + "|50|" + n + "|1|2|" + n + "|1");
      setCells(f.flx2, r, "1|" + std::to_string(100 + 5 * r) + "|200|30|20|300|2|6|0|1");
      setCells(f.flx3, r,
               "1|Ace|Default|Default|0|Rookie|Default|Default|1|Ace|Default|Default|1|Average|Default|Default|" +
                   std::to_string(r % 2) + "|1|0|0|1|0|1|Default|Default|Default|Default");
    }
    f.flxVXMB.setTextMatrix(6, app::kGridPlanes, "2");   // the player's second flight after the switch
  }
};

TEST_F(EnemyTeam, ThePlayerTakesTheOtherSidesFlights) {
  distinctRows();
  f.cmbAdvantage.setListIndex(1);
  f.chkAirfield.setValue(1);
  f.chkEnemyField.setValue(0);
  f.chkNPF.setValue(0);
  f.chkNPE.setValue(1);
  f.cmbPlayFlight.setListIndex(2);
  f.cmbPlayPosition.setListIndex(1);
  std::vector<std::string> before;
  for (int r = 1; r <= 8; ++r) before.push_back(s.flightRow(r));
  // The advanced and clone rows as the flight editor stores them back.
  std::vector<std::string> clonesBefore, advancedBefore;
  for (int r = 1; r <= 8; ++r) {
    clonesBefore.push_back(s.cloneRow(r));
    advancedBefore.push_back(s.advancedRow(r));
  }

  ASSERT_EQ(f.cmbMissionType.Text().find("Air Combat"), 0u);
  shell_test::userEvent(p, [&] { f.btnSwitchArmy.userClick(); });

  EXPECT_TRUE(f.optBlue.Value());
  expectSideColours(f, ui::kBlue, ui::kRed);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    // The take-off boxes changed places, and their fuel rule wrote the fuel of both sides.
    EXPECT_EQ(s.flightRow(i), withCell(before[i + 3], 8, "75"));
    EXPECT_EQ(s.flightRow(i + 4), withCell(before[i - 1], 8, "100"));
    EXPECT_EQ(s.cloneRow(i), clonesBefore[i + 3]);
    EXPECT_EQ(s.cloneRow(i + 4), clonesBefore[i - 1]);
    EXPECT_EQ(s.advancedRow(i), advancedBefore[i + 3]);
    EXPECT_EQ(s.advancedRow(i + 4), advancedBefore[i - 1]);
    EXPECT_EQ(f.flx4.TextMatrix(i, app::kCountCol), std::to_string(std::stoi(f.flxVXMB.TextMatrix(i, app::kGridPlanes)) * (i + 5)));
  }
  EXPECT_EQ(f.cmbAdvantage.ListIndex(), 2);
  EXPECT_EQ(f.chkAirfield.Value(), 0);
  EXPECT_EQ(f.chkEnemyField.Value(), 1);
  EXPECT_EQ(f.chkNPF.Value(), 1);
  EXPECT_EQ(f.chkNPE.Value(), 0);
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 2);
  EXPECT_EQ(f.cmbPlayPosition.ListIndex(), 1);
  // No help for an air combat mission type.
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_TRUE(p.gInteractive);
}

TEST_F(EnemyTeam, OtherMissionTypesShowTheirHelpAndAnInvalidPlayerFlightIsReset) {
  distinctRows();
  f.flxVXMB.setTextMatrix(6, app::kGridPlanes, "0");   // the flight the player will be in has no planes
  f.cmbPlayFlight.setListIndex(2);
  f.cmbAdvantage.setListIndex(0);
  f.cmbMissionType.setListIndex(4);
  ASSERT_EQ(f.cmbMissionType.Text().find("Air Combat"), std::string::npos);
  std::string help;
  fx.host.whenModal("frmTips", [&](ui::Form& form) {
    help = static_cast<app::frmTips&>(form).txtTips.Text();
    form.Hide();
  });
  fx.dialogs.ok();
  shell_test::userEvent(p, [&] { f.btnSwitchArmy.userClick(); });
  EXPECT_EQ(s.boxTexts().size(), 1u);
  EXPECT_EQ(s.boxTexts().at(0).rfind("Flight '2', which you selected to fly in", 0), 0u);
  EXPECT_EQ(f.cmbPlayFlight.ListIndex(), 0);
  EXPECT_EQ(f.cmbAdvantage.ListIndex(), 0);
  EXPECT_EQ(help, app::GetVXText(p, p.gDataFolder + "missionDefaults\\mischelp.ini", 15));
  EXPECT_FALSE(help.empty());

  // And back: the rows return to their places.
  fx.dialogs.clear();
  help.clear();
  f.flxVXMB.setTextMatrix(2, app::kGridPlanes, "0");
  const std::string own1 = s.flightRow(1);
  shell_test::userEvent(p, [&] { f.btnSwitchArmy.userClick(); });
  EXPECT_TRUE(f.optRed.Value());
  EXPECT_EQ(s.flightRow(5), own1);
  EXPECT_FALSE(help.empty());
}

} // namespace
} // namespace grids_test
