// Whole creations with their ground sections on the shipped data, compared byte for byte with
// golden files: (a) every ground and objective box unticked, (b) a red player with extra
// vehicles, base groups and all ground targets by night in poor weather, (c) a blue player
// whose flight starts on a carrier of the sea map, (d) a ground attack with every objective box
// and V-1 sites of both sides. Every file is read in the game's syntax,
// names only classes the game knows, and each carrier a flight takes off from or lands on is
// an object of the same file.
//
// The golden files in golden/<set-up>/ were written by this test and then checked line by line
// against the rules of the ground sections. To write them anew after a deliberate change, run
// the test with ALDEV_WRITE_GOLDEN=1 and review the difference before committing it:
//   ALDEV_WRITE_GOLDEN=1 build/tests/test_writer_ground --gtest_filter='GroundGolden*'
#include "app/editors/flight/frmRockets.h"
#include "tests/support/game_classes.h"
#include "tests/support/reference.h"
#include "tests/writer_ground/ground_fixture.h"

namespace {

using namespace ground_test;

const char* const kMissions[] = {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile};

class GroundGolden : public GroundTest {
protected:
  void createAndCompare(const std::string& setUp) {
    main->cmdMakeMission.Press();
    ASSERT_EQ(helpTexts.size(), 1u);
    EXPECT_EQ(helpTexts[0].rfind("The mission was successfully created.", 0), 0u);
    EXPECT_TRUE(fx.dialogs.shown().empty());
    compareGolden("tests/writer_ground/golden/" + setUp, {std::begin(kMissions), std::end(kMissions)});
    testing_support::GameClasses classes;
    ASSERT_TRUE(classes.read(testing_support::referenceDir())) << testing_support::referenceDir();
    for (const char* name : kMissions) {
      SCOPED_TRACE(name);
      expectMissionSyntax(staged(name));
      expectMissionCrossReferences(staged(name));
      expectKnownClasses(name, classes);
      expectCarriersHeld(name);
    }
  }

  // A take-off or landing on "<chief>_vxmgfc" finds that carrier among the file's objects.
  void expectCarriersHeld(const std::string& name) {
    std::set<std::string> objects, targets;
    std::string section;
    for (const std::string& line : stagedLines(name)) {
      if (!line.empty() && line[0] == '[') {
        section = line;
        continue;
      }
      const std::vector<std::string> w = words(line);
      if ((section == "[Chiefs]" || section == "[NStationary]") && !w.empty()) objects.insert(w[0]);
      if (w.size() == 7 && (w[0] == "TAKEOFF" || w[0] == "LANDING") && w[5].find("_vxmgfc") != std::string::npos)
        targets.insert(w[5]);
    }
    for (const std::string& carrier : targets) EXPECT_TRUE(objects.count(carrier)) << carrier;
  }
};

REFERENCE_TEST_F(GroundGolden, EveryBoxOff) {
  settings(1, 0, true, 1, 0, true, false);
  flights(twoFlights());
  untickGround();
  createAndCompare("every_box_off");
  // The always file's column and its route, its guns; the headers even with nothing after them.
  EXPECT_EQ(sections(app::kSingleMissionFile),
            (Lines{"[MAIN]", "[Wing]", "[16GvIAP00]", "[16GvIAP00_Way]", "[III_JG5_212]", "[III_JG5_212_Way]",
                   "[Chiefs]", "[900_Chief_Road]", "[901_Chief_Road]", "[NStationary]", "[Rocket]"}));
  EXPECT_EQ(sections(app::kDogfightMissionFile),
            (Lines{"[MAIN]", "[NStationary]", "[Rocket]", "[BornPlace]", "[BornPlace0]", "[BornPlace1]", "[BornPlace2]",
                   "[BornPlace3]"}));
}

REFERENCE_TEST_F(GroundGolden, RedExtrasBasesAndAllGround) {
  redExtrasAndAllGround();
  ASSERT_EQ(main->chkGroundTargets.Value(), 1);
  createAndCompare("red_extras_bases");
  EXPECT_EQ(sections(app::kDogfightMissionFile),
            (Lines{"[MAIN]", "[NStationary]", "[Rocket]", "[StaticCamera]", "[Buildings]", "[FrontMarker]", "[BornPlace]",
                   "[BornPlace0]", "[BornPlace1]", "[BornPlace2]", "[BornPlace3]"}));
}

REFERENCE_TEST_F(GroundGolden, BlueCarrierOnTheSeaMap) {
  settings(2, 3, false, 1, 0, true, true);   // Okinawa, Attack Enemy Ships
  flights(carrierFlights());
  untickGround();
  tick({&main->chkMobilAAA, &main->chkBases, &main->chkTargetLanding});
  createAndCompare("blue_carrier");
  // The player's flight leaves from its carrier and must land on it again, in single play only.
  const std::string landing = "  3 0 1 360 501 118000 140000 3000";
  EXPECT_EQ(section("Target"), (Lines{landing}));
  EXPECT_EQ(section("Target", app::kCoopMissionFile), (Lines{}));
}

REFERENCE_TEST_F(GroundGolden, ObjectivesAndRockets) {
  settings(1, 4, true, 1, 0, true, false);   // Attack Enemy Ground Units
  flights(twoFlights());
  untickGround();
  tick({&main->chkGroundTargets, &main->chkTargets, &main->chkTargets2, &main->chkTargetLanding});
  main->cmbGroundWin.setListIndex(0);
  app::frmRockets& rockets = program.form<app::frmRockets>();
  for (int g : {0, 1}) {
    rockets.chkEnable(g).setValue(1);
    rockets.cmbDelay(g).setText("5");
    rockets.cmbInterval(g).setText("4");
  }
  rockets.chkpos(0).setValue(1);
  rockets.chkpos(2).setValue(1);
  rockets.cmbCloneNo(0).setListIndex(1);
  rockets.chkpos(5).setValue(1);
  rockets.cmbTarget(1).setListIndex(2);   // blue position 2 at the landing field of red flight 2
  createAndCompare("objectives_rockets");
  EXPECT_EQ(rockets.cmbTarget(1).ListIndex(), 2);
}

} // namespace
