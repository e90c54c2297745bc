// Waypoint sections: the line rules one by one (names, indexes, targets, offsets, heights) and
// whole routes written from templates of a test's own on the second map.
#include "app/common/flightgrid.h"
#include "app/common/mapfolder.h"
#include "app/editors/flight/frmFlight.h"
#include "app/writer/flights/waypoints.h"
#include "platform/error.h"
#include "tests/writer_mission/mission_fixture.h"
#include "tests/support/step_creation.h"

using testing_support::StepCreation;

namespace {

using namespace mission_test;
using app::CheckAirTarget;

// ---- CheckAirTarget on a flight plan table of the test's own

class AirTarget : public MissionTest {
protected:
  void SetUp() override {
    MissionTest::SetUp();
    const char* const names[] = {"r0100", "r0101", "r0102", "r0103", "r0110", "r0111", "r0112", "r0113",
                                 "g0100", "g0101", "g0102", "g0103", "g0110", "g0111", "g0112", "g0113"};
    for (int r = 1; r <= 16; ++r) plan.SetCell(r, app::kTrakOrinam, names[r - 1]);
    // Row 1's wing is row 2's default name: a name must not be renamed twice.
    wing(1, "r01", "0", "1");
    wing(2, "16GvIAP", "0", "0");
    wing(9, "III_JG5_2", "1", "2");
    longRoutes();
  }

  // The routes the lines' targets fly: thirty waypoints, whatever the slot key, so that no index
  // of these lines names a waypoint past a route's end.
  app::RouteContext routes;
  void longRoutes() {
    routes.missionType = 99;
    const std::string map = app::MapFolderName(program.gMapNo);
    writeData(map + "99_flightassign.ini", "\"\",1,30,1,30,\"airtargetway\"\r\n");
    std::string lines;
    for (int i = 0; i < 30; ++i) lines += "  NORMFLY 1000.00 2000.00 500.00 300.00\r\n";
    writeData(map + "airtargetway.ini", lines);
  }

  void wing(int row, const char* reg, const char* squadron, const char* flight) {
    plan.SetCell(row, app::kTrakReg, reg);
    plan.SetCell(row, app::kTrakSquadron, squadron);
    plan.SetCell(row, app::kTrakFlight, flight);
  }
};

TEST_F(AirTarget, Cases) {
  const std::string base = "  NORMFLY 1000.00 2000.00 500.0 300.0";
  const std::string attack = "  GATTACK 1000.00 2000.00 500.0 300.0";
  struct Case {
    std::string line;
    bool keepIndex;
    const char* air;      // the row's air attack: "0" patrol, "1" intercept
    const char* ground;   // its ground attack "0"-"4"
    bool friendField, enemyField;
    std::string result;
  };
  const std::vector<Case> cases = {
      {base, false, "1", "0", false, false, base},
      {base + "   ", false, "0", "0", false, false, base},
      {"  TAKEOFF 1000.00 2000.00 0 0", false, "0", "0", true, true, "  TAKEOFF 1000.00 2000.00 0 0"},
      // Default names become wing names; a target that takes off from its field counts its
      // take-off waypoint, as a number.
      {base + " g0100 1", false, "1", "0", false, false, base + " III_JG5_212 1"},
      {base + " g0100 1", false, "1", "0", true, false, base + " III_JG5_212 1"},
      {base + " g0100 1", false, "1", "0", false, true, base + " III_JG5_212 2"},
      {base + " g0100 9", false, "1", "0", false, true, base + " III_JG5_212 10"},
      {base + " g0100 19", false, "1", "0", false, true, base + " III_JG5_212 20"},
      {base + " g0100 1", true, "1", "0", false, true, base + " III_JG5_212 1"},
      // One pass: row 1's wing "r0101" is not taken for row 2's default name, and its index
      // is raised once.
      {base + " r0100 3", false, "1", "0", true, false, base + " r0101 4"},
      {base + " r0101 3", false, "1", "0", true, false, base + " 16GvIAP00 4"},
      // A flight without a wing leaves no target behind, nor its index.
      {base + " g0101 1", false, "1", "0", false, false, base},
      {base + " g0101 12", false, "1", "0", false, false, base},
      // A patrolling flight's waypoints lose their targets.
      {base + " g0100 1", false, "0", "0", false, false, base},
      {base + " 3_Chief 0", false, "0", "0", false, false, base},
      {"  NORMFLY 1000.00 2000.00 500.00 300.00", false, "0", "0", false, false,
       "  NORMFLY 1000.00 2000.00 500.00 300.0"},
      // Ground attacks: none makes it a plain waypoint, 1 and 3 drop the target, 2 and 4 keep it.
      {attack + " 3_Chief 0", false, "1", "0", false, false, base},
      {attack, false, "1", "0", false, false, base},
      {attack + " 3_Chief 0", false, "1", "1", false, false, attack},
      {attack + " 3_Chief 0", false, "1", "3", false, false, attack},
      {attack + " 3_Chief 0", false, "1", "2", false, false, attack + " 3_Chief 0"},
      {attack + " 3_Chief 0", false, "1", "4", false, false, attack + " 3_Chief 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + " air " + c.air + " ground " + c.ground);
    plan.SetCell(1, app::kTrakAirAttack, c.air);
    plan.SetCell(1, app::kTrakGrdAttack, c.ground);
    main->chkAirfield.setValue(c.friendField ? 1 : 0);
    main->chkEnemyField.setValue(c.enemyField ? 1 : 0);
    EXPECT_EQ(CheckAirTarget(StepCreation(program), request(), plan, c.line, c.keepIndex, 1, 0, 0, routes), c.result);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(AirTarget, FailuresAreReportedAndGiveTheLineAsFarAsItWasBuilt) {
  const char* const box = "There was an error during File reading. Error Code: Main->CheckAirTarget";
  struct Case {
    std::string line;
    const char* air;
    std::string result;
  };
  const Case cases[] = {
      // A target without a waypoint index whose index must be raised.
      {"  NORMFLY 1000.00 2000.00 500.0 300.0 g0100", "1", ""},
      {"  NORMFLY 1000.00 2000.00 500.0 300.0 g0100 x", "1", ""},
      // A target that cannot be cut back to a height or speed.
      {"  NORMFLY 1 2 3 4 g0100 1", "0", "  NORMFLY 1 2 3 4 III_JG5_212 2"},
  };
  main->chkEnemyField.setValue(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    fx.dialogs.clear();
    fx.dialogs.ok();
    plan.SetCell(1, app::kTrakAirAttack, c.air);
    EXPECT_EQ(CheckAirTarget(StepCreation(program), request(), plan, c.line, false, 1, 0, 0, routes), c.result);
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(fx.dialogs.last().text, box);
    EXPECT_EQ(fx.dialogs.last().title, "File Read Error");
  }
}

TEST_F(AirTarget, AClonesLineNamesTheCloneOfItsFirstPart) {
  std::ofstream(stagedPath("Seed1Clone.ini"), std::ios::binary) << "c1wing\r\nc2wing\r\n";
  plan.SetCell(5, app::kTrakAirAttack, "1");
  const std::string line = "  TAKEOFF 1000.00 2000.00 0 0 r0100 0";
  // Row 1's default name, and its wing, name clone 2; rows after the clone's row are not looked at.
  EXPECT_EQ(CheckAirTarget(StepCreation(program), request(), plan, line, true, 5, 2, 0, routes),
            "  TAKEOFF 1000.00 2000.00 0 0 c2wing 0");
  EXPECT_EQ(CheckAirTarget(StepCreation(program), request(), plan, "  NORMFLY 1.00 2.00 3.0 4.0 g0100 1", true, 5, 1, 0,
                           routes),
            "  NORMFLY 1.00 2.00 3.0 4.0 g0100 1");
  EXPECT_EQ(CheckAirTarget(StepCreation(program), request(), plan, line, true, 5, 0, 0, routes),
            "  TAKEOFF 1000.00 2000.00 0 0 r0101 0");
  EXPECT_TRUE(fx.dialogs.shown().empty());

  std::filesystem::remove(stagedPath("Seed1Clone.ini"));
  fx.dialogs.ok("Main->CheckAirTarget");
  EXPECT_EQ(CheckAirTarget(StepCreation(program), request(), plan, line, true, 5, 2, 0, routes), "");
}

// ---- The line helpers

TEST(OffsetWaypoint, MovesOnlyTheWholeMetres) {
  struct Case {
    const char* line;
    const char* dx;
    const char* dy;
    const char* moved;
  };
  const Case cases[] = {
      {"  NORMFLY 12000.50 30000.25 500.0 300.0", "150", "150", "  NORMFLY 12150.50 30150.25 500.0 300.0"},
      {"  NORMFLY 12000.50 30000.25 500.0 300.0 r0101 2", "-40", "-40", "  NORMFLY 11960.50 29960.25 500.0 300.0 r0101 2"},
      {"TAKEOFF 100.00 200.00 0 0", "-20", "0", "  TAKEOFF 80.00 200.00 0 0"},
      {"   LANDING 100.0 200.000 0 0  ", "300", "-250", "  LANDING 400.0 -50.000 0 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::OffsetWaypoint(c.line, c.dx, c.dy), c.moved) << c.line;

  for (const char* bad : {"  NORMFLY 100.00 200.00", "  NORMFLY 100 200.00 3", "  NORMFLY 1x.0 200.00 3",
                          "  NORMFLY 100.00 .5 3"})
    EXPECT_THROW(app::OffsetWaypoint(bad, "10", "10"), platform::RuntimeError) << bad;
}

TEST(DefaultHeightText, ByTemplateVersion) {
  struct Case {
    int version, flight;
    const char* height;
    long dz;
    const char* search;
    const char* replacement;
  };
  const Case cases[] = {
      {0, 1, "700", 0, "500.0 300.0", "700.0 350.0"},
      {0, 2, "750", 0, "550.0 300.0", "750.0 350.0"},
      {0, 3, "725", 0, "525.0 300.0", "725.0 350.0"},
      {0, 4, "775", 0, "575.0 300.0", "775.0 350.0"},
      {1, 1, "700", 0, "500.0 300.0", "700.0 350.0"},
      {1, 2, "750", 0, "500.0 300.0", "800.0 350.0"},
      {1, 3, "725", 0, "500.0 300.0", "750.0 350.0"},
      {1, 4, "775", 0, "500.0 300.0", "850.0 350.0"},
      {2, 2, "750", 0, "550.00 300.00", "750.0 350.0"},
      {2, 4, "775", 0, "575.00 300.00", "775.0 350.0"},
      {3, 1, "700", 0, "500.00 300.00", "700.0 350.0"},
      {3, 3, "725", 0, "500.00 300.00", "750.0 350.0"},
      // A clone's height step is added to the written height.
      {2, 2, "750", 30, "550.00 300.00", "780.0 350.0"},
      {3, 4, "775", 50, "500.00 300.00", "900.0 350.0"},
  };
  for (const Case& c : cases) {
    const app::HeightText text = app::DefaultHeightText(c.version, c.flight, c.height, "350", c.dz);
    EXPECT_EQ(text.search, c.search) << c.version << "/" << c.flight;
    EXPECT_EQ(text.replacement, c.replacement) << c.version << "/" << c.flight;
  }
  // Another version replaces nothing.
  EXPECT_EQ(app::DefaultHeightText(4, 1, "700", "350").search, "");
  EXPECT_EQ(app::DefaultHeightText(-1, 1, "700", "350").search, "");
}

TEST(GridRowOfPlanRow, AndFlightNumber) {
  const int grid[] = {1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 5, 6, 7, 8};
  const int flight[] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(app::GridRowOfPlanRow(r), grid[r - 1]) << r;
    EXPECT_EQ(app::FlightOfPlanRow(r), flight[r - 1]) << r;
  }
}

TEST_F(AirTarget, CarrierChiefs) {
  // Red flights use the chiefs 0-3, blue ones 4-7.
  main->optRed.setValue(true);
  for (int g = 1; g <= 8; ++g) EXPECT_EQ(app::CarrierTarget(request(), g), " " + std::to_string(g - 1) + "_vxmgfc 0");
  main->optBlue.setValue(true);
  const int blue[] = {4, 5, 6, 7, 0, 1, 2, 3};
  for (int g = 1; g <= 8; ++g) EXPECT_EQ(app::CarrierTarget(request(), g), " " + std::to_string(blue[g - 1]) + "_vxmgfc 0");
}

// ---- Whole routes from the test's own templates

class Routes : public MissionTest {
protected:
  Lines ground = {
      "  TAKEOFF 100.00 200.00 0 0",
      "  NORMFLY 300.00 400.00 500.00 300.00 &0",
      "  NORMFLY 500.00 600.00 500.00 300.00 g0100 1",
      "  LANDING 100.00 200.00 0 0",
  };
  Lines air = {
      "  NORMFLY 700.00 800.00 500.00 300.00",
      "  NORMFLY 900.00 950.00 500.00 300.00 g0100 2",
      "  LANDING 100.00 200.00 0 0",
  };
  int version = 3;

  // The player red (or blue) on the second map's first mission type, the player's flight 1 a
  // P-40, the other side's flight 1 an A6M2; every other flight without planes.
  void setUp(bool red, bool friendField, bool enemyField) {
    settings(2, 0, red, 1, 0, friendField, enemyField);
    const std::string own = red ? "[US] USA (No Unit)" : "[Ja] Japan (No Unit)";
    const std::string other = red ? "[Ja] Japan (No Unit)" : "[US] USA (No Unit)";
    std::array<Flight, 8> rows;
    for (int r = 0; r < 8; ++r) rows[r] = none("(F) P-40 E (1941)", r < 4 ? own : other, std::to_string(r % 4 + 1));
    rows[0] = {"2", "Average", "(F) P-40 E (1941)", "Default", own, "1", "1", "100", "0", "1", "2", "0", "0"};
    rows[4] = {"2", "Average", "(F) A6M2 (1940)", "Default", other, "1", "1", "100", "0", "1", "2", "0", "0"};
    flights(rows);
  }

  void setRow(int row, std::initializer_list<std::pair<int, const char*>> cells) {
    for (auto [col, text] : cells) main->flxVXMB.setTextMatrix(row, col, text);
  }

  // Every slot key of the flight-assign file names the same two blocks of one template.
  void writeTemplates() {
    std::string records;
    for (const char* side : {"Red", "Blue"})
      for (const char* kind : {"", "Sea", "TugBase", "GliderBase"})
        for (const char* player : {"Red", "Blue"})
          for (int f = 1; f <= 4; ++f)
            records += std::string("\"") + side + kind + player + std::to_string(f) + "\",1," +
                       std::to_string(ground.size()) + "," + std::to_string(ground.size() + 1) + "," +
                       std::to_string(air.size()) + ",\"way1\"\r\n";
    writeData("map2\\1_flightassign.ini", records);
    std::string lines;
    for (const Lines* block : {&ground, &air})
      for (const std::string& line : *block) lines += line + "\r\n";
    writeData("map2\\way1.ini", lines);
    writeData("map2\\1_wayver.ini", std::to_string(version) + "\r\n");
  }

  void create() {
    writeTemplates();
    helpTexts.clear();
    main->cmdMakeMission.Press();
    ASSERT_EQ(helpTexts.size(), 1u) << "no success";
  }
};

TEST_F(Routes, TakeOffFromTheField) {
  struct Case {
    const char* name;
    bool friendField;
    const char* start;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"ground block", true, "0",
       {"  TAKEOFF 100.00 200.00 0 0", "  NORMFLY 300.00 400.00 500.0 300.0",
        "  NORMFLY 500.00 600.00 500.0 300.0 ja0100 1", "  LANDING 100.00 200.00 0 0"}},
      {"air block without the take-off box", false, "0",
       {"  NORMFLY 700.00 800.00 500.0 300.0", "  NORMFLY 900.00 950.00 500.0 300.0 ja0100 2",
        "  LANDING 100.00 200.00 0 0"}},
      {"air start at the combat zone despite the box", true, "7",
       {"  NORMFLY 700.00 800.00 500.0 300.0", "  NORMFLY 900.00 950.00 500.0 300.0 ja0100 2",
        "  LANDING 100.00 200.00 0 0"}},
      {"fly-over start", true, "4",
       {"  NORMFLY 100.00 200.00 200.0 300.0", "  NORMFLY 300.00 400.00 500.0 300.0",
        "  NORMFLY 500.00 600.00 500.0 300.0 ja0100 1", "  LANDING 100.00 200.00 0 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUp(true, c.friendField, false);
    setRow(1, {{13, c.start}});
    create();
    EXPECT_EQ(section("usa0100_Way"), c.expected);
    EXPECT_EQ(table().TextMatrix(1, app::kTrakW), c.expected.size() == 4 ? "4" : "3");
  }
}

// An escort names a waypoint its wing's route has: one counted past the take-off line only where
// that route begins with it, and past a route that ends at its kamikaze attack the attack itself.
TEST_F(Routes, AnEscortNamesAWaypointOfItsWingsRoute) {
  ground = {"  TAKEOFF 100.00 200.00 0 0", "  NORMFLY 300.00 400.00 500.00 300.00",
            "  GATTACK 500.00 600.00 500.00 300.00 901_Chief 0", "  NORMFLY 700.00 800.00 500.00 300.00 g0100 2",
            "  LANDING 100.00 200.00 0 0"};
  air = {"  NORMFLY 700.00 800.00 500.00 300.00", "  GATTACK 900.00 950.00 500.00 300.00 901_Chief 0",
         "  NORMFLY 500.00 600.00 500.00 300.00 g0100 2", "  LANDING 100.00 200.00 0 0"};
  struct Case {
    const char* name;
    bool friendField;
    const char* start;          // the escorted flight's start mode
    const char* groundAttack;   // and its ground attack
    const char* escort;         // the escort's waypoint that names it
  };
  const Case cases[] = {
      {"from the field", true, "0", "2", "  NORMFLY 700.00 800.00 500.0 300.0 ja0100 3"},
      {"in the air despite the box", false, "7", "2", "  NORMFLY 500.00 600.00 500.0 300.0 ja0100 2"},
      {"from the field, kamikaze", true, "0", "4", "  NORMFLY 700.00 800.00 500.0 300.0 ja0100 2"},
      {"in the air, kamikaze", false, "8", "3", "  NORMFLY 500.00 600.00 500.0 300.0 ja0100 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The other side takes off from its field; the escort's side as the case says.
    setUp(true, c.friendField, true);
    setRow(1, {{11, "0"}});
    setRow(5, {{11, c.groundAttack}, {13, c.start}});
    create();
    const Lines escort = section("usa0100_Way");
    ASSERT_GE(escort.size(), 3u);
    EXPECT_EQ(escort[c.friendField ? 3 : 2], c.escort);
    expectMissionCrossReferences(staged(app::kSingleMissionFile));
  }
}

// Placeholders are no waypoints: an escort that names a waypoint past its wing's route names the
// route's last as it is written, from the field or in the air, with or without a kamikaze attack
// that ends it; the waypoint count column keeps the block's lines, placeholders and all.
TEST_F(Routes, AnEscortCountsTheWaypointsItsWingsRouteWrites) {
  ground = {"  TAKEOFF 100.00 200.00 0 0",
            "VXNOTHING",
            "  NORMFLY 300.00 400.00 500.00 300.00",
            "  GATTACK 500.00 600.00 500.00 300.00 901_Chief 0",
            "VXNOTHING",
            "  NORMFLY 700.00 800.00 500.00 300.00 g0100 9",
            "  LANDING 100.00 200.00 0 0"};
  air = {"  NORMFLY 700.00 800.00 500.00 300.00", "VXNOTHING",
         "  GATTACK 900.00 950.00 500.00 300.00 901_Chief 0", "  NORMFLY 500.00 600.00 500.00 300.00 g0100 9",
         "VXNOTHING", "  LANDING 100.00 200.00 0 0"};
  struct Case {
    const char* name;
    const char* start;          // the escorted flight's start mode, its side taking off from its field
    const char* groundAttack;   // and its ground attack
    std::size_t waypoints;      // its route as written
    const char* blockLines;
  };
  const Case cases[] = {
      {"from the field", "0", "2", 5, "7"},
      {"in the air despite the box", "7", "2", 4, "6"},
      {"from the field, kamikaze", "0", "4", 3, "7"},
      {"in the air, kamikaze", "8", "3", 2, "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The escort starts in the air.
    setUp(true, false, true);
    setRow(1, {{11, "0"}});
    setRow(5, {{11, c.groundAttack}, {13, c.start}});
    create();
    EXPECT_EQ(section("ja0100_Way").size(), c.waypoints);
    const Lines escort = section("usa0100_Way");
    ASSERT_EQ(escort.size(), 4u);
    EXPECT_EQ(escort[2], "  NORMFLY 500.00 600.00 500.0 300.0 ja0100 " + std::to_string(c.waypoints - 1));
    EXPECT_EQ(table().TextMatrix(9, app::kTrakW), c.blockLines);
    expectMissionCrossReferences(staged(app::kSingleMissionFile));
  }
}

TEST_F(Routes, FlyOverHeightsOfTheFlightsAndTheAcesWingmen) {
  setUp(true, true, false);
  // Flight 3 of the side, and an ace in flight 1 whose wingmen fly 10 m higher and aside.
  setRow(3, {{1, "2"}, {13, "3"}});
  setRow(1, {{1, "3"}, {3, "(F) F6F-5 Hellcat (Ace) (1944)"}, {5, "[UN] US Navy (No Unit)"}, {13, "6"}});
  main->flx2.setTextMatrix(3, app::kCloneRunwayHeight, "400");
  program.form<app::frmFlight>().cmbMuxFltSep.setText("100");
  create();
  // 400 m and two flight separations; flight 3's template text is the first flight's, so
  // version 3 adds the flight's step of 25 m once more to its planned 525 m.
  const Lines third = section("usa0102_Way");
  ASSERT_EQ(third.size(), 4u);
  EXPECT_EQ(third[0], "  NORMFLY 100.00 200.00 600.0 300.0");
  EXPECT_EQ(third[1], "  NORMFLY 300.00 400.00 550.0 300.0");
  EXPECT_EQ(section("UN_NN00_Way"),
            (Lines{"  NORMFLY 100.00 200.00 200.0 300.0", "  NORMFLY 300.00 400.00 500.0 300.0",
                   "  NORMFLY 500.00 600.00 500.0 300.0 ja0100 1", "  LANDING 100.00 200.00 0 0"}));
  EXPECT_EQ(section("UN_NN01_Way"),
            (Lines{"  NORMFLY 80.00 180.00 210.0 300.0", "  NORMFLY 260.00 360.00 510.0 300.0",
                   "  NORMFLY 460.00 560.00 510.0 300.0 ja0100 1", "  LANDING 60.00 160.00 0 0"}));
}

TEST_F(Routes, CarriersAndTemplateTargets) {
  ground[0] = "  TAKEOFF 100.00 200.00 0 0 g0100 0";
  ground[3] = "  LANDING 100.00 200.00 0 0 g0101 5";
  struct Case {
    const char* start;
    bool red;
    const char* takeOff;   // the take-off line's target
    const char* landing;
  };
  const Case cases[] = {
      // The other side's flight 2 has no wing: its landing target goes.
      {"0", true, " ja0100 0", ""},
      {"10", true, " 2_vxmgfc 0", " 2_vxmgfc 0"},
      {"10", false, " 6_vxmgfc 0", " 6_vxmgfc 0"},
      {"14", true, " ja0100 0", " 2_vxmgfc 0"},
      {"16", true, " 2_vxmgfc 0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("start ") + c.start + (c.red ? " red" : " blue"));
    setUp(c.red, true, false);
    setRow(3, {{1, "1"}, {13, c.start}});
    create();
    const Lines route = section((c.red ? "usa0102" : "ja0102") + std::string("_Way"));
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route[0], std::string("  TAKEOFF 100.00 200.00 0 0") + c.takeOff);
    EXPECT_EQ(route[3], std::string("  LANDING 100.00 200.00 0 0") + c.landing);
  }
}

TEST_F(Routes, AGliderTakesOffBehindItsTug) {
  // The glider's template names its tug by its default name; the tug's wing goes in its place.
  ground[0] = "  TAKEOFF 100.00 200.00 0 0 r0100 0";
  setUp(true, true, false);
  // The tug has no cockpit for the player, who watches.
  main->cmbPlayFlight.setListIndex(0);
  setRow(1, {{1, "1"}, {3, "Li-2 towing G-11 (Special) (1942)"}});
  create();
  const Lines glider = section("usa0101_Way");
  ASSERT_FALSE(glider.empty());
  EXPECT_EQ(glider[0], "  TAKEOFF 100.00 200.00 0 0 usa0100 0");
}

TEST_F(Routes, KamikazeRadioSilenceAndPlaceholders) {
  ground = {"  TAKEOFF 100.00 200.00 0 0",       "VXNOTHING",
            "  NORMFLY 300.00 400.00 500.00 300.00", "  GATTACK 500.00 600.00 500.00 300.00 901_Chief 0",
            "  NORMFLY 700.00 800.00 500.00 300.00", "VXNOTHING"};
  struct Case {
    const char* groundAttack;
    const char* silence;
    Lines expected;
    const char* playerLine;   // the last template line of the player's flight that is no placeholder
  };
  const std::vector<Case> cases = {
      {"2", "0",
       {"  TAKEOFF 100.00 200.00 0 0", "  NORMFLY 300.00 400.00 500.0 300.0",
        "  GATTACK 500.00 600.00 500.0 300.0 901_Chief 0", "  NORMFLY 700.00 800.00 500.0 300.0"},
       "  NORMFLY 700.00 800.00 500.00 300.00"},
      {"4", "1",
       {"  TAKEOFF 100.00 200.00 0 0 &1", "  NORMFLY 300.00 400.00 500.0 300.0 &1",
        "  GATTACK 500.00 600.00 500.0 300.0 901_Chief 0 &1"},
       "  NORMFLY 700.00 800.00 500.00 300.00"},
      {"3", "0",
       {"  TAKEOFF 100.00 200.00 0 0", "  NORMFLY 300.00 400.00 500.0 300.0", "  GATTACK 500.00 600.00 500.0 300.0"},
       "  NORMFLY 700.00 800.00 500.00 300.00"},
      {"0", "1",
       {"  TAKEOFF 100.00 200.00 0 0 &1", "  NORMFLY 300.00 400.00 500.0 300.0 &1",
        "  NORMFLY 500.00 600.00 500.0 300.0 &1", "  NORMFLY 700.00 800.00 500.0 300.0 &1"},
       "  NORMFLY 700.00 800.00 500.00 300.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("ground attack ") + c.groundAttack);
    setUp(true, true, false);
    setRow(1, {{11, c.groundAttack}});
    main->flx3.setTextMatrix(1, app::kAdvSilence, c.silence);
    main->mPlayerWayLine.clear();
    create();
    EXPECT_EQ(section("usa0100_Way"), c.expected);
    EXPECT_EQ(main->mPlayerWayLine, c.playerLine);
    EXPECT_EQ(table().TextMatrix(1, app::kTrakW), "6");
  }
}

// A waypoint that aims at something the mission does not hold (a template's ground attack on a
// unit that no ground file brings): the creation is refused with one box that names it, and
// nothing is staged or delivered.
TEST_F(Routes, ATargetTheMissionDoesNotHoldIsRefused) {
  ground[2] = "  GATTACK 500.00 600.00 500.00 300.00 1_Chief 0";
  setUp(true, true, false);
  setRow(1, {{11, "2"}});
  writeTemplates();
  const std::string box = "The mission was NOT created.\r\n\r\nThe mission file '0_VXMGSingleMission.mis' names what it "
                          "does not hold (line ";
  fx.dialogs.ok(box);
  helpTexts.clear();
  main->cmdMakeMission.Press();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  const auto& shown = fx.dialogs.last();
  EXPECT_EQ(shown.title, "VXMG Error");
  EXPECT_EQ(shown.icon, ui::Icon::Critical);
  EXPECT_NE(shown.text.find(": the waypoint of [usa0100_Way] names \"1_Chief\", which is no wing or object of the "
                            "file)."),
            std::string::npos)
      << shown.text;
  EXPECT_TRUE(helpTexts.empty());
  for (const char* name : {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile}) {
    EXPECT_EQ(staged(name), "") << name;
    EXPECT_FALSE(std::filesystem::exists(stagedPath(std::string(name) + ".new"))) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(fx.gameDir / "Missions"));
}

TEST_F(Routes, AMasterLeadsItsRemote) {
  for (bool onTheField : {true, false}) {
    SCOPED_TRACE(onTheField ? "ground block" : "air block");
    setUp(true, onTheField, false);
    setRow(1, {{1, "1"}, {3, "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)"}});
    create();
    const Lines master = section("usa0100_Way");
    ASSERT_GE(master.size(), 2u);
    // The first waypoint in the air names the remote's wing; the others don't.
    EXPECT_EQ(master[onTheField ? 1 : 0],
              onTheField ? "  NORMFLY 300.00 400.00 500.0 300.0 usa0101 0" : "  NORMFLY 700.00 800.00 500.0 300.0 usa0101 0");
    EXPECT_EQ(master[onTheField ? 2 : 1].find("usa0101"), std::string::npos);
    const Lines remote = section("usa0101_Way");
    ASSERT_GE(remote.size(), 2u);
    EXPECT_EQ(remote[onTheField ? 1 : 0].find("usa0101"), std::string::npos);
  }
}

TEST_F(Routes, TwoFlightsOfOneNameGetNamesOfTheirOwn) {
  air = {"  NORMFLY 700.00 800.00 500.00 300.00 r0101 1", "  LANDING 100.00 200.00 0 0"};
  setUp(true, false, false);
  // Flight 2 of the same unit, squadron and flight as flight 1.
  setRow(2, {{1, "1"}, {7, "1"}});
  create();
  EXPECT_EQ(section("Wing"), (Lines{"  usa0100", "  usa0101", "  ja0100"}));
  EXPECT_EQ(staged(app::kSeedsUsedFile), "usa0100\r\nusa0101\r\nja0100\r\n");
  EXPECT_EQ(section("usa0100_Way")[0], "  NORMFLY 700.00 800.00 500.0 300.0 usa0101 1");
  EXPECT_EQ(section("usa0101").front(), "  Planes 1");
}

TEST_F(Routes, HeightsAndSpeedByTemplateVersion) {
  struct Case {
    int version;
    const char* templateText;   // flight 2's height and speed in the template
    const char* written;
  };
  const Case cases[] = {
      {0, "550.0 300.0", "550.0 275.0"},
      {1, "500.0 300.0", "600.0 275.0"},
      {2, "550.00 300.00", "550.0 275.0"},
      {3, "500.00 300.00", "600.0 275.0"},
      {9, "500.0 300.0", "500.0 300.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    setUp(true, false, false);
    main->cmbSpeed.setText("275");
    setRow(2, {{1, "1"}});
    version = c.version;
    air = {std::string("  NORMFLY 700.00 800.00 ") + c.templateText, "  LANDING 100.00 200.00 0 0"};
    create();
    EXPECT_EQ(section("usa0101_Way"),
              (Lines{std::string("  NORMFLY 700.00 800.00 ") + c.written, "  LANDING 100.00 200.00 0 0"}));
  }
}

} // namespace
