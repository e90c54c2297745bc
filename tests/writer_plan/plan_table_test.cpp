// The whole flight plan table built from the shipped data folder, compared cell by cell, and
// the builds that must stop with a box instead of writing a mission.
#include "tests/writer_plan/plan_fixture.h"
#include "tests/support/step_creation.h"

namespace {

using namespace plan_tests;
using testing_support::BuildPlan;

// Player red on the first map, first mission type: a plain flight, an ace flight, a tug
// towing a glider with start delays, a plain flight whose carrier start falls back to the
// runway; the other (blue) side a glider of its own, a master with its remote, a seaplane
// and a flight without planes.
const std::array<Flight, 8> kRedOnKuban = {{
    {"2", "Veteran", "(F) Yak-1 (1941)", "Empty (No Ammo)", "[Ru] 16th Guards IAP VVS", "1", "1", "100", "0", "1",
     "0", "0", "0"},
    {"4", "Average", "(F) La-5FN (Ace) (1943)", "Default", "[Ru] 9th Guards IAP VVS", "2", "1", "75", "0", "0", "0",
     "0", "0"},
    {"2", "Rookie", "Li-2 towing G-11 (Special) (1942)", "Default", "[Ru] 88th Guards IAP VVS", "1", "1", "100", "10",
     "0", "1", "0", "0"},
    {"3", "Ace", "(F) P-39Q-1 Airacobra (1943)", "Default", "[Ru] 7th Guards IAP VVS", "4", "1", "50", "0", "0", "2",
     "3", "13"},
    {"1", "Average", "Me-321 Gigant (Glider) (1941)", "Default", "[De] III. JG 52", "1", "1", "100", "0", "0", "0", "0",
     "0"},
    {"2", "Veteran", "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "Default", "[De] II. JG 52", "1", "1", "100",
     "0", "1", "2", "0", "0"},
    {"2", "Rookie", "Ar-196 A-3 (Seaplane) (1940)", "Default", "[De] I. JG 51", "1", "1", "100", "5", "0", "0", "0",
     "0"},
    {"0", "Average", "(F) Bf-109 G-2 (1942)", "Default", "[De] I. StG 2", "1", "1", "100", "0", "0", "0", "0", "0"},
}};

const std::vector<std::string> kRedOnKubanTable = {
    "0|90|1|2|2|YAK_1|none|16GvIAP|0|0|1|1|||4|0|100|RedRed1|500|r0100||1||1|0|0|0",
    "|30|1|1|3|LA_5FN|default|9GvIAP|1|0|1|1|Ace|Ace|1|0|75|RedRed2|550|r0101||||0|0|0|0",
    "|150|1|2|0|LI_2|default|88GvIAP|0|0|3|3|Tug|Tug|1|10|100|RedTugBaseRed3|525|r0102||3||0|1|0|0",
    "|120|1|3|3|P_39Q1|default|7GvIAP|3|0|2|1|||4|0|50|RedRed4|575|r0103|2|||0|2|3|2",
    emptyRow("r0110"),
    "|40|1|3|1|LA_5FN|default|9GvIAP|1|1|1|1|AS|Wingmen|3|0|75|RedRed2|560|r0111||||0|0|0|0",
    "|190|1|1|0|G_11|default|88GvIAP|0|1|3|3|TS|Glider|1|15|100|RedGliderBaseRed3|525|r0112||||||0|0",
    emptyRow("r0113"),
    "|210|2|1|1|ME_321|default|III_JG5_2|0|0|5|5|Gld||4|0|100|BlueRed1|500|g0100||5||0|0|0|0",
    "|100|2|2|2|FW_190A8MSTL|default|II_JG5_2|0|0|5|5|Master|Master|1|0|100|BlueRed2|550|g0101||||1|2|0|0",
    "|110|2|2|0|AR_196A3|default|I_JG5_1|0|0|10|10|Sea||4|5|100|BlueSeaRed3|525|g0102||10||0|0|0|0",
    emptyRow("g0103"),
    emptyRow("g0110"),
    "|100|2|1|2|JU_88MSTL|default|II_JG5_2|0|1|5|5|Slave|Slave|1|0|100|BlueRed2|550|g0111||||1|2|0|0",
    emptyRow("g0112"),
    emptyRow("g0113"),
};

// Player blue on the second map, whose first mission type keeps carriers: a carrier start, an
// ace the player flies with, a carrier with its drones and drones with their carrier, all of
// one unit, so that the second parts' wing names must move past each other; the other (red)
// side a plain flight with clones and one that lands on its runway after a carrier start.
const std::array<Flight, 8> kBlueOnOkinawa = {{
    {"2", "Average", "(F) A6M2-21 Zero (1941)", "Default", "[IN] Japanese Navy (No Unit)", "1", "1", "100", "0", "0",
     "0", "0", "9"},
    {"3", "Veteran", "(F) A6M5 Zero (Ace) (1943)", "Default", "[Ja] Japan (No Unit)", "1", "2", "75", "0", "1", "0",
     "0", "15"},
    {"1", "Rookie", "(F) TB-3 Zveno with I-16 Drones (Carrier) (1941)", "Default", "[Ja] Japan (No Unit)", "1", "3", "100",
     "0", "0", "0", "0", "13"},
    {"2", "Ace", "(F) I-16 Drone of a TB-3 Zveno (Drone) (1941)", "Empty (No Ammo)", "[Ja] Japan (No Unit)", "1", "4",
     "100", "0", "0", "0", "0", "11"},
    {"4", "Average", "(F) F6F-5 Hellcat (1944)", "Default", "[UN] US Navy (No Unit)", "2", "3", "75", "0", "1", "1",
     "2", "0"},
    {"1", "Average", "(F) P-40 E (1941)", "Default", "[US] USA (No Unit)", "1", "1", "75", "0", "0", "0", "0", "16"},
    {"0", "Average", "(F) F4F-4 Wildcat (1942)", "Default", "[UN] US Navy (No Unit)", "1", "3", "75", "0", "0", "0",
     "0", "0"},
    {"0", "Average", "(F) F4F-4 Wildcat (1942)", "Default", "[UN] US Navy (No Unit)", "1", "4", "75", "0", "0", "0",
     "0", "0"},
}};

const std::vector<std::string> kBlueOnOkinawaTable = {
    "|90|2|2|1|A6M2_21|default|IN_NN|0|0|0|0|||4|0|100|BlueBlue1|2000|g0100||||0|0|0|9",
    "|30|2|1|3|A6M5|default|ja01|0|1|0|5|Ace|Ace|1|0|75|BlueBlue2|2050|g0101|0|5||1|0|0|15",
    "|110|2|1|0|TB_3_4M_34R_SPB|default|ja01|0|2|6|0|FlyC|Carrier|1|0|100|BlueBlue3|2025|g0102|6|||0|0|0|13",
    "|120|2|2|3|TB_3_4M_34R_SPB|none|ja01|0|3|0|0|C|Carrier|1|0|100|BlueBlue4|2075|g0103||||0|0|0|11",
    emptyRow("g0110"),
    "0|40|2|2|2|A6M5|default|ja01|1|2|0|5|AS|Wingmen|3|0|75|BlueBlue2|2060|g0111||||1|0|0|15",
    "|110|2|2|0|I_16TYPE24DRONE|default|ja01|1|1|7|0|D|Drone|2|0|100|BlueGliderBaseBlue3|2025|g0112|7|||||0|13",
    "|120|2|2|3|I_16TYPE24DRONE|none|ja01|1|0|0|0|FlyD|Drone|2|0|100|BlueGliderBaseBlue4|2075|g0113||||||0|11",
    "|90|1|4|1|F6F5|default|UN_NN|1|2|1|1|||4|0|75|RedBlue1|3000|r0100||1||1|1|2|0",
    "|100|1|1|1|P_40E|default|usa01|0|0|0|1|||4|0|75|RedBlue2|3050|r0101|0|||0|0|0|16",
    emptyRow("r0102"),
    emptyRow("r0103"),
    emptyRow("r0110"),
    emptyRow("r0111"),
    emptyRow("r0112"),
    emptyRow("r0113"),
};

using PlanTable = PlanFixture;

TEST_F(PlanTable, RedPlayerOnTheFirstMap) {
  settings(1, 0, true, 1, 0);
  flights(kRedOnKuban);
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  expectRows(kRedOnKubanTable);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  // The lookups read the request: the flight grid's current cell stays where the flights left it.
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(grid().Col(), 1);
}

TEST_F(PlanTable, BluePlayerWithCarriersOnTheSecondMap) {
  settings(2, 0, false, 2, 1, "2000", 2, "1000");
  flights(kBlueOnOkinawa);
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  expectRows(kBlueOnOkinawaTable);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_EQ(grid().Row(), 1);
}

TEST_F(PlanTable, EveryBuildStartsFromAnEmptyTable) {
  settings(2, 0, false, 2, 1, "2000", 2, "1000");
  flights(kBlueOnOkinawa);
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  settings(1, 0, true, 1, 0);
  flights(kRedOnKuban);
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  expectRows(kRedOnKubanTable);
}

TEST_F(PlanTable, PlayerPosition) {
  struct Case {
    int flight, position;
    const char* aircraft;
    int row;              // the row that carries the position, 0: none
    const char* value;
  };
  const Case cases[] = {
      {0, 2, "(F) Yak-1 (1941)", 0, ""},
      {2, 0, "(F) Yak-1 (1941)", 2, "0"},
      {3, 3, "(F) Yak-1 (1941)", 3, "3"},
      {2, 1, "(F) La-5FN (Ace) (1943)", 6, "0"},
      {4, 3, "(F) La-5FN (Ace) (1943)", 8, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.aircraft) + " flight " + std::to_string(c.flight));
    settings(1, 0, true, c.flight, c.position);
    std::array<Flight, 8> rows = kRedOnKuban;
    rows[1][2] = rows[3][2] = c.aircraft;
    rows[1][0] = rows[3][0] = "4";
    rows[2][8] = "0";   // no spawn warning when the player flies the tug
    flights(rows);
    ASSERT_TRUE(BuildPlan(program, request(), plan, host));
    for (int r = 1; r <= 16; ++r) EXPECT_EQ(table().Cell(r, app::kTrakP), r == c.row ? c.value : "") << r;
  }
}

TEST_F(PlanTable, AnAceFlyingAloneHasNoWingmen) {
  settings(1, 0, true, 1, 0);
  std::array<Flight, 8> rows = kRedOnKuban;
  rows[1][0] = "1";
  flights(rows);
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  expectRows({"|30|1|1|3|LA_5FN|default|9GvIAP|1|0|1|1|Ace|Ace|1|0|75|RedRed2|550|r0101||||0|0|0|0"}, 2);
  expectRows({emptyRow("r0111")}, 6);
}

TEST_F(PlanTable, AFlightWithoutPlanesLeavesNoWing) {
  settings(1, 0, true, 1, 0);
  std::array<Flight, 8> rows = kRedOnKuban;
  rows[2][0] = "0";   // the tug, and with it its glider
  rows[4][0] = "";    // an empty plane cell counts as none
  flights(rows);
  ASSERT_TRUE(BuildPlan(program, request(), plan, host));
  expectRows({emptyRow("r0102")}, 3);
  expectRows({emptyRow("r0112")}, 7);
  expectRows({emptyRow("g0100")}, 9);
}

// ---- Builds that stop: one box names the problem, the table stays as the last build left it.

TEST_F(PlanTable, StopsWithABoxThatNamesTheProblem) {
  // Every file is named as the system names it, with one kind of separator.
  const std::string map1 = fx.shown(data("map1\\"));
  struct Case {
    const char* name;
    std::function<void()> damage;
    std::string text;   // the problem as the box names it
  };
  const std::vector<Case> cases = {
      {"squadron not a number", [&] { grid().setTextMatrix(2, app::kGridSquadron, "x"); },
       {"The mission was NOT created.\r\n\r\nThe squadron of your flight 2 ('x') is not a whole number."}},
      {"flight not a number", [&] { grid().setTextMatrix(7, app::kGridFlight, "2b"); },
       {"The flight number of enemy flight 3 ('2b') is not a whole number."}},
      {"squadron out of range", [&] { grid().setTextMatrix(5, app::kGridSquadron, "99999"); },
       {"The squadron of enemy flight 1 (99999) is outside the range of -32768 to 32767."}},
      {"no base file", [&] { removeData("map1\\0_baseassign.ini"); },
       {"The map has no base assignment file for this mission type: neither '" + map1 + "1_baseassign.ini' nor '" +
        map1 + "0_baseassign.ini' was found."}},
      {"unreadable base file", [&] { writeData("map1\\0_baseassign.ini", "\"Red1\",1,99999,1,1\r\n"); },
       {"The base assignment file '" + map1 + "0_baseassign.ini' could not be read"}},
      {"mission type number not a number", [&] { writeData("map1\\trans_mission.ini", "one\r\n2\r\n"); },
       {"The number of the mission type in line 1 of '" + map1 + "trans_mission.ini' ('one') is not a whole number."}},
      {"altitude past the 16-bit range",
       [&] {
         main->cmbHeight.setText("30000");
         main->cmbAdvantage.setListIndex(1);
         main->cmbAltitudeFactor.setText("10000");
       },
       {"The altitude of your flight 1 would be 40000 m (30000 m, 10000 m for the altitude advantage and 0 m for its "
        "place), more than the highest altitude of 32767 m.  Please choose a lower altitude or a smaller height "
        "difference."}},
      {"the other side's altitude past the range",
       [&] {
         main->cmbHeight.setText("30000");
         main->cmbAdvantage.setListIndex(2);
         main->cmbAltitudeFactor.setText("2750");
       },
       "The altitude of enemy flight 2 would be 32800 m (30000 m, 2750 m for the altitude advantage and 50 m for its "
       "place)"},
      {"a glider's start after a delay that is no number", [&] { grid().setTextMatrix(3, app::kGridDelay, "x"); },
       "The start delay of your flight 3 ('x') is not a whole number."},
      {"no player flight chosen", [&] { main->cmbPlayFlight.setListIndex(-1); }, {"No player flight is chosen."}},
      {"ace's plane count not a number",
       [&] { grid().setTextMatrix(2, app::kGridPlanes, "four"); },
       {"The number of planes of your flight 2 ('four') is not a whole number."}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings(1, 0, true, 1, 0);
    flights(kRedOnKuban);
    writeData("map1\\trans_mission.ini", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n");
    writeData("map1\\0_baseassign.ini",
              "\"Red1\",1,1,1,1\r\n\"Red2\",1,1,1,1\r\n\"Red3\",2,2,2,2\r\n\"Red4\",2,1,2,1\r\n\"RedGlider3\",3,3,3,3\r\n"
              "\"Blue1\",5,5,5,5\r\n\"Blue2\",5,5,5,5\r\n\"BlueSea3\",10,10,10,10\r\n");
    ASSERT_TRUE(BuildPlan(program, request(), plan, host));
    const std::string before = [&] {
      std::string all;
      for (int r = 0; r <= 16; ++r) all += row(r) + "\n";
      return all;
    }();

    c.damage();
    fx.dialogs.clear();
    fx.dialogs.ok(c.text);
    EXPECT_FALSE(BuildPlan(program, request(), plan, host));
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    const auto& box = fx.dialogs.last();
    EXPECT_EQ(box.text.rfind("The mission was NOT created.\r\n\r\n", 0), 0u) << box.text;
    EXPECT_EQ(box.title, "VXMG Error");
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_EQ(box.buttons, ui::Buttons::OK);

    std::string after;
    for (int r = 0; r <= 16; ++r) after += row(r) + "\n";
    EXPECT_EQ(after, before);
  }
}

} // namespace
