// The ground group copier on a small group file and index in the first map's folder: the
// objective placeholders, night lights by hour, weather and season, the scenery of absent
// flights, placeholder lines, and the ground-write error flag, as one table of cases.
#include "tests/writer_ground/ground_fixture.h"
#include "tests/support/step_creation.h"

using testing_support::StepCreation;

namespace {

using namespace ground_test;

// The group file "cg.ini", line by line.
const char* const kGroupFile =
    "  0 AIRTARGET a GROUNDTARGET b\r\n"                                     // 1
    "  GROUNDTARGET c\r\n"                                                   // 2
    "  1 0 0 0 750 d 1 1 0 0 1000\r\n"                                       // 3
    "  2 0 0 0 500 e\r\n"                                                    // 4
    "  1_Static vehicles.stationary.Campfire$CampfireAirfield 1 1 1 360.00 0.0\r\n"   // 5
    "  2_Static vehicles.lights.Searchlight$SL_ManualBlue 1 1 1 360.00 0.0\r\n"       // 6
    "  3_firebypass vehicles.stationary.Campfire$CampfireAirfield 1 1 1 360.00 0.0\r\n"  // 7
    "  4_Static vehicles.stationary.Smoke$Smoke13 1 1 1 360.00 0.0\r\n"      // 8
    "  1_bm_1 Armor.1-PzIVF2 2\r\n"                                          // 9
    "  1_rm_1 Armor.1-T34 1\r\n"                                             // 10
    "  VXNOTHING\r\n"                                                        // 11
    "   VXNOTHING  \r\n";                                                    // 12

const char* const kIndex =
    "\"ObjDestroyGroundA\",1,2,\"cg\"\r\n"
    "\"ObjDestroyAirA\",1,1,\"cg\"\r\n"
    "\"ObjDefendGroundA\",1,1,\"cg\"\r\n"
    "\"ObjLocationPrimaryBlue\",3,1,\"cg\"\r\n"
    "\"ObjLocationSecondaryRed\",3,1,\"cg\"\r\n"
    "\"ObjBridgeA\",4,1,\"cg\"\r\n"
    "\"Camp\",5,1,\"cg\"\r\n"
    "\"Search\",6,1,\"cg\"\r\n"
    "\"Bypass\",7,1,\"cg\"\r\n"
    "\"Smoke\",8,1,\"cg\"\r\n"
    "\"GenSceneryMoveRedDef\",9,2,\"cg\"\r\n"
    "\"Nothing\",11,2,\"cg\"\r\n"
    "\"Empty\",0,0,\"cg\"\r\n"
    "\"PastEnd\",12,3,\"cg\"\r\n"
    "\"MissingFile\",1,1,\"nofile\"\r\n"
    "\"OutsideTheMap\",1,1,\"..\\cg\"\r\n"
    "\"Camp\",1,1,\"cg\"\r\n";   // a later record of a name is never read

// Kuban's mission types by list index.
constexpr int kPatrol = 0, kAttackGround = 4, kDefendGround = 5, kFieldBattle = 8;
// Weather list indices, set on cmbWeather. kClear, kPoor and kThunder are the only weather values
// the rows use.
constexpr int kClear = 0, kPoor = 3, kThunder = 6;

// One row of the table. The loop feeds these fields to choose() and to the main window's boxes and
// the flight plan, then calls copy().
struct Case {
  // The label SCOPED_TRACE attaches to a failing row.
  const char* what;
  // The name looked up in kIndex. "Unlisted" is in no record.
  const char* group;
  // The text put in place of the group's placeholder; empty removes the placeholder.
  const char* objective;
  // List index into cmbMissionType, as in kPatrol and the other constants above.
  int missionType;
  int map;          // 1 Kuban, kSummerMap, kWinterMap
  // List index into cmbHour. The rows use it directly as the hour of day, for example 4, 12 or 23.
  int hour;
  int weather;
  // The chkAllGround value. With 1, the scenery rows keep both of their lines whatever the flight
  // plan holds.
  int allGround;
  const char* regiment2;   // flight plan row 2 (own flight 2) and row 10 (enemy flight 2)
  const char* regiment10;
  // The lines of the staged group.mis after the copy; empty when nothing was written.
  Lines expected;
  // The expected groundWriteError after the copy.
  bool flag;
};

const Case kCases[] = {
    {"placeholders of the first line only", "ObjDestroyGroundA", "6 0 1 25 500", kPatrol, 1, 12, kClear, 1, "", "",
     {"  0 AIRTARGET a 6 0 1 25 500 b", "  GROUNDTARGET c"}, false},
    {"air objective", "ObjDestroyAirA", "7 1", kPatrol, 1, 12, kClear, 1, "", "", {"  7 1 a GROUNDTARGET b"}, false},
    {"an empty objective removes the placeholder", "ObjDefendGroundA", "", kPatrol, 1, 12, kClear, 1, "", "",
     {"  0 AIRTARGET a  b"}, false},
    {"location kept in a battle without objective", "ObjLocationPrimaryBlue", "", kFieldBattle, 1, 12, kClear, 1, "",
     "", {"  1 0 0 0 750 d 1 1 0 0 1000"}, false},
    {"location filled in a battle", "ObjLocationPrimaryBlue", "6 0 1 25 500", kFieldBattle, 1, 12, kClear, 1, "", "",
     {"  6 0 1 25 500 d 1 1 0 0 1000"}, false},
    {"location removed in a defence", "ObjLocationPrimaryBlue", "", kDefendGround, 1, 12, kClear, 1, "", "",
     {"   d 1 1 0 0 1000"}, false},
    {"secondary location in a defence", "ObjLocationSecondaryRed", "6 1", kDefendGround, 1, 12, kClear, 1, "", "",
     {"  1 0 0 0 750 d 6 1"}, false},
    {"location kept in a patrol", "ObjLocationPrimaryBlue", "6 0 1 25 500", kPatrol, 1, 12, kClear, 1, "", "",
     {"  1 0 0 0 750 d 1 1 0 0 1000"}, false},
    {"bridge", "ObjBridgeA", "1 0 0 0 250", kPatrol, 1, 12, kClear, 1, "", "", {"  1 0 0 0 250 e"}, false},
    {"camp fire in summer at 4", "Camp", "", kPatrol, kSummerMap, 4, kClear, 1, "", "",
     {"  1_Static vehicles.stationary.Campfire$CampfireAirfield 1 1 1 360.00 0.0"}, false},
    {"camp fire in summer at 12", "Camp", "", kPatrol, kSummerMap, 12, kClear, 1, "", "", {}, false},
    {"camp fire at 12 in poor weather", "Camp", "", kPatrol, kSummerMap, 12, kPoor, 1, "", "",
     {"  1_Static vehicles.stationary.Campfire$CampfireAirfield 1 1 1 360.00 0.0"}, false},
    {"searchlight at 12 in a thunderstorm", "Search", "", kPatrol, kSummerMap, 12, kThunder, 1, "", "", {}, false},
    {"searchlight at 23 in summer", "Search", "", kPatrol, kSummerMap, 23, kClear, 1, "", "",
     {"  2_Static vehicles.lights.Searchlight$SL_ManualBlue 1 1 1 360.00 0.0"}, false},
    {"smoke 13 at 12 in poor weather", "Smoke", "", kPatrol, 1, 12, kPoor, 1, "", "",
     {"  4_Static vehicles.stationary.Smoke$Smoke13 1 1 1 360.00 0.0"}, false},
    {"a bypass fire by day", "Bypass", "", kPatrol, 1, 12, kClear, 1, "", "",
     {"  3_firebypass vehicles.stationary.Campfire$CampfireAirfield 1 1 1 360.00 0.0"}, false},
    {"camp fire in winter at 6", "Camp", "", kPatrol, kWinterMap, 6, kClear, 1, "", "",
     {"  1_Static vehicles.stationary.Campfire$CampfireAirfield 1 1 1 360.00 0.0"}, false},
    {"camp fire in summer at 6", "Camp", "", kPatrol, kSummerMap, 6, kClear, 1, "", "", {}, false},
    {"camp fire in winter at 17", "Camp", "", kPatrol, kWinterMap, 17, kClear, 1, "", "",
     {"  1_Static vehicles.stationary.Campfire$CampfireAirfield 1 1 1 360.00 0.0"}, false},
    {"camp fire in summer at 17", "Camp", "", kPatrol, kSummerMap, 17, kClear, 1, "", "", {}, false},
    {"camp fire on a map of no season at 2", "Camp", "", kPatrol, 1, 2, kClear, 1, "", "", {}, false},
    {"attack: the enemy's scenery of a missing flight", "GenSceneryMoveRedDef", "", kAttackGround, 1, 12, kClear, 0,
     "", "16GvIAP", {"  1_rm_1 Armor.1-T34 1"}, false},
    {"attack: the flight is there", "GenSceneryMoveRedDef", "", kAttackGround, 1, 12, kClear, 0, "16GvIAP", "",
     {"  1_bm_1 Armor.1-PzIVF2 2", "  1_rm_1 Armor.1-T34 1"}, false},
    {"all ground targets", "GenSceneryMoveRedDef", "", kAttackGround, 1, 12, kClear, 1, "", "",
     {"  1_bm_1 Armor.1-PzIVF2 2", "  1_rm_1 Armor.1-T34 1"}, false},
    {"defence: the own scenery of a missing enemy flight", "GenSceneryMoveRedDef", "", kDefendGround, 1, 12, kClear,
     0, "16GvIAP", "", {"  1_bm_1 Armor.1-PzIVF2 2"}, false},
    {"both teams: each side's scenery by the other's flight", "GenSceneryMoveRedDef", "", kFieldBattle, 1, 12, kClear,
     0, "", "III_JG52", {"  1_rm_1 Armor.1-T34 1"}, false},
    {"another mission kind keeps the scenery", "GenSceneryMoveRedDef", "", kPatrol, 1, 12, kClear, 0, "", "",
     {"  1_bm_1 Armor.1-PzIVF2 2", "  1_rm_1 Armor.1-T34 1"}, false},
    {"placeholder lines", "Nothing", "", kPatrol, 1, 12, kClear, 1, "", "", {}, false},
    {"an empty group", "Empty", "", kPatrol, 1, 12, kClear, 1, "", "", {}, false},
    {"a group the index does not list", "Unlisted", "", kPatrol, 1, 12, kClear, 1, "", "", {}, false},
    {"a group past the end of its file", "PastEnd", "", kPatrol, 1, 12, kClear, 1, "", "", {}, true},
    {"a missing group file", "MissingFile", "", kPatrol, 1, 12, kClear, 1, "", "", {}, true},
    {"a group file outside the map folder", "OutsideTheMap", "", kPatrol, 1, 12, kClear, 1, "", "", {}, true},
};

// Holds the state the rows share: the program's main window, the flight plan, and the error flag
// that copy() leaves behind for the test to check.
class Copier : public GroundTest {
protected:
  // The map entry and mission type, the player red.
  void choose(int map, int missionType) {
    // Case.map counts from 1, while cmbMap counts from 0. So kSummerMap (3) selects list entry 2,
    // which is "Kuban Summer" in the fixture's Map.ini.
    main->cmbMap.setListIndex(map - 1);
    // Every row runs with a red player, so the "red" and "blue" group names read from that side.
    main->optRed.setValue(true);
    main->cmbMissionType.setListIndex(missionType);
  }

  // Copies one group into a file of its own and gives its lines; groundWriteError tells whether
  // the copy failed.
  Lines copy(const std::string& group, const std::string& objective) {
    // Every copy writes to the same staged file, so each call replaces the lines of the previous
    // one.
    const std::string path = staging() + "group.mis";
    {
      // The inner block ends the output's life before stagedLines reads the file back.
      files::TextOutput out(path);
      // mwWriteGroundGroup returns true on success, so a false result sets the error flag. The
      // rows with a bad index record or file expect that flag even though they also get no lines.
      groundWriteError = !app::mwWriteGroundGroup(StepCreation(program), request(), plan, out, group, objective);
      out.close();
    }
    return stagedLines("group.mis");
  }
  // Starts false, and each call to copy() overwrites it, so it only ever reflects the latest copy.
  bool groundWriteError = false;
};

TEST_F(Copier, Cases) {
  // "map1\\cg.ini" is the file the index's "cg" names. The "nofile" and "..\\cg" records point
  // elsewhere, and those rows expect the error flag.
  writeData("map1\\cg.ini", kGroupFile);
  writeData("map1\\0_groundassign.ini", kIndex);
  // Each pass sets every input the rows vary: map, mission type, hour, weather, chkAllGround and
  // both regiment cells. So no row inherits these inputs from the row before it.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    choose(c.map, c.missionType);
    main->cmbHour.setListIndex(c.hour);
    main->cmbWeather.setListIndex(c.weather);
    main->chkAllGround.setValue(c.allGround);
    // Column app::kTrakReg of flight plan rows 2 and 10. An empty string stands for an absent
    // flight in the scenery rows.
    plan.SetCell(2, app::kTrakReg, c.regiment2);
    plan.SetCell(10, app::kTrakReg, c.regiment10);
    EXPECT_EQ(copy(c.group, c.objective), c.expected);
    EXPECT_EQ(groundWriteError, c.flag);
  }
}

// A damaged or missing index fails every group that needs it; a damaged record after the one
// asked for is never read.
TEST_F(Copier, IndexFailures) {
  writeData("map1\\cg.ini", kGroupFile);
  choose(1, kPatrol);
  // One index text and the error it should cause when copying "Bypass".
  struct IndexCase {
    const char* what;
    const char* index;   // null: no index file at all
    bool flag;
  } cases[] = {
      {"no index", nullptr, true},
      {"a short record before the group", "\"A\",1\r\n\"Bypass\",7,1,\"cg\"\r\n", true},
      {"a long record before the group", "\"A\",1,1,\"cg\",9\r\n\"Bypass\",7,1,\"cg\"\r\n", true},
      {"a first line that is no number", "\"Bypass\",x7,1,\"cg\"\r\n", true},
      {"a damaged record after the group", "\"Bypass\",7,1,\"cg\"\r\n\"B\",1\r\n", false},
      {"blank lines at the end", "\"Bypass\",7,1,\"cg\"\r\n\r\n\r\n", false},
  };
  // The index is removed first in each pass, so the null row finds no index file.
  // std::filesystem::remove returns false without throwing when the file is already gone.
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(testing_support::ProgramFixture::hostOf(data("map1\\0_groundassign.ini")));
    if (c.index) writeData("map1\\0_groundassign.ini", c.index);
    const Lines lines = copy("Bypass", "");
    EXPECT_EQ(groundWriteError, c.flag);
    // A failed copy writes no lines, and a successful one writes the single "Bypass" line.
    EXPECT_EQ(lines.empty(), c.flag);
  }
}

// The moving-group names come from the mission type's ground index, else the map's; with
// neither they are the bare prefixes.
TEST_F(Copier, GroundIndexName) {
  // Attack Enemy Ground Units is list index 4, so its ground index file is named
  // "5_groundindex.ini".
  choose(1, kAttackGround);   // mission type 5
  // For a red player, true gives the "_rm_" prefix and false gives "_bm_". The "1" here comes with
  // no mission-type index file written yet.
  EXPECT_EQ(app::GetGroundIndexName(StepCreation(program), request(), true), "_rm_1");
  EXPECT_EQ(app::GetGroundIndexName(StepCreation(program), request(), false), "_bm_1");
  // The number on the index file's first line becomes the suffix: "7" gives "_rm_7".
  writeData("map1\\5_groundindex.ini", "7\r\n");
  EXPECT_EQ(app::GetGroundIndexName(StepCreation(program), request(), true), "_rm_7");
  // For a blue player the two prefixes change places between true and false.
  main->optBlue.setValue(true);
  EXPECT_EQ(app::GetGroundIndexName(StepCreation(program), request(), true), "_bm_7");
  EXPECT_EQ(app::GetGroundIndexName(StepCreation(program), request(), false), "_rm_7");
  // An empty mission-type index and a removed map index leave the bare prefix with no number.
  writeData("map1\\5_groundindex.ini", "");
  std::filesystem::remove(testing_support::ProgramFixture::hostOf(data("map1\\0_groundindex.ini")));
  EXPECT_EQ(app::GetGroundIndexName(StepCreation(program), request(), true), "_bm_");
  // A line the filter cannot judge comes back as it is.
  EXPECT_EQ(app::FilterSceneryGroup(StepCreation(program), request(), plan, "GenSceneryStaticBlue", "  x_bm_ a"), "  x_bm_ a");
  // A line without any scenery group marker also comes back unchanged.
  EXPECT_EQ(app::FilterSceneryGroup(StepCreation(program), request(), plan, "GenSceneryStaticBlue", "nothing"), "nothing");
}

} // namespace
