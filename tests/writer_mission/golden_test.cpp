// Whole creations on the shipped data folder, compared byte for byte with golden files, and the
// game's mission syntax checked line by line in every file written.
//
// The golden files in golden/<set-up>/ were written by this test and then checked line by line
// against the mission file rules and the game's own missions. To write them anew after a
// deliberate change, run the test with ALDEV_WRITE_GOLDEN=1 in the environment and review the
// difference before committing it:
//   ALDEV_WRITE_GOLDEN=1 build/tests/test_writer_mission --gtest_filter='Golden*'
#include <gtest/gtest-spi.h>

#include <functional>

#include "app/writer/ground/delivery.h"
#include "tests/writer_mission/mission_fixture.h"
#include "tests/support/fault_phrase.h"

namespace {

using namespace mission_test;

const char* const kFiles[] = {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile,
                              app::kSeedsUsedFile};

class Golden : public MissionTest {
protected:
  // Compares the staged files with golden/<setUp>/, or writes them there when asked to.
  void compare(const std::string& setUp) {
    compareGolden("tests/writer_mission/golden/" + setUp, {std::begin(kFiles), std::end(kFiles)});
  }

  void expectCreated() {
    ASSERT_EQ(helpTexts.size(), 1u);
    EXPECT_EQ(helpTexts[0].rfind("The mission was successfully created.", 0), 0u);
    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
};

// Two flights: the player's, taking off from its field, and an enemy flight with per-plane
// skills, a skin and a start delay, flying its air route.
TEST_F(Golden, TwoFlights) {
  settings(1, 0, true, 1, 0, true, false);
  flights(twoFlights());
  advanced(1, {{2, "Veteran"}, {6, "Veteran"}, {10, "Veteran"}, {14, "Veteran"}});
  advanced(5, {{2, "Ace"}, {6, "Veteran"}, {10, "Rookie"}, {3, "JG52_Yellow"}});
  main->cmdMakeMission.Press();
  expectCreated();
  compare("two_flights");
  for (const char* name : kFiles) {
    if (std::string(name).find(".mis") == std::string::npos) continue;
    expectMissionSyntax(staged(name));
    expectMissionCrossReferences(staged(name));
  }
}

// The writer works from the request alone: the two-flight set-up read once, kept, and written
// with every window unloaded gives the same missions, and no window is loaded on the way.
TEST_F(Golden, ARequestKeptWritesTheSameMissionsWithoutWindows) {
  settings(1, 0, true, 1, 0, true, false);
  flights(twoFlights());
  advanced(1, {{2, "Veteran"}, {6, "Veteran"}, {10, "Veteran"}, {14, "Veteran"}});
  advanced(5, {{2, "Ace"}, {6, "Veteran"}, {10, "Rookie"}, {3, "JG52_Yellow"}});
  const app::MissionRequest request = app::ReadMissionRequest(program);
  for (ui::Form* form : program.loadedForms()) program.Unload(*form);
  main = nullptr;
  ASSERT_TRUE(program.loadedForms().empty());

  NoWindows host;
  const app::CreationProducts produced = app::mwCreateMission(program, request, host);
  EXPECT_TRUE(program.loadedForms().empty());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  // Nothing left for the command to show or run.
  EXPECT_FALSE(produced.delivery.deleteCachedMissions);
  EXPECT_TRUE(produced.delivery.notes.empty());
  EXPECT_TRUE(produced.shortfalls.empty());
  ASSERT_TRUE(produced.result.has_value());
  EXPECT_EQ(produced.result->rfind("The mission was successfully created.", 0), 0u);
  EXPECT_TRUE(produced.plan.has_value());
  compare("two_flights");
}

// A grid of the request as a program of its own would fill it: the heading row, then the rows
// with their numbers, the player's side in rows 1-4.
app::GridCells handGrid(int cols, const std::function<std::string(int row, int col)>& cell) {
  app::GridCells grid;
  for (int row = 0; row <= 8; ++row) {
    std::vector<std::string>& cells = grid.cells.emplace_back();
    for (int col = 0; col < cols; ++col) cells.push_back(row == 0 ? "" : col == 0 ? std::to_string((row - 1) % 4 + 1) : cell(row, col));
    grid.sides.push_back(row == 0 ? app::Side::None : row <= 4 ? app::Side::Red : app::Side::Blue);
  }
  return grid;
}

// The two-flight set-up of the default mission as a request made by hand, without a window: the
// first map's patrol at noon, the player red in flight 1, taking off from its field; the player's
// own briefing text.
app::MissionRequest handMadeRequest() {
  app::MissionRequest request;
  app::MainWindowValues& main = request.frmMain;
  main.cmbMap = {0, "Kuban 1943"};
  main.gMapNo = 1;
  main.cmbMissionType = {0, "Air Combat: Patrol the Front"};
  main.cmbHour = {12, "12"};
  main.cmbMinute = {0, "00"};
  main.cmbWeather = {0, "Clear (Default)"};
  main.cmbClouds = {5, "1000"};
  main.cmbHeight = {4, "500"};
  main.cmbSpeed = {9, "300"};
  main.cmbAdvantage = {0, "None - Enemy Equal (Default)"};
  main.cmbAltitudeFactor = {0, "0 (Situation:None)"};
  main.cmbPlayFlight = {1, "1 (Default)"};
  main.cmbPlayPosition = {0, "Position 1 - Leader (Default)"};
  main.cmbGroundWin = {0, "DF"};
  main.optRed = true;
  main.lblMissionName = "VXMG Default Mission";
  main.chkAirfield = 1;
  main.chkBrief = 1;
  main.chkGroundTargets = 1;
  main.chkNoAi = 1;
  const std::array<Flight, 8> flights = twoFlights();
  main.flxVXMB = handGrid(14, [&](int row, int col) { return flights[row - 1][col - 1]; });
  static const char* const cloneDefaults[] = {"0", "150", "150", "30", "20", "200", "1", "5", "1", "0"};
  main.flx2 = handGrid(11, [](int, int col) { return std::string(cloneDefaults[col - 1]); });
  main.flx3 = handGrid(28, [](int, int col) { return advancedDefault(col); });
  request.frmFlight.cmbSkill = {{"Rookie", "Average", "Veteran", "Ace"}, 1, "Average"};
  request.frmFlight.cmbMuxFltSep = {4, "50"};
  request.frmSkin.chkNoVoid = 1;
  request.frmSkin.cmbNose = {"Default"};
  request.frmSkin.cmbPilot = {"Default"};
  request.frmBrief.txtBrief = "Patrol the front over the Kuban with your wingman.";
  request.frmRandom.cmbPickSet = {0, ""};
  return request;
}

// A request made by hand, with no window loaded before or during the creation, writes the
// mission: the same mission files as the windows' request of the same set-up, sound in the
// game's syntax, with the request's own briefing, delivered into the game's menus.
TEST_F(Golden, ARequestMadeByHandWritesTheMission) {
  settings(1, 0, true, 1, 0, true, false);
  flights(twoFlights());
  main->cmdMakeMission.Press();
  ASSERT_EQ(helpTexts.size(), 1u);
  std::map<std::string, std::string> fromWindows;
  for (const char* name : {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile})
    fromWindows[name] = staged(name);
  for (ui::Form* form : program.loadedForms()) program.Unload(*form);
  main = nullptr;
  for (const auto& [name, bytes] : fromWindows) std::filesystem::remove(stagedPath(name));

  const app::MissionRequest request = handMadeRequest();
  NoWindows host;
  const app::CreationProducts produced = app::mwCreateMission(program, request, host);
  EXPECT_TRUE(program.loadedForms().empty());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  // Nothing left for the command to show or run.
  EXPECT_FALSE(produced.delivery.deleteCachedMissions);
  EXPECT_TRUE(produced.delivery.notes.empty());
  EXPECT_TRUE(produced.shortfalls.empty());
  ASSERT_TRUE(produced.result.has_value());
  EXPECT_EQ(produced.result->rfind("The mission was successfully created.", 0), 0u);
  for (const auto& [name, bytes] : fromWindows) {
    SCOPED_TRACE(name);
    EXPECT_EQ(staged(name), bytes);
    expectMissionSyntax(staged(name));
    expectMissionCrossReferences(staged(name));
  }
  EXPECT_NE(staged(app::kSingleBriefingFile).find("Patrol the front over the Kuban with your wingman."),
            std::string::npos);
  // The single player's menu holds the mission as it was staged, under the name the creation gives.
  ASSERT_TRUE(produced.cacheName.has_value());
  const std::string played =
      app::GameMenuFolders(app::DeliveryContext(program))[app::kSinglePlay] + "\\" + *produced.cacheName + ".mis";
  EXPECT_EQ(readFile(testing_support::ProgramFixture::hostOf(played)), staged(app::kSingleMissionFile));
}

// All eight rows of both sides, the player blue among an ace's wingmen: carrier starts and
// landings, a carrier with its drones, a fly-over start with radio silence, a remote pair in
// the air on a kamikaze attack, a tug with its glider, a seaplane, nose art and pilots, a
// frozen time and fixed loadouts.
TEST_F(Golden, EightRowsOfBothSides) {
  settings(2, 3, false, 1, 1, true, false);
  main->cmbHour.setListIndex(6);
  main->cmbMinute.setListIndex(1);
  main->cmbWeather.setListIndex(3);
  main->cmbClouds.setListIndex(2);
  main->chkFreezeTime.setValue(1);
  main->chkNoLoad.setValue(1);
  flights({{
      {"4", "Veteran", "(F) A6M5 Zero (Ace) (1943)", "Default", "[Ja] Japan (No Unit)", "1", "1", "100", "0", "1",
       "2", "0", "9"},
      {"1", "Rookie", "(F) TB-3 Zveno with I-16 Drones (Carrier) (1941)", "Default", "[IN] Japanese Navy (No Unit)", "1",
       "1", "100", "0", "0", "0", "0", "13"},
      {"2", "Average", "(F) A6M2-21 Zero (1941)", "Default", "[IN] 1st Kokutai - VF", "2", "1", "75", "0", "0", "2",
       "0", "3"},
      {"1", "Ace", "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "Default", "[IN] 2nd Kokutai", "1", "1",
       "100", "15", "1", "4", "0", "7"},
      {"2", "Rookie", "Li-2 towing G-11 (Special) (1942)", "Default", "[US] USA (No Unit)", "1", "1", "100", "5", "0",
       "1", "0", "0"},
      {"4", "Average", "(F) F6F-5 Hellcat (1944)", "Default", "[UN] US Navy (No Unit)", "1", "2", "75", "0", "0", "0",
       "0", "0"},
      {"2", "Veteran", "PBN-1 Nomad (Seaplane) (1943)", "Default", "[UN] VF-6 USS Enterprise CV-6", "1", "1", "100",
       "0", "1", "3", "0", "0"},
      {"3", "Average", "(F) P-40 E (1941)", "Default", "[US] 80th FS, 8th FG, 5th AF", "1", "1", "100", "0", "1", "1",
       "0", "15"},
  }});
  advanced(1, {{2, "Veteran"}, {6, "Veteran"}, {10, "Veteran"}, {14, "Veteran"}});
  advanced(3, {{1, "1"}, {22, "1"}, {23, "1"}, {9, "0"}});
  advanced(8, {{24, "Betty"}, {4, "Kid"}, {8, "Ace"}});
  main->cmdMakeMission.Press();
  expectCreated();
  compare("eight_rows");
  for (const char* name : kFiles) {
    if (std::string(name).find(".mis") == std::string::npos) continue;
    expectMissionSyntax(staged(name));
    expectMissionCrossReferences(staged(name));
  }
}

// The cross-check itself, on the smallest files that break each rule: the tests' own reading
// and the one the creation makes before it reports success find the same faults, and the
// creation's names the name that points at nothing.
TEST(MissionCrossReferences, FindWhatTheGameWouldMiss) {
  const std::string good =
      "[MAIN]\r\n  player a00\r\n[Wing]\r\n  a00\r\n  b00\r\n[a00]\r\n  Planes 1\r\n[a00_Way]\r\n"
      "  NORMFLY 1.00 2.00 500.0 300.0 b00 1\r\n  LANDING 1.00 2.00 0 0 5_vxmgfc 0\r\n[b00]\r\n  Planes 1\r\n"
      "[b00_Way]\r\n  TAKEOFF 1.00 2.00 0 0 3_vxmgfc 0\r\n  NORMFLY 1.00 2.00 500.0 300.0 &1\r\n"
      "[Chiefs]\r\n  3_vxmgfc Ships.Carrier 2\r\n  0_bm_1 Armor.1-PzIVF2 2\r\n[0_bm_1_Road]\r\n"
      "  1.00 2.00 120.00 0 2 2.78\r\n[NStationary]\r\n  5_vxmgfc ships.Ship$Carrier 2 1.00 2.00 360.00 0.0 0 2 1.0\r\n"
      "[Target]\r\n  0 0 0 0 500 1 2 0 0 0_bm_1 1 2\r\n  2 2 0 0 500 1 2 0 0 Bridge187 1 2\r\n"
      "  0 1 0 0 500 1 2 0 3 b00 1 2\r\n  3 2 1 30 500 1 2 500\r\n";
  expectMissionCrossReferences(good);
  EXPECT_EQ(testing_support::phrase(app::MissionReferenceFault(good)), "");
  struct Case {
    const char* what;
    std::string find, replace;
    const char* name;   // the name the creation's box gives
  };
  const Case cases[] = {
      {"a wing without its section", "[a00]\r\n  Planes 1\r\n", "", "a00"},
      {"a wing without its route", "[a00_Way]\r\n  NORMFLY 1.00 2.00 500.0 300.0 b00 1\r\n  LANDING 1.00 2.00 0 0 5_vxmgfc 0\r\n",
       "", "a00"},
      {"a target that is no wing", "b00 1\r\n", "c00 1\r\n", "c00"},
      {"a waypoint index past the route", "b00 1\r\n", "b00 2\r\n", "b00"},
      {"a carrier the file does not hold", "  3_vxmgfc Ships.Carrier 2\r\n", "", "3_vxmgfc"},
      {"a static carrier the file does not hold", "  5_vxmgfc ships.Ship$Carrier 2 1.00 2.00 360.00 0.0 0 2 1.0\r\n",
       "", "5_vxmgfc"},
      {"a route whose chief is not in the file", "  0_bm_1 Armor.1-PzIVF2 2\r\n", "", "0_bm_1"},
      {"an objective that names no wing or object", "0 0 0_bm_1 1 2", "0 0 1_bm_1 1 2", "1_bm_1"},
      {"an objective that names no wing", "0 3 b00 1 2", "0 3 b01 1 2", "b01"},
      {"the player on no wing", "player a00", "player z00", "z00"},
      {"a route of no wing", "[Target]", "[z00_Way]\r\n  NORMFLY 1.00 2.00 500.0 300.0\r\n[Target]", "z00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    const std::size_t at = bytes.find(c.find);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, c.find.size(), c.replace);
    // The tests' reading fails the file (a broken name may break more than one rule).
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      expectMissionCrossReferences(bytes);
    }
    EXPECT_GT(failures.size(), 0);
    const std::string fault = testing_support::phrase(app::MissionReferenceFault(bytes));
    EXPECT_EQ(fault.rfind("line ", 0), 0u) << fault;
    EXPECT_NE(fault.find(std::string("\"") + c.name + "\""), std::string::npos) << fault;
  }
  // A route written twice alike has the waypoints of one: the game reads the first.
  const std::string route = "[b00_Way]\r\n  TAKEOFF 1.00 2.00 0 0 3_vxmgfc 0\r\n  NORMFLY 1.00 2.00 500.0 300.0 &1\r\n";
  std::string twice = good;
  twice.replace(twice.find("b00 1\r\n"), 7, "b00 2\r\n");
  twice.replace(twice.find(route), route.size(), route + route);
  EXPECT_EQ(testing_support::phrase(app::MissionSyntaxFault(twice)), "");
  const std::string pastTheRoute = testing_support::phrase(app::MissionReferenceFault(twice));
  EXPECT_EQ(pastTheRoute, "line 9: the waypoint of [a00_Way] names waypoint 3 (index 2) of the wing \"b00\", whose "
                          "route has 2 waypoints");
  EXPECT_EQ(app::NamesReferredTo(good), (std::set<std::string>{"b00", "5_vxmgfc", "3_vxmgfc", "0_bm_1", "Bridge187"}));
  EXPECT_TRUE(app::RoutesWithoutChief(good).empty());
  std::string chiefless = good;
  chiefless.replace(chiefless.find("  0_bm_1 Armor.1-PzIVF2 2\r\n"), 26, "");
  EXPECT_EQ(app::RoutesWithoutChief(chiefless), std::set<std::string>{"0_bm_1_Road"});
}

// A created mission is read once for its routes, its syntax and its names: the text without the
// sections left out is what the rewrite writes, and every check of it, with its line numbers,
// finds what the same text read afresh finds.
TEST(MissionCrossReferences, AMissionWithSectionsLeftOutChecksAsItsTextReadAfresh) {
  const std::string head = "[MAIN]\r\n  player a00\r\n[Wing]\r\n  a00\r\n[a00]\r\n  Planes 1\r\n[a00_Way]\r\n"
                           "  NORMFLY 1.00 2.00 500.0 300.0 1_Chief 0\r\n[Chiefs]\r\n  1_Chief Armor.1-T34 1\r\n";
  const std::string road1 = "[1_Chief_Road]\r\n  1.00 2.00 120.00 0 2 2.78\r\n";
  const std::string road2 = "[2_Chief_Road]\r\n  5.00 6.00 120.00 0 2 2.78\r\n\r\n  5.00 7.00 120.00\r\n";
  const std::string road3 = "[3_Chief_Road]\r\n  8.00 9.00 120.00\r\n";
  // A name that points at nothing and a line the game cannot read, after the sections left out.
  const std::string building = "[Buildings]\r\n  1_Static House$Tent 1 1.0 2.0 360.00";
  const std::string tail = "[Target]\r\n  0 0 0 0 500 1 2 0 0 9_Chief 1 2\r\n" + building + "\r\n";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::set<std::string>> leftOut;   // one call each
    std::string expected;
  };
  const Case cases[] = {
      {"one route", head + road1 + road2 + tail, {{"2_Chief_Road"}}, head + road1 + tail},
      {"two routes side by side", head + road2 + road3 + road1 + tail, {{"2_Chief_Road", "3_Chief_Road"}},
       head + road1 + tail},
      {"routes apart, in two calls", head + road2 + road1 + road3 + tail, {{"2_Chief_Road"}, {"3_Chief_Road"}},
       head + road1 + tail},
      {"the last section", head + road1 + tail + road3, {{"3_Chief_Road"}}, head + road1 + tail},
      {"the first section", road3 + head + road1 + tail, {{"3_Chief_Road"}}, head + road1 + tail},
      {"nothing", head + road1 + tail, {{}}, head + road1 + tail},
      {"no final line end", head + road2 + building, {{"2_Chief_Road"}}, head + building},
  };
  auto sameChecks = [](const app::MissionText& left, const app::MissionText& afresh) {
    EXPECT_EQ(testing_support::phrase(left.syntaxFault()), testing_support::phrase(afresh.syntaxFault()));
    EXPECT_EQ(testing_support::phrase(left.referenceFault()), testing_support::phrase(afresh.referenceFault()));
    EXPECT_EQ(left.namesReferredTo(), afresh.namesReferredTo());
    EXPECT_EQ(left.routesWithoutChief(), afresh.routesWithoutChief());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::MissionText mission(c.text);
    for (const std::set<std::string>& sections : c.leftOut) mission.leaveOut(sections);
    EXPECT_EQ(mission.text(), c.expected);
    sameChecks(mission, app::MissionText(c.expected));
    if (c.expected.find("9_Chief") != std::string::npos) {
      const std::string fault = testing_support::phrase(mission.referenceFault());
      EXPECT_NE(fault.find("\"9_Chief\""), std::string::npos) << fault;
    }
  }
  // A chiefless route found and left out as a creation does: its text is sound but for the
  // objective, which names its line in the text as it is now.
  app::MissionText mission(head + road2 + tail);
  mission.leaveOut(mission.routesWithoutChief());
  EXPECT_EQ(mission.text(), head + tail);
  EXPECT_EQ(testing_support::phrase(mission.syntaxFault()), "");
  const std::string fault = testing_support::phrase(mission.referenceFault());
  EXPECT_EQ(fault.rfind("line 12: ", 0), 0u) << fault;
}

} // namespace
