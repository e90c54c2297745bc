// The born places of created dogfight missions on the shipped data: the spawn file chosen by map,
// mission type, side and "Enable all bases in map to be Spawn areas"; the no-parachute marks;
// the aircraft lists from the rule set (by side, through the catalogue and the dogfight names)
// or from the flight groups' lists, whose empty born places the clean-up gives to neither side;
// golden dogfight files, and the boxes of the failures.
//
// The golden files in golden/<set-up>/ were written by this test and checked line by line
// against the spawn files, the rule set and the dogfight names. To write them anew after a
// deliberate change: ALDEV_WRITE_GOLDEN=1 build/tests/test_writer_dogfight, then review the diff.
#include "app/common/catalogues.h"
#include "app/common/dogfightlists.h"
#include "app/common/flightgrid.h"
#include "app/random/frmRandom.h"
#include "app/writer/ground/bornplaces.h"
#include "tests/support/tempdir.h"
#include "tests/writer_ground/ground_fixture.h"

namespace {

using namespace ground_test;

const char* const kDogfight = app::kDogfightMissionFile;
const std::string kNoSpawn =
    "Dogfight Arena does not have Spawn areas.  Multiplayer Dogfights will not be available in this mission.";
const std::string kArenaError =
    "An error occurred while attempting to specify MP Dogfight Arena planes to Spawn Points/Bases.";

// The shipped ordinary spawn files of the first map.
const char* const kRedField1 = "  1 3000 109977 100390";
const char* const kRedField2 = "  1 3000 146656 124812";
const char* const kBlueField1 = "  2 3000 106525 132716";
const char* const kBlueField2 = "  2 3000 82030 117397";

class BornPlaces : public GroundTest {
protected:
  void SetUp() override {
    GroundTest::SetUp();
    untickGround();
  }

  // The first mission type of a map with the two flights, their units of the player's side.
  void twoFlightsOn(int map, bool red) {
    settings(map, 0, red, red ? 1 : 0, 0, true, false);
    flights(twoFlights());
    if (red) return;
    const char* own = map == 1 ? "[De] III. JG 52" : "[Ja] Japan (No Unit)";
    const char* other = map == 1 ? "[Ru] 16th Guards IAP VVS" : "[US] USA (No Unit)";
    for (int r = 1; r <= 8; ++r) main->flxVXMB.setTextMatrix(r, app::kGridUnit, r <= 4 ? own : other);
  }

  void ruleSet(int listIndex) { program.form<app::frmRandom>().cmbPickSet.setListIndex(listIndex); }

  // Creates the mission; true when it succeeded.
  bool create() {
    helpTexts.clear();
    main->cmdMakeMission.Press();
    // The arena of no mission says so first.
    return helpTexts.size() == 1 && helpTexts[0].find("The mission was successfully created.") != std::string::npos;
  }

  // Everything of the dogfight file from its [BornPlace] line on.
  Lines bornPlacePart() const {
    const Lines lines = stagedLines(kDogfight);
    Lines part;
    bool inside = false;
    for (const std::string& line : lines) {
      inside = inside || line == "[BornPlace]";
      if (inside && !line.empty()) part.push_back(line);
    }
    return part;
  }

  Lines dogfightSection(const std::string& name) { return section(name, kDogfight); }
};

TEST_F(BornPlaces, TheSpawnFileIsChosenByTypeSideAndTheAllBasesBox) {
  testing_support::TempDir dir;
  const std::string folder = dir.win();
  struct Case {
    std::vector<const char*> files;
    bool noMission, all;
    const char* chosen;
  };
  const Case cases[] = {
      {{"3_spawnRed.ini", "0_spawnRed.ini"}, false, false, "3_spawnRed.ini"},
      {{"0_spawnRed.ini", "3_spawnBlue.ini"}, false, false, "0_spawnRed.ini"},
      {{"3_spawnAllRed.ini", "0_spawnAllRed.ini", "3_spawnRed.ini"}, false, true, "3_spawnAllRed.ini"},
      {{"0_spawnAllRed.ini", "3_spawnRed.ini"}, false, true, "0_spawnAllRed.ini"},
      {{"3_spawnAllRed.ini", "0_spawnRed.ini"}, false, false, "0_spawnRed.ini"},
      {{"3_spawnAll.ini", "0_spawnRed.ini"}, false, true, "0_spawnRed.ini"},   // the arena's file is not the side's
      {{"3_spawnAll.ini", "3_spawnRed.ini"}, true, false, "3_spawnAll.ini"},
      {{"3_spawnRed.ini", "0_spawnAllRed.ini"}, true, true, ""},
      {{}, false, true, ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    for (const char* name : c.files) dir.write(name, "[BornPlace]\r\n");
    SCOPED_TRACE(std::string(c.chosen) + (c.noMission ? " no mission" : "") + (c.all ? " all" : ""));
    const std::string expected = *c.chosen ? folder + c.chosen : "";
    EXPECT_EQ(app::SpawnFile(folder, "3", "Red", c.noMission, c.all), expected);
  }
}

TEST_F(BornPlaces, NoParachuteMarksFollowTheSides) {
  struct Case {
    bool red;
    int friendBox, enemyBox;
    Lines places;
  };
  const std::string r1 = kRedField1, r2 = kRedField2, b1 = kBlueField1, b2 = kBlueField2;
  const Case cases[] = {
      {true, 1, 0, {r1 + " 0", r2 + " 0", b1, b2}},
      {true, 0, 1, {r1, r2, b1 + " 0", b2 + " 0"}},
      {true, 1, 1, {r1 + " 0", r2 + " 0", b1 + " 0", b2 + " 0"}},
      {false, 1, 0, {b1 + " 0", b2 + " 0", r1, r2}},
      {false, 0, 0, {b1, b2, r1, r2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.red ? "red" : "blue") + " " + std::to_string(c.friendBox) + std::to_string(c.enemyBox));
    twoFlightsOn(1, c.red);
    main->chkNPF.setValue(c.friendBox);
    main->chkNPE.setValue(c.enemyBox);
    ASSERT_TRUE(create());
    EXPECT_EQ(dogfightSection("BornPlace"), c.places);
  }
}

// A rule set of the test: a red and a blue aircraft, one for both sides without a flyable
// dogfight name, a glider that no born place offers and an aircraft the catalogue lacks.
TEST_F(BornPlaces, RuleSetAircraftGoToTheBornPlacesOfTheirSide) {
  writeData("RandomSets\\rnd_set0.ini",
            "\"(F) Yak-1 (1941)\",notused,\"Soviet Union (VVS)\",1\r\n"
            "\"Li-2 (1942)\",notused,temp,a\r\n"
            "\"(F) Yak-99 (1950)\",notused,temp,1\r\n"
            "\"G-11 (Glider) (1942)\",notused,temp,a\r\n"
            "\"(F) Bf-109 G-2 (1942)\",notused,\"Germany (Luftwaffe)\",2\r\n");
  twoFlightsOn(1, true);
  struct Case {
    int noAi;
    Lines red, blue;
  };
  const Case cases[] = {
      {0, {"  Yak-1", "  Li-2"}, {"  Li-2", "  Bf-109G-2"}},
      {1, {"  Yak-1"}, {"  Bf-109G-2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noAi);
    main->chkNoAi.setValue(c.noAi);
    ruleSet(0);
    ASSERT_TRUE(create());
    EXPECT_TRUE(fx.dialogs.shown().empty());
    EXPECT_EQ(dogfightSection("BornPlace0"), c.red);
    EXPECT_EQ(dogfightSection("BornPlace1"), c.red);
    EXPECT_EQ(dogfightSection("BornPlace2"), c.blue);
    EXPECT_EQ(dogfightSection("BornPlace3"), c.blue);
    EXPECT_EQ(sections(kDogfight).back(), "[BornPlace3]");
  }
}

TEST_F(BornPlaces, ASpawnFileMakesOneBornPlaceForEachLineOfABornPlace) {
  twoFlightsOn(1, true);
  ruleSet(1);   // every flyable aircraft for both sides
  struct Case {
    const char* what;
    std::string spawn;
    Lines part;           // from the [BornPlace] line on, section lines only after the places
    bool arenaError;
  };
  const Case cases[] = {
      {"a blank line between two born places", "[BornPlace]\r\n  1 3000 100 200\r\n   \r\n\r\n  2 3000 300 400\r\n",
       {"[BornPlace]", "  1 3000 100 200", "  2 3000 300 400", "[BornPlace0]", "[BornPlace1]"}, false},
      {"only the section line", "[BornPlace]\r\n", {"[BornPlace]"}, false},
      {"no line at all", "", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeData("map1\\0_spawnRed.ini", c.spawn);
    fx.dialogs.clear();
    if (c.arenaError) fx.dialogs.ok(kArenaError);
    ASSERT_TRUE(create());
    EXPECT_EQ(fx.dialogs.shown().size(), c.arenaError ? 1u : 0u);
    Lines part;
    for (const std::string& line : bornPlacePart())
      if (line[0] == '[' || part.size() < 3) part.push_back(line);
    if (c.part.size() > 3) {
      // Each list holds the flyable aircraft.
      EXPECT_EQ(dogfightSection("BornPlace0"), dogfightSection("BornPlace1"));
      EXPECT_GT(dogfightSection("BornPlace0").size(), 20u);
    }
    EXPECT_EQ(part, c.part);
  }
}

TEST_F(BornPlaces, AMapWithoutSpawnFileWarnsExceptForTheArenaOfNoMission) {
  twoFlightsOn(1, true);
  std::filesystem::remove(testing_support::ProgramFixture::hostOf(data("map1\\0_spawnRed.ini")));
  fx.dialogs.ok(kNoSpawn);
  ASSERT_TRUE(create());
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text, kNoSpawn);
  EXPECT_EQ(fx.dialogs.last().title, "Born Place Not Specified");
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);
  EXPECT_TRUE(bornPlacePart().empty());

  fx.dialogs.clear();
  std::filesystem::remove(testing_support::ProgramFixture::hostOf(data("map1\\11_spawnAll.ini")));
  main->cmbMissionType.setListIndex(10);   // ** NONE ** (Dogfight Arena Only)
  flights(twoFlights());
  ASSERT_TRUE(create());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  EXPECT_TRUE(bornPlacePart().empty());
}

TEST_F(BornPlaces, ADamagedDogfightNameStopsTheCreationWithOneBox) {
  twoFlightsOn(1, true);
  ruleSet(0);
  // Line 3, the Yak-1, with a byte the game cannot read.
  writeData("fd_DogfightNames.ini", "I-16type24\r\nLaGG-3series66\r\nYak\x81-1\r\n");
  main->chkNoAi.setValue(0);
  const std::string file = fx.shown(data("fd_DogfightNames.ini"));
  fx.dialogs.ok("The data file '" + file + "' is damaged: record 3: it holds a control character or an undefined byte.");
  EXPECT_FALSE(create());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "Data File Error");
  EXPECT_EQ(staged(kDogfight), "");

  // Shorter than the catalogue: no line for an aircraft of the set.
  writeData("fd_DogfightNames.ini", "I-16type24\r\n");
  fx.dialogs.clear();
  fx.dialogs.ok("The data file '" + file + "' is damaged: record 2: it has no line for the aircraft '(F) LaGG-3 Series 66 (1942)'.");
  EXPECT_FALSE(create());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(staged(kDogfight), "");
}

TEST_F(BornPlaces, RuleSetGoldenWithTheNoParachuteMark) {
  twoFlightsOn(1, true);
  main->chkNPE.setValue(1);
  main->chkSpawnAll.setValue(1);   // which chooses the stored set again: the set is chosen after it
  ruleSet(2);                      // (A)(R) Kuban 1943
  ASSERT_TRUE(create());
  EXPECT_TRUE(fx.dialogs.shown().empty());
  compareGolden("tests/writer_dogfight/golden/rule_set", {kDogfight});
  expectMissionSyntax(staged(kDogfight));
  expectMissionCrossReferences(staged(kDogfight));
}

// The flight groups' lists of a blue player whose side has no aircraft with a flyable dogfight
// name: the red born places offer the red flights' aircraft, the blue ones are emptied.
TEST_F(BornPlaces, FlightGroupsGoldenWithTheEmptyBornPlacesGivenToNoSide) {
  twoFlightsOn(2, false);   // Okinawa, the player blue
  main->flxVXMB.setTextMatrix(1, app::kGridAircraft, "B5N2 Kate (1941)");
  main->flxVXMB.setTextMatrix(5, app::kGridAircraft, "(F) F6F-5 Hellcat (1944)");
  main->flxVXMB.setTextMatrix(6, app::kGridAircraft, "(F) F4U-1A Corsair (1943)");
  for (int col = 1; col <= 13; ++col)
    if (col != app::kGridAircraft) main->flxVXMB.setTextMatrix(6, col, main->flxVXMB.TextMatrix(5, col));
  main->flxVXMB.setTextMatrix(6, app::kGridFlight, "2");
  main->chkNoAi.setValue(1);
  main->chkNoRule.setValue(1);
  ASSERT_TRUE(create());
  // The lists are taken as values: no lists file is written to be read back.
  EXPECT_FALSE(std::filesystem::exists(stagedPath(app::kDogfightListsFile)));
  EXPECT_TRUE(fx.dialogs.shown().empty());
  compareGolden("tests/writer_dogfight/golden/flight_groups", {kDogfight});
  expectMissionSyntax(staged(kDogfight));
  expectMissionCrossReferences(staged(kDogfight));
  EXPECT_EQ(dogfightSection("BornPlace"),
            (Lines{"  0 3000 118000 140000", "  0 3000 130000 152000", "  1 3000 38000 22000", "  1 3000 52000 30000"}));
  EXPECT_EQ(dogfightSection("BornPlace2"), (Lines{"  F6F-5", "  F4U-1A"}));

  // Unticked, the lists come from the rule set and nothing is emptied.
  main->chkNoRule.setValue(0);
  ASSERT_TRUE(create());
  EXPECT_EQ(dogfightSection("BornPlace")[0], "  2 3000 118000 140000");
}

TEST_F(BornPlaces, WithoutTheFlightGroupsListsTheArenaErrorIsShownAndTheCreationGoesOn) {
  twoFlightsOn(1, true);
  main->chkNoRule.setValue(1);
  // The flights' dogfight names cannot be read where a folder holds the names file's name.
  const std::string names = app::DogfightNamesFile(program, main->chkNoAi.Value() != 1);
  const std::filesystem::path namesHost = testing_support::ProgramFixture::hostOf(names);
  std::filesystem::remove(namesHost);
  std::filesystem::create_directories(namesHost);
  fx.dialogs.ok(kArenaError);
  ASSERT_TRUE(create());
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "Dogfight Arena Error");
  EXPECT_EQ(fx.dialogs.last().text,
            std::string(kArenaError) + "\r\n\r\nError 75: Path/File access error (Is a directory): " + namesHost.string());
  // The born places stand without lists; the clean-up cannot match them and keeps them.
  EXPECT_EQ(bornPlacePart(), (Lines{"[BornPlace]", kRedField1, kRedField2, kBlueField1, kBlueField2}));
}

TEST_F(BornPlaces, AFailedDogfightFileKeepsTheMissionFromTheGame) {
  twoFlightsOn(1, true);
  main->chkNoRule.setValue(1);
  // The clean-up works on the new content of the staged file, before anything of the creation
  // reaches the disk; the staged dogfight file itself cannot be written (it is read-only).
  ASSERT_TRUE(create());
  const std::string before = staged(kDogfight);
  std::filesystem::permissions(stagedPath(kDogfight), std::filesystem::perms::owner_read);
  fx.dialogs.ok("There was an error during File writing. Error Code: Main->WriteHeader");
  const std::string delivered = program.gCacheName;
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  EXPECT_FALSE(create());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "File Write Error");
  EXPECT_EQ(program.gCacheName, delivered);
  // The creation changed no staged file: they go together or not at all.
  EXPECT_EQ(staged(kDogfight), before);
  std::filesystem::permissions(stagedPath(kDogfight), std::filesystem::perms::owner_all);
}

} // namespace
