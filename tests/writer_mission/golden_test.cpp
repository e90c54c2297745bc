// Whole creations on the shipped data folder, compared byte for byte with golden files, and the
// game's mission syntax checked line by line in every file written.
//
// The golden files in golden/<set-up>/ were written by this test and then checked line by line
// against the mission file rules and the game's own missions. To write them anew after a
// deliberate change, run the test with ALDEV_WRITE_GOLDEN=1 in the environment and review the
// difference before committing it:
//   ALDEV_WRITE_GOLDEN=1 build/tests/test_writer_mission --gtest_filter='Golden*'
#include <gtest/gtest-spi.h>

#include "tests/writer_mission/mission_fixture.h"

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
    expectMissionCrossReferences(staged(name), kCarrierChiefs);
  }
}

// The cross-check itself, on the smallest files that break each rule.
TEST(MissionCrossReferences, FindWhatTheGameWouldMiss) {
  const std::string good = "[Wing]\r\n  a00\r\n  b00\r\n[a00]\r\n  Planes 1\r\n[a00_Way]\r\n"
                           "  NORMFLY 1.00 2.00 500.0 300.0 b00 1\r\n[b00]\r\n  Planes 1\r\n[b00_Way]\r\n"
                           "  TAKEOFF 1.00 2.00 0 0 3_vxmgfc 0\r\n  NORMFLY 1.00 2.00 500.0 300.0 &1\r\n"
                           "[Chiefs]\r\n  3_vxmgfc Ships.Carrier 2\r\n";
  expectMissionCrossReferences(good);
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"a wing without its section", "[a00]\r\n  Planes 1\r\n"},
      {"a wing without its route", "[a00_Way]\r\n  NORMFLY 1.00 2.00 500.0 300.0 b00 1\r\n"},
      {"a target that is no wing", "b00 1"},
      {"a waypoint index past the route", "b00 1"},
      {"a carrier the file does not hold", "  3_vxmgfc Ships.Carrier 2\r\n"},
  };
  const std::string replacements[] = {"", "", "c00 1", "b00 2", ""};
  for (std::size_t i = 0; i < broken.size(); ++i) {
    SCOPED_TRACE(broken[i].first);
    std::string bytes = good;
    const std::size_t at = bytes.find(broken[i].second);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, broken[i].second.size(), replacements[i]);
    EXPECT_NONFATAL_FAILURE(expectMissionCrossReferences(bytes), "");
  }
}

} // namespace
