// Created missions hold together: every name a wing, waypoint, objective or route refers to is
// in the file that refers to it. A sweep over every mission type of both maps with every ground
// box ticked; chiefs that the scenery filter leaves out take their routes with them; carriers
// that flights use stay when the ground objects editor removes their kind.
#include "app/editors/ground/frmGround.h"
#include "app/writer/flights/syntax.h"
#include "app/writer/ground/postprocess.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/support/fault_phrase.h"
#include "tests/writer_ground/ground_fixture.h"

namespace {

using namespace ground_test;

const char* const kMissions[] = {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile};

// The flights of the sweep, the player's side first: on the land map the player's Yaks and the
// enemy's Messerschmitts (or the other way round), on the sea map a flight of each side from a
// carrier, the enemy's landing on the runway.
std::array<Flight, 8> sweepFlights(int map, bool red) {
  if (map == 1) {
    std::array<Flight, 8> rows = twoFlights();
    if (!red) std::swap(rows[0], rows[4]);
    rows[0][8] = "0";   // the player's flight starts with the mission
    return rows;
  }
  std::array<Flight, 8> rows;
  for (int k = 0; k < 4; ++k) {
    const std::string f = std::to_string(k + 1);
    rows[k] = red ? hellcats("0", f.c_str(), "0") : zeros("0", f.c_str(), "0");
    rows[4 + k] = red ? zeros("0", f.c_str(), "0") : hellcats("0", f.c_str(), "0");
  }
  rows[0] = red ? hellcats("4", "1", "9") : zeros("4", "1", "9");
  rows[4] = red ? zeros("2", "1", "15") : hellcats("2", "1", "15");
  return rows;
}

class References : public GroundTest {
protected:
  // Every ground, scenery, objective and base box of the main window, "All Ground/Naval
  // Targets" as given.
  void tickEveryGroundBox(bool allGround) {
    untickGround();
    tick({&main->chkGroundTargets, &main->chkExtraVehicles, &main->chkExtra, &main->chkMobilAAA, &main->chkAAA,
          &main->chkBaseVehicles, &main->chkBases, &main->chkAll, &main->chkDenseMove, &main->chkDense,
          &main->chkCameras, &main->chkScene, &main->chkFront, &main->chkTargets, &main->chkTargets2,
          &main->chkTargets3, &main->chkTargetLanding});
    main->chkAllGround.setValue(allGround ? 1 : 0);
  }

  void expectCreated() {
    ASSERT_EQ(helpTexts.size(), 1u);
    EXPECT_NE(helpTexts[0].find("The mission was successfully created."), std::string::npos);
    for (const auto& box : fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;
  }

  void expectHeldTogether() {
    for (const char* name : kMissions) {
      SCOPED_TRACE(name);
      const std::string bytes = staged(name);
      expectMissionSyntax(bytes);
      expectMissionCrossReferences(bytes);
      EXPECT_EQ(testing_support::phrase(app::MissionReferenceFault(bytes)), "");
    }
  }
};

TEST_F(References, EveryMissionTypeOfBothMapsWithEveryGroundBoxHoldsTogether) {
  int creations = 0;
  for (int map : {1, 2}) {
    main->cmbMap.setListIndex(map - 1);
    const int types = main->cmbMissionType.ListCount();
    ASSERT_GT(types, 5);
    for (int type = 0; type < types; ++type) {
      for (bool red : {true, false}) {
        for (bool allGround : {false, true}) {
          SCOPED_TRACE("map " + std::to_string(map) + ", " + main->cmbMissionType.List(type) +
                       (red ? ", red" : ", blue") + (allGround ? ", all ground targets" : ""));
          settings(map, type, red, 1, 0, true, true);
          flights(sweepFlights(map, red));
          tickEveryGroundBox(allGround);
          helpTexts.clear();
          fx.dialogs.clear();
          try {
            main->cmdMakeMission.Press();
          } catch (const ui::ScriptError& error) {
            FAIL() << error.what;
          }
          expectCreated();
          expectHeldTogether();
          ++creations;
        }
      }
    }
  }
  EXPECT_EQ(creations, 4 * (11 + 7));
}

// The general scenery groups of an attack on ground units keep only the lines of the flights in
// the mission: the enemy's columns that no flight of the player's side attacks are left out, and
// so are their routes.
TEST_F(References, ScenerysChiefsLeftOutTakeTheirRoutesWithThem) {
  settings(1, 4, true, 1, 0, true, false);   // Kuban, Attack Enemy Ground Units
  flights(twoFlights());
  untickGround();
  tick({&main->chkGroundTargets});
  main->cmdMakeMission.Press();
  expectCreated();
  expectHeldTogether();
  // The player's side flies flight 1 only: of the enemy's four columns the first stays.
  const Lines heads = sections(app::kSingleMissionFile);
  for (const char* kept : {"[0_bm_1_Road]", "[0_rm_1_Road]", "[3_rm_1_Road]"})
    EXPECT_NE(std::find(heads.begin(), heads.end(), kept), heads.end()) << kept;
  for (const char* gone : {"[1_bm_1_Road]", "[2_bm_1_Road]", "[3_bm_1_Road]"})
    EXPECT_EQ(std::find(heads.begin(), heads.end(), gone), heads.end()) << gone;
}

// The rewrite that keeps each route with its chief: a route whose chief is gone goes with all
// its lines; a file whose routes all have their chiefs is not touched.
TEST_F(References, ARouteGoesWithItsChief) {
  const std::string kept = "[MAIN]\r\n  MAP x\r\n[Chiefs]\r\n  1_Chief Armor.1-T34 1\r\n[1_Chief_Road]\r\n"
                           "  1.00 2.00 120.00 0 2 2.78\r\n  1.00 3.00 120.00\r\n";
  const std::string orphan = "[2_Chief_Road]\r\n  5.00 6.00 120.00 0 2 2.78\r\n  5.00 7.00 120.00\r\n";
  const std::string rest = "[NStationary]\r\n  3_Static vehicles.artillery.Artillery$ZIS3 1 1.00 1.00 360.00 0.0\r\n";
  writeData("staging\\routes.mis", kept + orphan + rest);
  app::KeepRoutesWithTheirChiefs(staging() + "routes.mis");
  EXPECT_EQ(staged("routes.mis"), kept + rest);
  EXPECT_FALSE(std::filesystem::exists(stagedPath("routes.mis.copy")));

  // Untouched: the bytes stay as they were, line ends included.
  const std::string lf = "[Chiefs]\n  1_Chief Armor.1-T34 1\n[1_Chief_Road]\n  1.00 2.00 120.00\n";
  writeData("staging\\sound.mis", lf);
  app::KeepRoutesWithTheirChiefs(staging() + "sound.mis");
  EXPECT_EQ(staged("sound.mis"), lf);
}

// Okinawa, the blue player's flight from a carrier and the red flights from theirs, both take-off
// boxes ticked: "Remove" on every ship slot of the ground objects editor removes the ships of
// the map but not the carriers that flights take off from or land on, which keep their routes.
TEST_F(References, CarriersThatFlightsUseStayWhenTheirKindIsRemoved) {
  settings(2, 3, false, 1, 0, true, true);   // Okinawa, Attack Enemy Ships
  flights(carrierFlights());
  untickGround();
  tick({&main->chkGroundTargets, &main->chkAllGround, &main->chkMobilAAA, &main->chkTargets, &main->chkTargetLanding});
  main->chkMatch.setValue(0);
  main->chkMatch2.setValue(0);
  app::frmGround& ground = program.form<app::frmGround>();
  ground.optCustom.setValue(true);
  for (int category : {2, 6})
    for (int s = 0; s < app::GroundSlotCount(category); ++s) ground.SlotList(category, s).setListIndex(1);
  main->cmdMakeMission.Press();
  expectCreated();
  expectHeldTogether();

  const Lines chiefs = section("Chiefs");
  std::set<std::string> carriers;
  for (const std::string& line : chiefs) {
    const std::vector<std::string> w = words(line);
    if (w.size() >= 2 && w[1].rfind("Ships.", 0) == 0) carriers.insert(w[0]);
  }
  // The ships left are the carriers of the three flights and the enemy's ships that the
  // objectives name; the player's side's ships and the map's destroyers are gone, and with them
  // their routes.
  EXPECT_EQ(carriers,
            (std::set<std::string>{"0_vxmgfc", "1_vxmgfc", "4_vxmgfc", "0_rm_1", "1_rm_1", "2_rm_1", "3_rm_1"}));
  const Lines heads = sections(app::kSingleMissionFile);
  for (const char* route : {"[0_vxmgfc_Road]", "[1_vxmgfc_Road]", "[4_vxmgfc_Road]", "[0_rm_1_Road]"})
    EXPECT_NE(std::find(heads.begin(), heads.end(), route), heads.end()) << route;
  for (const char* gone : {"[900_Chief_Road]", "[901_Chief_Road]", "[0_bm_1_Road]", "[3_bm_1_Road]"})
    EXPECT_EQ(std::find(heads.begin(), heads.end(), gone), heads.end()) << gone;
  const Lines objectives = section("Target");
  EXPECT_FALSE(objectives.empty());
  bool takeOff = false;
  for (const std::string& line : section("IJN_AG_1_FS00_Way"))
    takeOff = takeOff || (line.rfind("  TAKEOFF", 0) == 0 && line.find(" 4_vxmgfc 0") != std::string::npos);
  EXPECT_TRUE(takeOff);
}

} // namespace
