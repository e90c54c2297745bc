// The map and mission-type rules on small map folders written by the tests, and on the shipped
// data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/common/flightgrid.h"
#include "app/editors/flight/frmFlight.h"
#include "tests/shell/shell_support.h"

namespace {

namespace fs = std::filesystem;
using shell_test::attackDefaults;
using shell_test::writeData;
using testing_support::ProgramFixture;

std::string repeat(const std::string& row) { return row + " " + row + " " + row + " " + row + " " + row + " " + row + " " + row + " " + row; }

class MapRules : public ::testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* f = nullptr;

  void SetUp() override {
    shell_test::writeSmallMaps(fx);
    // Type 21 has a file of its own in map folder 3 and one in missionDefaults.
    writeData(fx, "map3/21_attackDefaults.ini", attackDefaults(repeat("1,4")));
    writeData(fx, "missionDefaults/21_attackDefaults.ini", attackDefaults(repeat("0,1")));
    writeData(fx, "missionDefaults/22_attackDefaults.ini", attackDefaults("1,2 0,2 1,2 0,2 1,3 0,3 1,3 0,3"));
    writeData(fx, "missionDefaults/25_attackDefaults.ini", attackDefaults(repeat("1,0")));
    // Type 23 has none; type 24 only missionDefaults.
    writeData(fx, "missionDefaults/24_attackDefaults.ini", attackDefaults(repeat("0,3")));
    f = shell_test::start(fx);
    ASSERT_NE(f, nullptr);
  }
  std::vector<std::string> column(int c) {
    std::vector<std::string> cells;
    for (int r = 1; r <= 8; ++r) cells.push_back(f->flxVXMB.TextMatrix(r, c));
    return cells;
  }
  std::string attack() {
    std::string s;
    for (int r = 1; r <= 8; ++r)
      s += (r > 1 ? " " : "") + f->flxVXMB.TextMatrix(r, app::kGridAirAttack) + "," +
           f->flxVXMB.TextMatrix(r, app::kGridGroundAttack);
    return s;
  }
  void setAttack(const std::string& value) {
    for (int r = 1; r <= 8; ++r) {
      f->flxVXMB.setTextMatrix(r, app::kGridAirAttack, value);
      f->flxVXMB.setTextMatrix(r, app::kGridGroundAttack, value);
    }
  }
  std::string type() { return f->cmbMissionType.Text(); }
};

TEST_F(MapRules, TheStartFillsTheFirstMapsTypesAndTheirAttackDefaults) {
  EXPECT_EQ(p.gMapNo, 3);
  EXPECT_EQ(f->cmbMissionType.Items(),
            (std::vector<std::string>{"Air Combat", "Recon Flight", "Attack Enemy Base", "Field Battle"}));
  EXPECT_EQ(f->cmbMissionType.ListIndex(), 0);
  // The built-in flights, written after the first map's rule, come without attack methods.
  EXPECT_EQ(attack(), repeat("0,0"));
}

TEST_F(MapRules, AttackDefaultsByMissionType) {
  struct Case {
    int map, type;
    std::string expected;   // "" keeps what was there
  };
  const Case cases[] = {
      {0, 1, "1,2 0,2 1,2 0,2 1,3 0,3 1,3 0,3"},   // missionDefaults only
      {0, 2, ""},                                  // neither file: the columns stay
      {0, 3, repeat("0,3")},
      {0, 0, repeat("1,4")},                       // the map folder's own
      {1, 1, repeat("0,1")},                       // the same type on a map without its own file
  };
  for (const Case& c : cases) {
    f->cmbMap.setListIndex(c.map);
    f->cmbMissionType.setListIndex(c.type == 0 ? 1 : 0);
    setAttack("9");
    f->cmbMissionType.setListIndex(c.type);
    EXPECT_EQ(attack(), c.expected.empty() ? repeat("9,9") : c.expected) << c.map << "/" << c.type;
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(MapRules, AMapChangeKeepsTheTypeWhereTheNewMapOffersIt) {
  struct Case {
    int typeOnAlpha;
    std::string typeOnBeta;
    int indexOnBeta;
    std::string attackAfter;   // the remembered type's defaults, or item 0's when it has none
  };
  const Case cases[] = {
      {1, "Recon Flight", 2, "1,2 0,2 1,2 0,2 1,3 0,3 1,3 0,3"},
      {0, "Air Combat", 1, repeat("0,1")},
      {2, "Attack Enemy Base", 3, repeat("1,0")},
      {3, "Sea/River Attack", 0, repeat("1,0")},   // "Field Battle" is not offered: the first type
  };
  for (const Case& c : cases) {
    f->cmbMap.setListIndex(0);
    f->cmbMissionType.setListIndex(c.typeOnAlpha);
    f->cmbMap.setListIndex(1);
    EXPECT_EQ(p.gMapNo, 7);
    EXPECT_EQ(type(), c.typeOnBeta);
    EXPECT_EQ(f->cmbMissionType.ListIndex(), c.indexOnBeta);
    EXPECT_EQ(attack(), c.attackAfter) << c.typeOnBeta;
  }
}

TEST_F(MapRules, ATypeNamedNothingIsNeverKept) {
  writeData(fx, "map7/MissionType.ini", "Sea/River Attack\r\nNOTHING\r\n");
  writeData(fx, "map7/trans_mission.ini", "25\r\n23\r\n");
  writeData(fx, "map3/MissionType.ini", "Air Combat\r\nNOTHING\r\n");
  f->cmbMap.setListIndex(1);
  f->cmbMissionType.setListIndex(1);
  f->cmbMap.setListIndex(0);
  EXPECT_EQ(f->cmbMissionType.ListIndex(), 0);
}

TEST_F(MapRules, ReconTicksDefaultTargetsAndOnlyItsOwnTickGoesAgain) {
  ASSERT_EQ(f->chkTargets.Value(), 0);
  f->cmdWin.userClick();   // the box lies on the objectives panel
  f->cmbMissionType.setListIndex(1);   // Recon Flight
  EXPECT_EQ(f->chkTargets.Value(), 1);
  EXPECT_TRUE(f->mReconTargets);
  // While the type is Recon the box cannot be unticked.
  f->chkTargets.userClick();
  EXPECT_EQ(f->chkTargets.Value(), 1);
  f->cmbMissionType.setListIndex(0);
  EXPECT_EQ(f->chkTargets.Value(), 0);
  EXPECT_FALSE(f->mReconTargets);

  // The user's own tick survives Recon and back.
  f->chkTargets.userClick();
  f->cmbMissionType.setListIndex(1);
  EXPECT_FALSE(f->mReconTargets);
  f->cmbMissionType.setListIndex(0);
  EXPECT_EQ(f->chkTargets.Value(), 1);
}

TEST_F(MapRules, KeyWordsTickTheGroundTargetBoxes) {
  struct Case {
    int map, type;
    int groundTargets, allGround;
  };
  const Case cases[] = {
      {0, 2, 1, 0},   // Attack Enemy Base
      {0, 3, 1, 1},   // Field Battle ticks both, the second through the rule of All Ground
      {1, 0, 1, 1},   // Sea/River Attack
      {0, 0, 0, 0},   // Air Combat ticks nothing
  };
  for (const Case& c : cases) {
    f->cmbMap.setListIndex(c.map);
    f->cmbMissionType.setListIndex(c.type == 0 ? 1 : 0);
    f->chkAllGround.setValue(0);
    f->chkGroundTargets.setValue(0);
    f->cmbMissionType.setListIndex(c.type);
    EXPECT_EQ(f->chkGroundTargets.Value(), c.groundTargets) << type();
    EXPECT_EQ(f->chkAllGround.Value(), c.allGround) << type();
  }
}

TEST_F(MapRules, KeepSettingsAndReadingASetUpKeepTheAttackColumns) {
  for (const std::function<void()>& keep : std::vector<std::function<void()>>{
           [&] { f->chkMultiFlyClear.setValue(1); }, [&] { f->mOpeningFile = true; }}) {
    keep();
    setAttack("9");
    f->cmbMissionType.setListIndex(1);
    f->cmbMap.setListIndex(1);
    f->cmbMissionType.setListIndex(0);
    EXPECT_EQ(attack(), repeat("9,9"));
    f->chkMultiFlyClear.setValue(0);
    f->mOpeningFile = false;
    f->cmbMap.setListIndex(0);
  }
}

// A map or a mission type chosen resets the flights' clones, and the plane counts follow them;
// with "Keep Settings With Map/Mission Change" ticked the clones stay, and so do the counts.
TEST_F(MapRules, ThePlaneCountsFollowTheClonesThatAChoiceResets) {
  // Two planes with three clone flights, through the flight editor as the player gives them.
  auto giveClones = [&] {
    fx.host.whenModal("frmFlight", [&](ui::Form& form) {
      auto& editor = static_cast<app::frmFlight&>(form);
      editor.cmbNumber.setText("2");
      editor.cmbCloneNo.setListIndex(3);
      editor.OKButton.Press();
    });
    shell_test::userEvent(p, [&] { f->flxVXMB.userClickCell(1, 1); });
    ASSERT_EQ(f->flx4.TextMatrix(1, app::kCountCol), "8");
  };
  struct Case {
    const char* what;
    std::function<void()> choose;
  };
  for (const Case& c : {Case{"a map", [&] { f->cmbMap.setListIndex(1 - f->cmbMap.ListIndex()); }},
                        Case{"a mission type", [&] { f->cmbMissionType.setListIndex(2); }}}) {
    SCOPED_TRACE(c.what);
    f->cmbMissionType.setListIndex(0);
    giveClones();
    shell_test::userEvent(p, c.choose);
    EXPECT_EQ(f->flxVXMB.TextMatrix(1, app::kGridClones), "0");
    EXPECT_EQ(f->flx4.TextMatrix(1, app::kCountCol), "2");

    f->cmbMissionType.setListIndex(0);
    giveClones();
    f->chkMultiFlyClear.setValue(1);
    shell_test::userEvent(p, c.choose);
    EXPECT_EQ(f->flx4.TextMatrix(1, app::kCountCol), "8");
    f->chkMultiFlyClear.setValue(0);
  }
}

TEST_F(MapRules, AShortOrDamagedAttackFileChangesNothing) {
  const std::string bad[] = {
      attackDefaults("1,1 1,1 1,1 1,1 1,1 1,1 1,1"),   // seven rows
      attackDefaults("1,1 1,1 1,1 x,1 1,1 1,1 1,1 1,1"),
      attackDefaults("1,1 1,1 1,1 1,1 1,1 1,1 1,1 2,1"),   // air method 2 does not exist
      attackDefaults("1,1 1,1 1,1 1,1 1,1 1,1 1,1 1,5"),
  };
  for (const std::string& content : bad) {
    writeData(fx, "map3/23_attackDefaults.ini", content);
    setAttack("7");
    fx.dialogs.ok("There was an error setting 'A' and/or 'G' attack behavior.");
    f->cmbMissionType.setListIndex(2);
    EXPECT_EQ(attack(), repeat("7,7"));
    EXPECT_EQ(fx.dialogs.last().title, "VXMG Error");
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Exclamation);
    f->cmbMissionType.setListIndex(0);
  }
}

TEST_F(MapRules, ATypeNumberThatIsNoNumberGivesTheAttackBox) {
  writeData(fx, "map3/trans_mission.ini", "21\r\n22\r\nthree\r\n24\r\n");
  f->chkGroundTargets.setValue(0);
  setAttack("7");
  fx.dialogs.ok("There was an error setting 'A' and/or 'G' attack behavior.");
  f->cmbMissionType.setListIndex(2);
  EXPECT_EQ(attack(), repeat("7,7"));
  // The words are still read before the attack defaults.
  EXPECT_EQ(f->chkGroundTargets.Value(), 1);
}

TEST_F(MapRules, AMapWithoutANumberKeepsTheMapNumber) {
  writeData(fx, "Map.ini", "Alpha\r\nBeta\r\nGamma\r\n");
  f->cmbMap.AddItem("Gamma");
  f->cmbMissionType.setListIndex(1);
  // The map's lookup fails; item 0 of the old list is selected, whose rule fails the same way.
  fx.dialogs.ok("Module1->LoadTranslation").ok("Module1->LoadTranslation").ok("error setting 'A' and/or 'G'");
  f->cmbMap.setListIndex(2);
  EXPECT_EQ(p.gMapNo, 3);
  EXPECT_EQ(f->cmbMissionType.ListCount(), 4);
  EXPECT_EQ(f->cmbMissionType.ListIndex(), 0);
  EXPECT_EQ(fx.dialogs.shown()[0].title, "File Read Error");
}

TEST_F(MapRules, AMapWithoutMissionTypesIsAMissingDataFile) {
  fs::remove(fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / "map7" / "MissionType.ini");
  fx.dialogs.ok("map7/MissionType.ini' was not found");
  shell_test::userEvent(p, [&] {
    f->cmbMap.userSelect(1);
    EXPECT_EQ(f->cmbMissionType.ListCount(), 0);
    EXPECT_FALSE(f->Visible());
  });
  // Nothing is left to see, so the program ends.
  EXPECT_TRUE(p.Ended());
}

TEST(MapRulesShipped, TheShippedMapsAndTypes) {
  ProgramFixture fx;
  app::frmMain* f = shell_test::start(fx);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(fx.program().gMapNo, 1);
  EXPECT_EQ(f->cmbMissionType.ListCount(), 11);
  EXPECT_EQ(f->cmbMissionType.Text(), "Air Combat: Patrol the Front");
  // "Escort Friendly Flights" is offered by both maps.
  f->cmbMissionType.setText("Escort Friendly Flights");
  f->cmbMap.setText("Okinawa (PF)");
  EXPECT_EQ(fx.program().gMapNo, 2);
  EXPECT_EQ(f->cmbMissionType.Text(), "Escort Friendly Flights");
  // A Recon type and a battle type of the shipped map.
  f->cmbMissionType.setText("Recon: Find the Enemy Fleet");
  EXPECT_EQ(f->chkTargets.Value(), 1);
  f->cmbMissionType.setText("Naval Battle: Both Fleets Attack");
  EXPECT_EQ(f->chkTargets.Value(), 0);
  EXPECT_EQ(f->chkAllGround.Value(), 1);
  EXPECT_EQ(f->chkGroundTargets.Value(), 1);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST(MapRulesShipped, TheMapFoldersAttackDefaultsWin) {
  ProgramFixture fx;
  app::frmMain* f = shell_test::start(fx);
  ASSERT_NE(f, nullptr);
  // Kuban's field battle has a file of its own beside the one in missionDefaults.
  f->cmbMissionType.setText("Field Battle: Both Teams Attack Ground");
  std::string cells;
  for (int r = 1; r <= 8; ++r)
    cells += f->flxVXMB.TextMatrix(r, app::kGridAirAttack) + f->flxVXMB.TextMatrix(r, app::kGridGroundAttack) + " ";
  EXPECT_EQ(cells, "02 02 10 10 02 02 10 10 ");
  EXPECT_EQ(f->chkAllGround.Value(), 1);
  // Clear Settings goes back to the first type and its defaults from missionDefaults.
  f->btnDefault.Press();
  EXPECT_EQ(f->cmbMissionType.Text(), "Air Combat: Patrol the Front");
  EXPECT_EQ(f->chkAllGround.Value(), 0);
  EXPECT_EQ(f->chkGroundTargets.Value(), 1);
  EXPECT_EQ(f->lblMissionName.Caption(), "Mission Settings Defaults");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
