// The ground section writer: which groups it asks for and in which order, by the boxes, the
// side and the bases of the flight plan; which map files it copies whole; and how a failing
// group is reported. The groups are asked of a group index that lists every name the writer
// may ask for, each group one line holding its own name as a section of its own (whose lines the
// game reads any way), so the staged files show the order and stay whole missions.
#include "tests/writer_ground/ground_fixture.h"
#include "tests/support/step_creation.h"

using testing_support::StepCreation;

namespace {

using namespace ground_test;

constexpr int kPatrol = 0, kAttackGround = 4, kDogfightOnly = 10;

// Every group name the writer may ask for on a map of bases 0-12.
std::set<std::string> candidateNames() {
  std::set<std::string> names;
  const char* sides[] = {"Red", "Blue"};
  for (const char* own : sides) {
    for (const char* part : {"Def", "Way"}) names.insert(std::string("GenSceneryMove") + own + part);
    names.insert(std::string("GenSceneryStatic") + own);
    names.insert(std::string("MiscCameras") + own);
    for (const char* g : sides) {
      for (const char* kind : {"RandomMove", "Move", "MoveAA"})
        for (const char* part : {"Def", "Way"}) names.insert(std::string(g) + kind + own + part);
      for (const char* kind : {"RandomStatic", "Static", "AA"}) names.insert(std::string(g) + kind + own);
    }
  }
  for (const char* g : sides)
    for (int b = 0; b <= 12; ++b)
      for (const char* kind : {"BaseMoveAADef", "BaseMoveDef", "BaseMoveAAWay", "BaseMoveWay", "BaseAA", "BaseStatic",
                               "BaseCameras"})
        names.insert(std::string(g) + kind + std::to_string(b));
  return names;
}

class Sections : public GroundTest {
protected:
  // A group index of every candidate, each group the one line "[<name>]" of "ask.ini".
  void askingIndex() {
    std::string index, groups;
    int line = 0;
    for (const std::string& name : candidateNames()) {
      groups += "[" + name + "]\r\n";
      index += "\"" + name + "\"," + std::to_string(++line) + ",1,\"ask\"\r\n";
    }
    writeData("map1\\ask.ini", groups);
    writeData("map1\\0_groundassign.ini", index);
  }

  Lines asked(const char* file = app::kSingleMissionFile) {
    std::set<std::string> heads;
    for (const std::string& name : candidateNames()) heads.insert("[" + name + "]");
    Lines names = linesAmong(file, heads);
    for (std::string& name : names) name = name.substr(1, name.size() - 2);
    return names;
  }

  void create() {
    main->cmdMakeMission.Press();
    ASSERT_EQ(helpTexts.size(), 1u) << (fx.dialogs.shown().empty() ? "" : fx.dialogs.shown()[0].text);
  }
};

using M = app::frmMain;
using Box = ui::CheckBox app::frmMain::*;

struct AskCase {
  const char* what;
  int missionType;
  bool red;
  bool friendField;
  std::vector<Box> boxes;
  bool fourthFlight;   // the player's side's flight 4 too (it takes off at base 2 and lands at 1)
  Lines single;
  Lines dogfight;
};


TEST_F(Sections, GroupsAskedInOrder) {
  const Lines allBases = {
      "RedBaseStatic1",  "BlueBaseStatic1",  "RedBaseStatic2",  "BlueBaseStatic2",  "RedBaseStatic3",
      "BlueBaseStatic3", "RedBaseStatic4",   "BlueBaseStatic4", "RedBaseStatic5",   "BlueBaseStatic5",
      "RedBaseStatic6",  "BlueBaseStatic6",  "RedBaseStatic7",  "BlueBaseStatic7",  "RedBaseStatic8",
      "BlueBaseStatic8", "RedBaseStatic9",   "BlueBaseStatic9", "RedBaseStatic10",  "BlueBaseStatic10",
      "RedBaseStatic11", "BlueBaseStatic11", "RedBaseStatic12", "BlueBaseStatic12"};
  const std::vector<AskCase> cases = {
      {"ground targets on a type without extra objects", kPatrol, true, true, {&M::chkGroundTargets}, false,
       {"GenSceneryMoveRedDef", "GenSceneryMoveRedWay", "GenSceneryStaticRed"}, {"GenSceneryStaticRed"}},
      {"ground targets on a type with extra objects", kAttackGround, true, true, {&M::chkGroundTargets}, false,
       {"GenSceneryMoveRedDef", "RedRandomMoveRedDef", "BlueRandomMoveRedDef", "RedMoveRedDef", "BlueMoveRedDef",
        "GenSceneryMoveRedWay", "RedRandomMoveRedWay", "BlueRandomMoveRedWay", "RedMoveRedWay", "BlueMoveRedWay",
        "GenSceneryStaticRed", "RedRandomStaticRed", "BlueRandomStaticRed", "RedStaticRed", "BlueStaticRed"},
       {"GenSceneryStaticRed", "RedRandomStaticRed", "BlueRandomStaticRed", "RedStaticRed", "BlueStaticRed"}},
      {"a blue player's extra vehicles and statics", kPatrol, false, true, {&M::chkExtraVehicles, &M::chkExtra}, false,
       {"BlueRandomMoveBlueDef", "RedRandomMoveBlueDef", "BlueMoveBlueDef", "RedMoveBlueDef", "BlueRandomMoveBlueWay",
        "RedRandomMoveBlueWay", "BlueMoveBlueWay", "RedMoveBlueWay", "BlueRandomStaticBlue", "RedRandomStaticBlue",
        "BlueStaticBlue", "RedStaticBlue"},
       {"BlueRandomStaticBlue", "RedRandomStaticBlue", "BlueStaticBlue", "RedStaticBlue"}},
      {"moving and static anti-aircraft with the landing bases", kPatrol, true, true, {&M::chkMobilAAA, &M::chkAAA},
       false,
       {"RedMoveAARedDef", "BlueMoveAARedDef", "RedMoveAARedWay", "BlueMoveAARedWay", "RedAARed", "BlueAARed",
        "RedBaseAA1", "BlueBaseAA5"},
       {"RedAARed", "BlueAARed", "RedBaseAA1", "BlueBaseAA5"}},
      {"base vehicles without take-off boxes", kPatrol, true, false, {&M::chkBaseVehicles}, false,
       {"RedBaseMoveAADef1", "RedBaseMoveDef1", "BlueBaseMoveAADef5", "BlueBaseMoveDef5", "RedBaseMoveAAWay1",
        "RedBaseMoveWay1", "BlueBaseMoveAAWay5", "BlueBaseMoveWay5"},
       {}},
      {"a take-off base with its box ticked", kPatrol, true, true, {&M::chkBases}, true,
       {"RedBaseStatic1", "RedBaseStatic2", "BlueBaseStatic5"}, {"RedBaseStatic1", "RedBaseStatic2", "BlueBaseStatic5"}},
      {"a take-off base with its box unticked", kPatrol, true, false, {&M::chkBases}, true,
       {"RedBaseStatic1", "BlueBaseStatic5"}, {"RedBaseStatic1", "BlueBaseStatic5"}},
      {"populate all bases", kPatrol, true, false, {&M::chkBases, &M::chkAll}, false, allBases, allBases},
      {"cameras with the base statics", kPatrol, true, true, {&M::chkCameras, &M::chkBases}, false,
       {"RedBaseStatic1", "BlueBaseStatic5", "MiscCamerasRed", "RedBaseCameras1", "BlueBaseCameras5"},
       {"RedBaseStatic1", "BlueBaseStatic5", "MiscCamerasRed", "RedBaseCameras1", "BlueBaseCameras5"}},
      {"no groups for the dogfight-only type", kDogfightOnly, true, true,
       {&M::chkGroundTargets, &M::chkExtra, &M::chkAAA, &M::chkBases, &M::chkCameras, &M::chkBaseVehicles}, false,
       {"GenSceneryMoveRedDef", "RedBaseMoveAADef1", "RedBaseMoveDef1", "BlueBaseMoveAADef5", "BlueBaseMoveDef5",
        "GenSceneryMoveRedWay", "RedBaseMoveAAWay1", "RedBaseMoveWay1", "BlueBaseMoveAAWay5", "BlueBaseMoveWay5"},
       {}},
  };
  askingIndex();
  for (const AskCase& c : cases) {
    SCOPED_TRACE(c.what);
    helpTexts.clear();
    settings(1, c.missionType, c.red, 1, 0, c.friendField, false);
    std::array<Flight, 8> rows = twoFlights();
    if (c.fourthFlight) rows[3] = {"2", "Average", "(F) Yak-1 (1941)", "Default", "[Ru] 16th Guards IAP VVS", "1", "2",
                                   "100", "0", "1", "0", "0", "0"};
    flights(rows);
    untickGround();
    for (auto box : c.boxes) (main->*box).setValue(1);
    create();
    EXPECT_EQ(asked(), c.single);
    EXPECT_EQ(asked(app::kCoopMissionFile), c.single);
    EXPECT_EQ(asked(app::kDogfightMissionFile), c.dogfight);
  }
}

// The files copied whole: the mission type's own before the map-wide one, the dense files'
// placeholder lines left out, the others' kept.
TEST_F(Sections, FilesCopiedWhole) {
  writeData("map1\\0_denseRed.ini", "  D0\r\nVXNOTHING\r\n");
  writeData("map1\\0_denseAARed.ini", "  DA0\r\n");
  writeData("map1\\0_denseMoveRed.ini", "  DM0\r\nVXNOTHING\r\n");
  writeData("map1\\1_denseMoveRed.ini", "  DM1\r\n");
  writeData("map1\\0_extraRed.ini", "[Buildings]\r\n  E0\r\nVXNOTHING\r\n");
  writeData("map1\\11_extra.ini", "[Buildings]\r\n  E11\r\n");
  writeData("map1\\0_frontRed.ini", "[FrontMarker]\r\n  F0\r\n");
  writeData("map1\\11_dfarena.ini", "  ARENA\r\n");
  const std::set<std::string> marks = {"D0", "DA0", "DM0", "DM1", "E0", "E11", "F0", "ARENA", "VXNOTHING"};
  struct Case {
    const char* what;
    int missionType;
    std::vector<Box> boxes;
    Lines single;
    Lines dogfight;
  } cases[] = {
      {"dense without static anti-aircraft", kPatrol, {&M::chkDense}, {"D0"}, {"D0"}},
      {"dense with static anti-aircraft", kPatrol, {&M::chkDense, &M::chkAAA}, {"D0", "DA0"}, {"D0", "DA0"}},
      {"static anti-aircraft alone", kPatrol, {&M::chkAAA}, {}, {}},
      {"the mission type's own dense moving file", kPatrol, {&M::chkDenseMove}, {"DM1"}, {}},
      {"the map-wide dense moving file", kAttackGround, {&M::chkDenseMove}, {"DM0"}, {}},
      {"scenery and front markers", kPatrol, {&M::chkScene, &M::chkFront}, {"E0", "VXNOTHING", "F0"},
       {"E0", "VXNOTHING", "F0"}},
      {"the dogfight-only type's own scenery and arena", kDogfightOnly, {&M::chkScene, &M::chkAAA, &M::chkDense},
       {"ARENA", "E11"}, {"ARENA", "E11"}},
  };
  // The writer itself, on files of its own: a map's lines are copied as they stand, whether or
  // not the game would read them.
  settings(1, kPatrol, true, 1, 0, true, false);
  flights(twoFlights());
  create();
  plan = planned();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    main->cmbMissionType.setListIndex(c.missionType);
    untickGround();
    for (auto box : c.boxes) (main->*box).setValue(1);
    app::GroundCreation creation;
    for (const char* name : {"ground.mis", "groundDF.mis"}) {
      files::TextOutput out(staging() + name);
      app::mwWriteGroundObjects(StepCreation(program), request(), plan, out, name == std::string("ground.mis"), creation);
      out.close();
    }
    EXPECT_EQ(linesAmong("ground.mis", marks), c.single);
    EXPECT_EQ(linesAmong("groundDF.mis", marks), c.dogfight);
  }
}

// A group that cannot be copied leaves out only itself; the creation goes on and ends with
// one box for all of them, and the next creation starts clean.
TEST_F(Sections, GroupFailuresAreReportedOnce) {
  const std::string box =
      "Mission was NOT successfully created.  There were errors when writing some of the ground objects.";
  struct Case {
    const char* what;
    const char* removed;
  } cases[] = {
      {"a missing group file", "map1\\groundgroups.ini"},
      {"a missing group index", "map1\\0_groundassign.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    helpTexts.clear();
    fx.dialogs.clear();
    settings(1, kPatrol, true, 1, 0, true, false);
    flights(twoFlights());
    untickGround();
    tick({&main->chkGroundTargets, &main->chkAAA, &main->chkBases});
    std::filesystem::rename(testing_support::ProgramFixture::hostOf(data(c.removed)),
                            testing_support::ProgramFixture::hostOf(data("away.ini")));
    fx.dialogs.ok(box);
    main->cmdMakeMission.Press();
    EXPECT_TRUE(helpTexts.empty());
    EXPECT_EQ(groundErrorBoxes(), 1);
    // The rest of the ground part is there: the always file's objects and every header.
    EXPECT_EQ(sections(app::kDogfightMissionFile),
              (Lines{"[MAIN]", "[NStationary]", "[Rocket]", "[BornPlace]", "[BornPlace0]", "[BornPlace1]", "[BornPlace2]",
                     "[BornPlace3]"}));
    EXPECT_EQ(section("NStationary", app::kDogfightMissionFile).size(), 2u);

    std::filesystem::rename(testing_support::ProgramFixture::hostOf(data("away.ini")),
                            testing_support::ProgramFixture::hostOf(data(c.removed)));
    helpTexts.clear();
    main->cmdMakeMission.Press();
    EXPECT_EQ(helpTexts.size(), 1u);
    EXPECT_EQ(groundErrorBoxes(), 1);
  }
}

} // namespace
