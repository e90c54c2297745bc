// [MAIN] of the three files and the player's wing.
#include "app/common/flightgrid.h"
#include "tests/writer_mission/mission_fixture.h"

namespace {

using namespace mission_test;

// Each test starts from the two-flight set-up with these settings, and the cases below change only
// what they name.
class Header : public MissionTest {
protected:
  void SetUp() override {
    MissionTest::SetUp();
    settings(1, 0, true, 1, 0, false, false);
    flights(twoFlights());
  }
};

// Row 2 is rewritten as a four-plane flight 2 of one unit, then the player's flight and position
// are chosen. Only the single-player file names the player; coop and dogfight always keep
// playerNum 0.
TEST_F(Header, ThePlayersWing) {
  struct Case {
    const char* name;
    int playFlight, position;
    const char* aircraft;   // of flight 2
    Lines single;           // the lines after CloudHeight
  };
  const std::vector<Case> cases = {
      {"no player flight", 0, 0, "(F) Yak-1 (1941)", {"  army 1", "  playerNum 0"}},
      {"flight 1", 1, 0, "(F) Yak-1 (1941)", {"  player 16GvIAP00", "  army 1", "  playerNum 0"}},
      {"flight 2, position 3", 2, 3, "(F) Yak-1 (1941)", {"  player 9GvIAP01", "  army 1", "  playerNum 3"}},
      // Among the ace's wingmen, one place lower.
      {"flight 2 an ace", 2, 2, "(F) La-5FN (Ace) (1943)", {"  player 9GvIAP02", "  army 1", "  playerNum 1"}},
      // A carrier pair whose first part is the carrier: the player flies the drones.
      {"flight 2 a drone", 2, 1, "(F) I-16 Drone of a TB-3 Zveno (Drone) (1941)",
       {"  player 9GvIAP02", "  army 1", "  playerNum 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The grid is reset each round, so no case starts from the previous case's edits.
    flights(twoFlights());
    main->flxVXMB.setTextMatrix(2, app::kGridPlanes, "4");
    main->flxVXMB.setTextMatrix(2, app::kGridAircraft, c.aircraft);
    main->flxVXMB.setTextMatrix(2, app::kGridUnit, "[Ru] 9th Guards IAP VVS");
    main->flxVXMB.setTextMatrix(2, app::kGridFlight, "2");
    main->cmbPlayFlight.setListIndex(c.playFlight);
    main->cmbPlayPosition.setListIndex(c.position);
    main->cmdMakeMission.Press();
    ASSERT_EQ(helpTexts.size(), 1u);
    // Cleared so the next round's count sees only its own creation's message.
    helpTexts.clear();
    // These lines open [MAIN] in all three files; a case's own lines follow CloudHeight only in
    // the single-player file.
    const Lines head = {"  MAP Kuban/load.ini", "  TIME 12.0", "  CloudType 0", "  CloudHeight 1000.0"};
    Lines single = head;
    single.insert(single.end(), c.single.begin(), c.single.end());
    EXPECT_EQ(section("MAIN"), single);
    Lines others = head;
    others.insert(others.end(), {"  army 1", "  playerNum 0"});
    EXPECT_EQ(section("MAIN", app::kCoopMissionFile), others);
    EXPECT_EQ(section("MAIN", app::kDogfightMissionFile), others);
  }
}

TEST_F(Header, SettingsOfTheMainWindow) {
  settings(2, 0, false, 0, 0, false, false);
  flights(twoFlights());
  // The wing names in [Wing] below, ja0100 and usa0112, follow these units.
  for (int r = 1; r <= 4; ++r) main->flxVXMB.setTextMatrix(r, app::kGridUnit, "[Ja] Japan (No Unit)");
  for (int r = 5; r <= 8; ++r) main->flxVXMB.setTextMatrix(r, app::kGridUnit, "[US] USA (No Unit)");
  main->cmbHour.setListIndex(23);
  main->cmbMinute.setListIndex(4);
  main->cmbWeather.setListIndex(6);
  main->cmbClouds.setListIndex(0);
  main->chkFreezeTime.setValue(1);
  main->chkNoLoad.setValue(0);
  main->cmdMakeMission.Press();
  ASSERT_EQ(helpTexts.size(), 1u);
  // TIME is the hour plus minutes over sixty, so .016667 is one minute. TIMECONSTANT 1 appears
  // with freeze time on. CloudHeight is built from the combo's own text, so the test follows
  // whatever the list's first entry holds.
  const Lines expected = {"  MAP Okinawa/load.ini", "  TIME 23.016667", "  TIMECONSTANT 1", "  CloudType 6",
                          "  CloudHeight " + main->cmbClouds.Text() + ".0", "  army 2", "  playerNum 0"};
  for (const char* file : {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile})
    EXPECT_EQ(section("MAIN", file), expected) << file;
  // Only the single and coop files list wings; the dogfight file ends after [MAIN].
  EXPECT_EQ(section("Wing"), (Lines{"  ja0100", "  usa0112"}));
  // The dogfight file holds no [Wing] section at all.
  EXPECT_EQ(staged(app::kDogfightMissionFile).find("[Wing]"), std::string::npos);
}

} // namespace
