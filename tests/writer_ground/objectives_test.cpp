// The objectives of [Target]: the mission type's objective groups with the objective texts they
// are asked with, and the ground objectives of one flight's point of view. The groups are asked
// of an index whose every objective group is one line, a whole objective of the game followed by
// its name and the placeholder its kind fills, so the [Target] section shows each (group,
// objective text) pair.
#include "tests/doubles/scripted_dialogs.h"
#include "tests/writer_ground/ground_fixture.h"

namespace {

using namespace ground_test;

// Kuban's mission types by list index, and three more this test adds to the list.
constexpr int kPatrol = 0, kAttackGround = 4, kDefendGround = 5, kAttackAirbase = 6, kRecon = 7, kFieldBattle = 8,
              kBothIntercept = 9, kArtilleryBattle = 11, kBothBridges = 12, kCustomBattle = 13, kQuiet = 14;

// The head of every objective group's line: a whole objective of the game, which names a bridge
// of the map.
const std::string kObjectiveHead = "  3 0 1 30 500 1 2 0 0 Bridge1 1 2 ";

class Objectives : public GroundTest {
protected:
  void SetUp() override {
    writeData("map1\\MissionType.ini",
              "Air Combat: Patrol the Front\r\nIntercept Enemy Bombers\r\nEnemy Intercepts Your Team\r\n"
              "Escort Friendly Flights\r\nAttack Enemy Ground Units\r\nDefend Friendly Ground Units\r\n"
              "Attack Enemy Airbase\r\nRecon: Photograph Enemy Positions\r\nField Battle: Both Teams Attack Ground\r\n"
              "Both Teams Intercept\r\n** NONE ** (Dogfight Arena Only)\r\nArtillery Ground Battle\r\n"
              "Both Teams Attack Bridge\r\nCustom Battle\r\nQuiet Skies\r\n");
    writeData("map1\\trans_mission.ini", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n1\r\n1\r\n1\r\n1\r\n");
    GroundTest::SetUp();
  }

  // Every objective group: its name, then the placeholder of its kind.
  void objectiveIndex() {
    std::vector<std::pair<std::string, std::string>> groups;
    for (const char* level : {"Primary", "Secondary", "Hidden"}) {
      groups.push_back({std::string("ObjDestroyAir") + level, "0 AIRTARGET"});
      groups.push_back({std::string("ObjDefendAir") + level, "0 AIRTARGET"});
      groups.push_back({std::string("ObjDestroyGround") + level, "GROUNDTARGET"});
      groups.push_back({std::string("ObjDefendGround") + level, "GROUNDTARGET"});
    }
    for (const char* side : {"Red", "Blue"}) {
      groups.push_back({std::string("Obj") + side + "Recon", ""});
      groups.push_back({std::string("ObjOpenAttack") + side, ""});
      groups.push_back({std::string("ObjOpenDefense") + side, ""});
      groups.push_back({std::string("ObjLocationPrimary") + side, "1 0 0 0 750"});
      groups.push_back({std::string("ObjLocationSecondary") + side, "1 1 0 0 1000"});
      for (int k = 1; k <= 4; ++k) groups.push_back({std::string("ObjBridge") + side + std::to_string(k), "2 0 0 0 500"});
    }
    std::string index, lines;
    int n = 0;
    for (const auto& [name, placeholder] : groups) {
      lines += kObjectiveHead + name + (placeholder.empty() ? "" : " " + placeholder) + "\r\n";
      index += "\"" + name + "\"," + std::to_string(++n) + ",1,\"objectives\"\r\n";
    }
    writeData("map1\\objectives.ini", lines);
    writeData("map1\\0_groundassign.ini", index);
  }

  // The [Target] lines of the single file, each group's without its head.
  Lines objectives() {
    Lines lines = section("Target");
    for (std::string& line : lines)
      if (line.rfind(kObjectiveHead, 0) == 0) line = line.substr(kObjectiveHead.size());
    return lines;
  }

  void create() {
    helpTexts.clear();
    try {
      main->cmdMakeMission.Press();
    } catch (const ui::ScriptError& e) {
      FAIL() << e.what;
    }
    ASSERT_EQ(helpTexts.size(), 1u) << (fx.dialogs.shown().empty() ? "" : fx.dialogs.shown().back().text);
  }
};

using M = app::frmMain;
using Box = ui::CheckBox app::frmMain::*;

// The player red in flight 1 (wing 16GvIAP00, taking off from its field), the enemy's flight 1
// (III_JG5_212, in the air). The waypoint count column reads the route blocks' padded length
// less 1: 5 on the patrol, 6 on the intercept, one more for a wing that takes off.
TEST_F(Objectives, MissionTypeObjectives) {
  struct Case {
    const char* what;
    int missionType;
    std::vector<Box> boxes;
    Lines target;
  };
  const std::vector<Case> cases = {
      {"patrol: the enemy's wing of the player's flight", kPatrol, {}, {"ObjDestroyAirPrimary 4 III_JG5_212"}},
      {"easy winning conditions hide it", kPatrol, {&M::chkTargets3}, {"ObjDestroyAirHidden 4 III_JG5_212"}},
      {"both teams intercept: both air blocks", kBothIntercept, {},
       {"ObjDestroyAirPrimary 5 III_JG5_212", "ObjDefendAirPrimary 6 16GvIAP00", "ObjDefendAirSecondary 6 16GvIAP00",
        "ObjDefendAirHidden 6 16GvIAP00"}},
      {"ground attack: the player's flight only", kAttackGround, {}, {"ObjDestroyGroundPrimary 0_bm_1"}},
      {"ground attack with all ground targets", kAttackGround, {&M::chkAllGround},
       {"ObjDestroyGroundPrimary 0_bm_1", "ObjDestroyGroundSecondary 1_bm_1", "ObjDestroyGroundSecondary 2_bm_1",
        "ObjDestroyGroundSecondary 3_bm_1"}},
      {"ground defence against the enemy's flight 1", kDefendGround, {},
       {"ObjDefendGroundPrimary 0_rm_1", "ObjDefendGroundHidden 0_rm_1"}},
      {"field battle: both ground blocks", kFieldBattle, {},
       {"ObjDestroyGroundPrimary 0_bm_1", "ObjDefendGroundPrimary 0_rm_1", "ObjDefendGroundHidden 0_rm_1"}},
      {"recon", kRecon, {}, {"ObjRedRecon"}},
      {"airbase attack", kAttackAirbase, {}, {"ObjOpenAttackRed"}},
      {"custom battle: both airbase blocks", kCustomBattle, {}, {"ObjOpenAttackRed", "ObjOpenDefenseRed"}},
      {"artillery battle: both location blocks", kArtilleryBattle, {},
       {"ObjLocationPrimaryBlue 1 0 0 0 750", "ObjLocationSecondaryBlue 1 1 0 0 1000",
        "ObjLocationPrimaryRed 6 0 1 25 500", "ObjLocationSecondaryRed 6 1 1 35 250"}},
      {"both bridge loops", kBothBridges, {},
       {"ObjBridgeBlue1 2 0 0 0 500", "ObjBridgeBlue2 2 1 0 0 500", "ObjBridgeBlue3 2 1 0 0 500",
        "ObjBridgeBlue4 2 1 0 0 500", "ObjBridgeRed1 7 0 1 30 500", "ObjBridgeRed2 7 1 1 30 500",
        "ObjBridgeRed3 7 1 1 30 500", "ObjBridgeRed4 7 1 1 30 500"}},
      {"a type that matches no block", kQuiet, {}, {}},
  };
  objectiveIndex();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings(1, c.missionType, true, 1, 0, true, false);
    flights(twoFlights());
    untickGround();
    tick({&main->chkTargets});
    for (Box box : c.boxes) (main->*box).setValue(1);
    create();
    EXPECT_EQ(objectives(), c.target);
  }
  // A map with a false-bridge file gets the 250 forms.
  writeData("map1\\0_falsebridge.ini", "");
  settings(1, kBothBridges, true, 1, 0, true, false);
  flights(twoFlights());
  untickGround();
  tick({&main->chkTargets});
  create();
  EXPECT_EQ(objectives(),
            (Lines{"ObjBridgeBlue1 1 0 0 0 250", "ObjBridgeBlue2 1 1 0 0 250", "ObjBridgeBlue3 1 1 0 0 250",
                   "ObjBridgeBlue4 1 1 0 0 250", "ObjBridgeRed1 6 0 1 30 250", "ObjBridgeRed2 6 1 1 30 250",
                   "ObjBridgeRed3 6 1 1 30 250", "ObjBridgeRed4 6 1 1 30 250"}));
}

// The ground objective file's blocks by the point of view of cmbGroundWin: the player's side's
// as they stand, the other side's in the player's side's form (lines without one left out).
TEST_F(Objectives, GroundObjectivesByPointOfView) {
  std::string blocks;
  for (int n : {0, 1, 2, 3, 9, 10, 12, 99})
    blocks += "VXMG" + std::to_string(n) + "\r\n  1 0 0 0 500 " + std::to_string(n) + " 0 100\r\n";
  blocks += "  3 0 1 30 500 99 0 100\r\n";   // an inspection has no other side's form
  struct Case {
    const char* what;
    bool red;
    int playFlight;
    int groundWin;
    bool easy;
    Lines target;
  };
  const Case cases[] = {
      {"the player's flight 3", true, 3, 0, false, {"  1 0 0 0 500 3 0 100", "  1 0 0 0 500 9 0 100"}},
      {"easy winning conditions: no flight", true, 3, 0, true, {"  1 0 0 0 500 0 0 100", "  1 0 0 0 500 9 0 100"}},
      {"no player's flight", true, 0, 0, false, {"  1 0 0 0 500 0 0 100", "  1 0 0 0 500 9 0 100"}},
      {"a blue player without a flight", false, 0, 0, false,
       {"  1 0 0 0 500 10 0 100", "  1 0 0 0 500 99 0 100", "  3 0 1 30 500 99 0 100"}},
      {"a blue player's F2", false, 1, 2, false,
       {"  1 0 0 0 500 12 0 100", "  1 0 0 0 500 99 0 100", "  3 0 1 30 500 99 0 100"}},
      {"a red player's E2", true, 1, 6, false, {"  6 0 1 40 500 12 0 100", "  6 0 1 40 500 99 0 100"}},
      {"a blue player's E2", false, 1, 6, false, {"  6 0 1 40 500 2 0 100", "  6 0 1 40 500 9 0 100"}},
      {"an empty flight block leaves no empty line", true, 1, 4, false, {"  1 0 0 0 500 9 0 100"}},
  };
  writeData("map1\\1_groundobjective.ini", blocks);
  for (const Case& c : cases) try {
    SCOPED_TRACE(c.what);
    settings(1, kPatrol, c.red, c.playFlight, 0, true, false);
    if (c.red) {
      std::array<Flight, 8> rows = twoFlights();
      rows[2] = rows[0];
      rows[2][6] = "3";   // a third flight for the player to fly
      flights(rows);
    } else {
      std::array<Flight, 8> rows = twoFlights();
      std::swap(rows[0], rows[4]);
      rows[0][8] = "0";   // the player's flight starts at once
      flights(rows);
    }
    untickGround();
    tick({&main->chkTargets2});
    main->chkTargets3.setValue(c.easy ? 1 : 0);
    main->cmbGroundWin.setListIndex(c.groundWin);
    create();
    EXPECT_EQ(section("Target"), c.target);
    EXPECT_EQ(section("Target", app::kCoopMissionFile), c.target);
  } catch (const ui::ScriptError& e) {
    FAIL() << c.what << ": " << e.what;
  }
  // Blocks of which nothing has the player's side's form: nothing, and no box.
  writeData("map1\\1_groundobjective.ini", "VXMG12\r\n  3 0 1 30 500 12 0 100\r\nVXMG99\r\n");
  settings(1, kPatrol, true, 1, 0, true, false);
  flights(twoFlights());
  untickGround();
  tick({&main->chkTargets2});
  main->cmbGroundWin.setListIndex(6);
  create();
  EXPECT_EQ(section("Target"), Lines{});
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
