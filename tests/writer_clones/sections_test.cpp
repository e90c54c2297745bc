// Clone sections: the clones' places, start times in their waves, wave skills, fly-over starts,
// the aircraft of an ace's and of a random clone, and the failures that end the clone writing,
// each through whole creations on the shipped data (first map, first mission type).
#include <fstream>
#include <functional>

#include "app/editors/flight/frmFlight.h"
#include "tests/writer_clones/clones_fixture.h"
#include "tests/support/step_creation.h"

using testing_support::StepCreation;

namespace {

using namespace clones_test;

const char* const kReadBox = "There was an error during File reading. Error Code: Main->mwWriteCloneFlights";
// The line a box of the fault a creation ended on begins with.
const std::string kNotCreated = "The mission was NOT created.\r\n\r\n";

// A Yak-1 flight of two planes of the player's side (red) with its clones and start mode.
Flight yaks(const std::string& skill, const std::string& delay, const std::string& clones, const std::string& start,
            const std::string& flight = "1") {
  return {"2", skill, "(F) Yak-1 (1941)", "Default", "[Ru] 16th Guards IAP VVS", "1", flight, "100", delay, "0", "0",
          clones, start};
}

Flight enemy() {
  return {"1", "Average", "(F) Bf-109 G-2 (1942)", "Default", "[De] III. JG 52", "1", "1", "100", "0", "0", "0", "0",
          "7"};
}

// A draw that picks index i of a list of n entries.
double pick(int i, int n) { return (i + 0.5) / n; }

// Lines of fd_Aircraft.ini, 0-based, as the flight editor's aircraft list holds them.
// Positions in the shipped aircraft list.
constexpr int kI16 = 0;
constexpr int kYak = 2;
const std::string kNomadName = "PBN-1 Nomad (Seaplane) (1943)";
const std::string kLaAceName = "(F) La-5FN (Ace) (1943)";

class CloneSections : public CloneTest {
protected:
  // The player flies red and takes off from the field when asked; no player flight.
  void setUpSides(bool ownField) { settings(1, 0, true, 0, 0, ownField, false); }

  // The given flights of the player's side in rows 1-4 and one enemy flight.
  void own(std::initializer_list<std::pair<int, Flight>> rows) {
    std::array<Flight, 8> all{none(), none(), none(), none(), enemy(), none(), none(), none()};
    for (const auto& [row, flight] : rows) all[row - 1] = flight;
    flights(all);
  }

  // Each aircraft of a flight with the flight's skill, so that the clones' wave skill applies.
  void sameSkills(int row, const char* skill) { advanced(row, {{2, skill}, {6, skill}, {10, skill}, {14, skill}}); }

  // The clone names of a plan row, in order.
  Lines clonesOf(int planRow) { return stagedLines("Seed" + std::to_string(planRow) + "Clone.ini"); }

  // The first line of each clone's route.
  Lines firstWaypoints(int planRow, const char* file = app::kSingleMissionFile) {
    Lines first;
    for (const std::string& clone : clonesOf(planRow)) first.push_back(section(clone + "_Way", file).at(0));
    return first;
  }
};

TEST(GetCloneValues, RingsOfEightAroundTheSeed) {
  testing_support::ProgramFixture fx;
  struct Case {
    std::array<const char*, 5> in;   // X, Y, H1, H2, n
    std::array<const char*, 3> out;  // dx, dy, dz
  };
  const Case cases[] = {
      {{"150", "150", "30", "20", "1"}, {"150", "150", "30"}},
      {{"150", "150", "30", "20", "2"}, {"-150", "150", "60"}},
      {{"150", "150", "30", "20", "3"}, {"-150", "-150", "90"}},
      {{"150", "150", "30", "20", "4"}, {"150", "-150", "120"}},
      {{"150", "150", "30", "20", "5"}, {"150", "0", "150"}},
      {{"150", "150", "30", "20", "6"}, {"0", "150", "180"}},
      {{"150", "150", "30", "20", "7"}, {"-150", "0", "210"}},
      {{"150", "100", "30", "20", "8"}, {"0", "-100", "240"}},
      {{"150", "150", "30", "20", "9"}, {"300", "300", "50"}},
      {{"150", "100", "30", "20", "16"}, {"0", "-200", "260"}},
      {{"150", "150", "30", "20", "17"}, {"450", "450", "70"}},
      {{"150", "150", "30", "20", "340"}, {"6450", "-6450", "960"}},
      {{"-200", "75", "-10", "5", "1"}, {"-200", "75", "-10"}},
      {{" 150 ", "150.5", "30", "20", "1"}, {"150", "150", "30"}},
      {{"150", "150", "30", "20", "0"}, {"0", "0", "0"}},
      {{"150", "150", "30", "20", "-4"}, {"0", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.in[0]) + " " + c.in[1] + " " + c.in[2] + " " + c.in[3] + " " + c.in[4]);
    const app::CloneOffsets o = app::GetCloneValues(StepCreation(fx.program()), c.in[0], c.in[1], c.in[2], c.in[3], c.in[4]);
    EXPECT_EQ(o.dx, c.out[0]);
    EXPECT_EQ(o.dy, c.out[1]);
    EXPECT_EQ(o.dz, c.out[2]);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST(GetCloneValues, NoNumberOrBeyond32BitsGivesTheBoxAndEmptyTexts) {
  testing_support::ProgramFixture fx;
  const std::array<const char*, 5> cases[] = {
      {"abc", "150", "30", "20", "1"},
      {"150", "150", "30", "", "1"},
      {"150", "150", "30", "20", "1x"},
      {"2147483647", "150", "30", "20", "9"},
      {"150", "150", "30", "2147483647", "9"},
      {"3000000000", "150", "30", "20", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c[0]) + " " + c[1] + " " + c[2] + " " + c[3] + " " + c[4]);
    fx.dialogs.ok("Error: Module1->GetCloneValues");
    const app::CloneOffsets o = app::GetCloneValues(StepCreation(fx.program()), c[0], c[1], c[2], c[3], c[4]);
    EXPECT_EQ(o.dx + o.dy + o.dz, "");
    EXPECT_EQ(fx.dialogs.pending(), 0u);
  }
}

// Wave skill "1" raises the skill wave by wave, so that the last waves fly with the best; "0"
// and any other value keep the seed's skill.
TEST_F(CloneSections, WaveSkills) {
  struct Case {
    const char* skill;
    const char* clones;
    const char* perWave;
    const char* waveSkill;
    Lines skills;
  };
  const Case cases[] = {
      {"Average", "4", "1", "1", {"1", "2", "3", "3"}},
      {"Rookie", "6", "2", "1", {"0", "1", "1", "2", "2", "3"}},
      {"Rookie", "10", "3", "1", {"0", "0", "1", "1", "1", "2", "2", "2", "3", "3"}},
      {"Ace", "4", "3", "1", {"3", "3", "3", "3"}},
      {"Veteran", "3", "1", "0", {"2", "2", "2"}},
      {"Veteran", "2", "1", "7", {"2", "2"}},
  };
  setUpSides(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.skill) + " " + c.clones + " clones, " + c.perWave + " a wave, mode " + c.waveSkill);
    own({{1, yaks(c.skill, "0", c.clones, "7")}});
    sameSkills(1, c.skill);
    clones(1, {"0", "150", "150", "30", "20", "200", c.perWave, "5", "0", c.waveSkill});
    helpTexts.clear();
    createExpectingSuccess();
    EXPECT_EQ(values(clonesOf(1), "Skill"), c.skills);
    EXPECT_EQ(values(clonesOf(1), "Skill", app::kCoopMissionFile), c.skills);
  }
}

// Wave skill "2": a random skill for each clone, drawn anew for the coop file.
TEST_F(CloneSections, RandomWaveSkills) {
  setUpSides(false);
  own({{1, yaks("Average", "0", "3", "7")}});
  sameSkills(1, "Average");
  clones(1, {"0", "150", "150", "30", "20", "200", "1", "5", "0", "2"});
  for (double r : {0.1, 0.6, 0.9, 0.3, 0.3, 0.3}) fx.scripted.push(r);
  createExpectingSuccess();
  EXPECT_EQ(values(clonesOf(1), "Skill"), (Lines{"0", "2", "3"}));
  EXPECT_EQ(values(clonesOf(1), "Skill", app::kCoopMissionFile), (Lines{"1", "1", "1"}));
  EXPECT_EQ(fx.scripted.left(), 0u);
}

// Per-plane skills of the seed are written for its clones as for the seed; no wave skill then.
TEST_F(CloneSections, PerPlaneSkillsAreTheSeeds) {
  setUpSides(false);
  own({{1, yaks("Average", "0", "2", "7")}});
  advanced(1, {{2, "Ace"}, {6, "Rookie"}});
  clones(1, {"0", "150", "150", "30", "20", "200", "1", "5", "0", "1"});
  createExpectingSuccess();
  for (const std::string& clone : clonesOf(1)) {
    SCOPED_TRACE(clone);
    EXPECT_EQ(values({clone}, "Skill0"), (Lines{"3"}));
    EXPECT_EQ(values({clone}, "Skill1"), (Lines{"0"}));
    EXPECT_TRUE(values({clone}, "Skill").empty());
  }
}

// In the wave modes the seed and the first flights-per-wave minus one clones form the first
// wave and each later wave holds flights-per-wave clones, the minutes between waves apart
// (times the flight number with the added delay); other modes start every clone with its seed.
TEST_F(CloneSections, StartTimesInWaves) {
  struct Case {
    const char* what;
    int row;
    const char* start;
    const char* delay;
    const char* clones;
    const char* perWave;
    const char* minutes;
    const char* added;
    Lines times;
  };
  const Case cases[] = {
      {"two a wave, five minutes apart", 1, "8", "0", "5", "2", "5", "0", {"0", "5", "5", "10", "10"}},
      {"the same with the added delay, flight 3", 3, "8", "0", "5", "2", "5", "1", {"0", "15", "15", "30", "30"}},
      {"one a wave, after the seed's own delay", 1, "8", "10", "3", "1", "5", "0", {"15", "20", "25"}},
      {"three a wave on the ground", 1, "1", "0", "4", "3", "4", "0", {"0", "0", "4", "4"}},
      {"every wave mode", 2, "6", "0", "3", "1", "2", "0", {"2", "4", "6"}},
      {"no wave mode: the seed's delay", 1, "7", "10", "3", "1", "5", "1", {"10", "10", "10"}},
      {"no wave mode, no delay: StartTime 0 all the same", 1, "2", "0", "2", "1", "5", "1", {"0", "0"}},
  };
  setUpSides(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own({{c.row, yaks("Average", c.delay, c.clones, c.start, std::to_string(c.row))}});
    clones(c.row, {"0", "150", "150", "30", "20", "200", c.perWave, c.minutes, c.added, "0"});
    helpTexts.clear();
    createExpectingSuccess();
    EXPECT_EQ(values(clonesOf(c.row), "StartTime"), c.times);
  }
}

// The second wing of a remote and a towed glider in the air start with their first wing's
// delay, wave for wave.
TEST_F(CloneSections, SecondWingsStartWithTheirFirstInWaves) {
  struct Case {
    const char* aircraft;
    const char* unit;
  };
  const Case cases[] = {
      {"(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "[Ru] 16th Guards IAP VVS"},
      {"Li-2 towing G-11 (Special) (1942)", "[Ru] 88th Guards IAP VVS"},
  };
  setUpSides(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aircraft);
    own({{1, {"1", "Average", c.aircraft, "Default", c.unit, "1", "1", "100", "10", "0", "0", "3", "8"}}});
    clones(1, {"0", "150", "150", "30", "20", "200", "1", "5", "0", "0"});
    helpTexts.clear();
    createExpectingSuccess();
    EXPECT_EQ(values(clonesOf(1), "StartTime"), (Lines{"15", "20", "25"}));
    EXPECT_EQ(values(clonesOf(5), "StartTime"), (Lines{"15", "20", "25"}));
  }
}

// For a side that takes off from its field: which of seed and clones take off and which fly
// over the field; a clone flies over at the fly-over height plus its own height step.
TEST_F(CloneSections, FlyOverStarts) {
  struct Case {
    const char* start;
    const char* seed;
    const char* clone;
  };
  const std::string takeOff = "  TAKEOFF 110127.00 100540.00 0 0";
  const std::string flyOver = "  NORMFLY 110127.00 100540.00 230.0 300.0";
  const Case cases[] = {
      {"0", "TAKEOFF", "NORMFLY"}, {"2", "TAKEOFF", "TAKEOFF"}, {"3", "NORMFLY", "NORMFLY"},
      {"4", "NORMFLY", "NORMFLY"}, {"5", "NORMFLY", "TAKEOFF"}, {"6", "NORMFLY", "TAKEOFF"},
  };
  setUpSides(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("start mode ") + c.start);
    own({{1, yaks("Average", "0", "1", c.start)}});
    helpTexts.clear();
    createExpectingSuccess();
    EXPECT_EQ(section("16GvIAP00_Way").at(0).rfind(std::string("  ") + c.seed + " ", 0), 0u);
    EXPECT_EQ(firstWaypoints(1), (Lines{std::string(c.clone) == "TAKEOFF" ? takeOff : flyOver}));
  }
}

// An ace's clones fly its wingmen's aircraft, with the ace's loadout.
TEST_F(CloneSections, AnAcesClonesFlyItsWingmensAircraft) {
  struct Case {
    const char* wingmen;
    const char* cloneClass;
  };
  const Case cases[] = {{"LAGG_3SERIES66", "LAGG_3SERIES66"}, {"", "LA_5FN"}};
  const std::string shipped = readFile(testing_support::ProgramFixture::hostOf(data("fd_ComboAircraft.ini")));
  setUpSides(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cloneClass);
    std::string combos = shipped;
    combos.replace(0, combos.find("\r\n"), std::string("\"LA_5FN\",\"Ace\",1,0,\"") + c.wingmen + "\",\"Wingmen\",3,0");
    writeData("fd_ComboAircraft.ini", combos);
    own({{1, {"4", "Veteran", "(F) La-5FN (Ace) (1943)", "Default", "[Ru] 9th Guards IAP VVS", "1", "1", "100", "0",
              "0", "0", "1", "7"}}});
    helpTexts.clear();
    createExpectingSuccess();
    EXPECT_EQ(values({"9GvIAP00"}, "Class"), (Lines{"air.LA_5FN"}));
    EXPECT_EQ(values(clonesOf(1), "Class"), (Lines{std::string("air.") + c.cloneClass}));
    EXPECT_EQ(values(clonesOf(1), "weapons"), values({"9GvIAP00"}, "weapons"));
  }
}

// A glider's clone n takes off behind clone n of its tug, not behind the tug's own wing.
TEST_F(CloneSections, AGlidersClonesTakeOffWithTheirOwnTugs) {
  setUpSides(true);
  own({{1, {"1", "Average", "Li-2 towing G-11 (Special) (1942)", "Default", "[Ru] 88th Guards IAP VVS", "1", "1",
            "100", "0", "0", "0", "2", "2"}}});
  createExpectingSuccess();
  const Lines tugs = clonesOf(1);
  ASSERT_EQ(tugs.size(), 2u);
  const Lines gliders = firstWaypoints(5);
  ASSERT_EQ(gliders.size(), 2u);
  for (int j = 0; j < 2; ++j) {
    EXPECT_EQ(gliders[j].rfind("  TAKEOFF ", 0), 0u) << gliders[j];
    EXPECT_EQ(gliders[j].substr(gliders[j].rfind(' ', gliders[j].size() - 3) + 1), tugs[j] + " 0");
  }
}

// A master's clone n guides clone n of its remote, not the remote's own wing.
TEST_F(CloneSections, AMastersClonesGuideTheirRemotesClones) {
  setUpSides(false);
  own({{1, {"1", "Ace", "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "Default", "[Ru] 16th Guards IAP VVS",
            "1", "1", "100", "0", "0", "0", "2", "7"}}});
  createExpectingSuccess();
  const Lines remotes = clonesOf(5);
  ASSERT_EQ(remotes.size(), 2u);
  const Lines first = firstWaypoints(1);
  ASSERT_EQ(first.size(), 2u);
  for (int j = 0; j < 2; ++j) EXPECT_EQ(first[j].substr(first[j].rfind(' ', first[j].size() - 3) + 1), remotes[j] + " 0");
  EXPECT_NE(section("16GvIAP00_Way").at(0).find(" 16GvIAP01 0"), std::string::npos);
}

// Each creation reads the clone names it found itself: a second creation whose flights fly for
// other units guides and tows with its own clones' names, not with those of the first.
TEST_F(CloneSections, EachCreationGuidesAndTowsItsOwnClones) {
  setUpSides(true);
  auto create = [&](const std::string& masterUnit, const std::string& tugUnit) {
    own({{1, {"1", "Ace", "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "Default", masterUnit, "1", "1", "100",
              "0", "0", "0", "2", "7"}},
         {2, {"1", "Average", "Li-2 towing G-11 (Special) (1942)", "Default", tugUnit, "1", "1", "100", "0", "0", "0",
              "2", "2"}}});
    helpTexts.clear();
    createExpectingSuccess();
  };
  // The target that closes a clone's first waypoint: its name and index.
  auto target = [](const std::string& line) { return line.substr(line.rfind(' ', line.size() - 3) + 1); };
  create("[Ru] 16th Guards IAP VVS", "[Ru] 88th Guards IAP VVS");
  const Lines firstRemotes = clonesOf(5), firstTugs = clonesOf(2);
  create("[Ru] 9th Guards IAP VVS", "[Ru] 7th Guards IAP VVS");
  const Lines remotes = clonesOf(5), tugs = clonesOf(2);
  ASSERT_EQ(remotes.size(), 2u);
  ASSERT_EQ(tugs.size(), 2u);
  EXPECT_NE(remotes, firstRemotes);
  EXPECT_NE(tugs, firstTugs);
  for (const char* file : {app::kSingleMissionFile, app::kCoopMissionFile}) {
    SCOPED_TRACE(file);
    const Lines masters = firstWaypoints(1, file), gliders = firstWaypoints(6, file);
    ASSERT_EQ(masters.size(), 2u);
    ASSERT_EQ(gliders.size(), 2u);
    for (std::size_t j = 0; j < 2; ++j) {
      EXPECT_EQ(target(masters[j]), remotes[j] + " 0");
      EXPECT_EQ(target(gliders[j]), tugs[j] + " 0");
    }
  }
}

// A master whose remote's clones ran out of names: the creation ends there, in one box; what the
// names that are not there would do to the clones of each file adds none.
TEST_F(CloneSections, AMastersClonesBeyondTheRemotesNames) {
  setUpSides(false);
  writeData("fd_Regiments.ini",
            "\"[Ru] 16th Guards IAP VVS\",\"16GvIAP\",\"[De] III. JG 52\",\"III_JG5_2\",\"ru\",\"de\"\r\n"
            "\"[Ru] 9th Guards IAP VVS\",\"9GvIAP\",\"[De] II. JG 52\",\"II_JG5_2\",\"ru\",\"de\"\r\n"
            "\"[Ru] 7th Guards IAP VVS\",\"7GvIAP\",\"[De] I. JG 52\",\"I_JG5_2\",\"ru\",\"de\"\r\n"
            "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"\r\n");
  // The master's 18 clones take the fourteen names its regiment has left and four of the next;
  // its remote's, starting in the same full regiment, find the first name of the third one free
  // and take that regiment's sixteen, and no more.
  own({{1, {"1", "Ace", "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)", "Default", "[Ru] 16th Guards IAP VVS",
            "1", "1", "100", "0", "0", "0", "18", "7"}}});
  fx.dialogs.ok();
  main->cmdMakeMission.Press();
  EXPECT_TRUE(helpTexts.empty());
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text.rfind(
                kNotCreated + "There was an error during File Handling. Error Code: Main->MakeCloneWingFiles", 0),
            0u)
      << fx.dialogs.last().text;
}

// ---- Random clone aircraft: any aircraft of the catalogue that is no combination, with a
// loadout that is not empty; the draws are scripted.

class RandomClones : public CloneSections {
protected:
  app::frmFlight& editor() { return program.form<app::frmFlight>(); }
  // An aircraft's record of the shipped catalogue: its position, first loadout record and the
  // number of its loadouts.
  struct Listed {
    int position = -1, first = 0, loadouts = 0;
  };
  Listed listed(const std::string& name) {
    std::ifstream in(testing_support::ProgramFixture::hostOf(data("fd_Aircraft.ini")), std::ios::binary);
    int position = 0;
    for (std::string line; std::getline(in, line); ++position) {
      if (line.rfind("\"" + name + "\",", 0) != 0) continue;
      const std::size_t last = line.rfind(','), before = line.rfind(',', last - 1);
      return {position, std::stoi(line.substr(before + 1, last - before - 1)), std::stoi(line.substr(last + 1))};
    }
    ADD_FAILURE() << name << " is not in the shipped catalogue";
    return {};
  }
  int kNomad = -1, kLaAce = -1;
  int yakLoadouts = 0, i16Loadouts = 0, nomadLoadouts = 0;
  void SetUp() override {
    CloneSections::SetUp();
    kNomad = listed(kNomadName).position;
    kLaAce = listed(kLaAceName).position;
    yakLoadouts = listed("(F) Yak-1 (1941)").loadouts;
    i16Loadouts = listed("(F) I-16 Type 24 (1941)").loadouts;
    nomadLoadouts = listed(kNomadName).loadouts;
  }
  void aircraft(int index) { fx.scripted.push(pick(index, editor().cmbAircraft.ListCount())); }
  // The request, with the rule set's aircraft of a side that random clones draw from.
  app::MissionRequest randomRequest(int side) {
    app::MissionRequest r = request();
    r.frmDB1.cmbResults(side) = app::RuleSetAircraft(program, side);
    return r;
  }
  void loadout(int index, int count, int times = 1) {
    for (int t = 0; t < times; ++t) fx.scripted.push(pick(index, count));
  }
};

TEST_F(RandomClones, CloneRandomPlaneDrawsAgainBoundedly) {
  struct Case {
    const char* what;
    std::function<void()> draws;
    const char* air;
    const char* kind;
    const char* listed;
  };
  const std::vector<Case> cases = {
      {"a seaplane", [&] { aircraft(kNomad), loadout(0, nomadLoadouts); }, "PBN1", "Seaplane", "PBN-1 Nomad (Seaplane) (1943)"},
      {"an ace is drawn again",
       [&] {
         aircraft(kLaAce);
         aircraft(kYak);
         loadout(0, yakLoadouts);
       },
       "YAK_1", "Normal", "(F) Yak-1 (1941)"},
      {"an empty loadout is drawn again",
       [&] {
         aircraft(kYak);
         loadout(yakLoadouts - 1, yakLoadouts, 3);   // "none", the last of its loadouts
         loadout(0, yakLoadouts);
       },
       "YAK_1", "Normal", "(F) Yak-1 (1941)"},
      {"no aircraft that fits in all the draws: the first that fits",
       [&] {
         for (int i = 0; i < app::kCloneRedraws; ++i) aircraft(kLaAce);
         loadout(0, i16Loadouts);
       },
       "I_16TYPE24", "Normal", "(F) I-16 Type 24 (1941)"},
      {"no loadout that fits in all the draws: the first that fits",
       [&] {
         aircraft(kYak);
         loadout(yakLoadouts - 1, yakLoadouts, app::kCloneRedraws);
       },
       "YAK_1", "Normal", "(F) Yak-1 (1941)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.draws();
    app::CloneAircraftChoice chosen;
    const app::AirAndLoadRecord record = app::cloneRandomPlane(StepCreation(program), randomRequest(1), 1, &chosen);
    EXPECT_EQ(record.Air, c.air);
    EXPECT_EQ(record.Wep, "default");
    EXPECT_EQ(record.Flag, c.kind);
    EXPECT_EQ(fx.scripted.left(), 0u);
    EXPECT_TRUE(fx.dialogs.shown().empty());
    // The choice, as the flight editor lists it.
    EXPECT_EQ(chosen.aircraft, c.listed);
    EXPECT_EQ(chosen.loadout, "Default");
  }
}

TEST_F(RandomClones, AnAircraftWithOnlyEmptyLoadoutsGivesTheBoxAndNothing) {
  // The Yak-1's loadouts, every one of them empty.
  const Listed yak = listed("(F) Yak-1 (1941)");
  std::string weapons = readFile(testing_support::ProgramFixture::hostOf(data("fd_Weapons.ini")));
  std::size_t at = 0;
  for (int i = 1; i < yak.first; ++i) at = weapons.find("\r\n", at) + 2;
  std::size_t end = at;
  std::string empty;
  for (int i = 0; i < yak.loadouts; ++i) {
    end = weapons.find("\r\n", end) + 2;
    empty += i == 0 ? "\"Empty (No Ammo)\",\"none\"\r\n" : "\"Guns+Empty " + std::to_string(i) + "\",\"guns\"\r\n";
  }
  weapons.replace(at, end - at, empty);
  writeData("fd_Weapons.ini", weapons);
  aircraft(kYak);
  loadout(0, yak.loadouts, app::kCloneRedraws);
  fx.dialogs.ok("Error: Main->cloneRandomPlane");
  const app::AirAndLoadRecord record = app::cloneRandomPlane(StepCreation(program), randomRequest(2), 2);
  EXPECT_EQ(record.Air + record.Wep + record.Flag, "");
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.scripted.left(), 0u);
}

// A random clone flies its own aircraft and loadout by the slot key of its kind: a seaplane by
// the sea key, a land aircraft by the plain one; the seed's fixed skin only when it flies the
// seed's aircraft. The coop file draws anew.
TEST_F(RandomClones, TheClonesAircraftItsKeyAndSkins) {
  struct Case {
    const char* what;
    const char* seed;
    int drawn;
    const char* cls;
    const char* firstWaypoint;
    bool skin;
  };
  const Case cases[] = {
      {"a Yak's seaplane clone", "(F) Yak-1 (1941)", kNomad, "air.PBN1", "  TAKEOFF 106349.41 102977.84 0 0", false},
      {"a Yak's Yak clone", "(F) Yak-1 (1941)", kYak, "air.YAK_1", "  TAKEOFF 110127.00 100540.00 0 0", true},
      {"a seaplane's land clone", "PBN-1 Nomad (Seaplane) (1943)", kI16, "air.I_16TYPE24",
       "  TAKEOFF 110127.00 100540.00 0 0", false},
  };
  setUpSides(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Flight flight = yaks("Average", "0", "1", "2");
    flight[2] = c.seed;
    flight[4] = "[Ru] 16th Guards IAP VVS";
    own({{1, flight}});
    clones(1, {"1", "150", "150", "30", "20", "200", "1", "5", "0", "0"});
    advanced(1, {{3, "Winter"}});
    for (int file = 0; file < 2; ++file) {
      aircraft(c.drawn);
      loadout(0, c.drawn == kNomad ? nomadLoadouts : c.drawn == kYak ? yakLoadouts : i16Loadouts);
    }
    helpTexts.clear();
    createExpectingSuccess();
    EXPECT_EQ(fx.scripted.left(), 0u);
    for (const char* file : {app::kSingleMissionFile, app::kCoopMissionFile}) {
      SCOPED_TRACE(file);
      EXPECT_EQ(values(clonesOf(1), "Class", file), (Lines{c.cls}));
      EXPECT_EQ(values(clonesOf(1), "weapons", file), (Lines{"default"}));
      EXPECT_EQ(values(clonesOf(1), "skin0", file), c.skin ? Lines{"Winter.bmp"} : Lines{});
      EXPECT_EQ(firstWaypoints(1, file), (Lines{c.firstWaypoint}));
    }
  }
}

// ---- Failures end the clones with the read box, which says that the mission was not created;
// the cooperative file's clones, which would meet them again, add no box.

TEST_F(CloneSections, FailuresEndTheClonesOfEachFile) {
  struct Case {
    const char* what;
    CloneRow clones;
    std::vector<std::string> boxes;
  };
  const std::vector<Case> cases = {
      {"no flights per wave with wave skill Increment",
       {"0", "150", "150", "30", "20", "200", "0", "5", "0", "1"},
       {kNotCreated + kReadBox}},
      {"a spacing that is no number",
       {"0", "wide", "150", "30", "20", "200", "1", "5", "0", "0"},
       {"Error: Module1->GetCloneValues", kNotCreated + kReadBox}},
  };
  setUpSides(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own({{1, yaks("Average", "0", "2", "7")}});
    sameSkills(1, "Average");
    clones(1, c.clones);
    helpTexts.clear();
    fx.dialogs.clear();
    for (const std::string& box : c.boxes) fx.dialogs.ok(box);
    main->cmdMakeMission.Press();
    EXPECT_TRUE(helpTexts.empty());
    ASSERT_EQ(fx.dialogs.shown().size(), c.boxes.size());
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    for (std::size_t i = 0; i < c.boxes.size(); ++i)
      EXPECT_EQ(fx.dialogs.shown()[i].text.rfind(c.boxes[i], 0), 0u) << fx.dialogs.shown()[i].text;
    // A creation that failed leaves no staged mission, nor a half-written one beside it.
    for (const char* file : {app::kSingleMissionFile, app::kCoopMissionFile}) {
      EXPECT_EQ(staged(file), "") << file;
      EXPECT_FALSE(std::filesystem::exists(stagedPath(std::string(file) + ".new"))) << file;
    }
  }
}

// A side whose regiments give no free name any more: the names found so far, each with its
// sections, then the boxes; the creation does not succeed.
TEST_F(CloneSections, TooManyClonesForTheNames) {
  setUpSides(false);
  writeData("fd_Regiments.ini",
            "\"[Ru] 16th Guards IAP VVS\",\"16GvIAP\",\"[De] III. JG 52\",\"III_JG5_2\",\"ru\",\"de\"\r\n"
            "\"[Ru] 9th Guards IAP VVS\",\"9GvIAP\",\"[De] II. JG 52\",\"II_JG5_2\",\"ru\",\"de\"\r\n"
            "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"\r\n");
  // 31 clones take every name that the two regiments have left: the fifteen of the seed's own,
  // then the sixteen of the next one.
  own({{1, yaks("Average", "0", "31", "7")}});
  createExpectingSuccess();
  const Lines names = clonesOf(1);
  ASSERT_EQ(names.size(), 31u);
  EXPECT_EQ(names.at(14), "16GvIAP33");
  EXPECT_EQ(names.at(15), "9GvIAP00");
  const std::string single = staged(app::kSingleMissionFile), coop = staged(app::kCoopMissionFile);

  // One more finds no name: the creation fails in one box, and nothing of it stays, the work
  // files with the names found until then neither.
  own({{1, yaks("Average", "0", "32", "7")}});
  fx.dialogs.ok(kNotCreated + "There was an error during File Handling. Error Code: Main->MakeCloneWingFiles");
  helpTexts.clear();
  main->cmdMakeMission.Press();
  EXPECT_TRUE(helpTexts.empty());
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(clonesOf(1), names);
  EXPECT_EQ(staged(app::kSingleMissionFile), single);
  EXPECT_EQ(staged(app::kCoopMissionFile), coop);
}

// A mission without clones leaves the previous mission's clone work files as they were and
// lists no clone in [Wing].
TEST_F(CloneSections, AMissionWithoutClonesLeavesTheWorkFiles) {
  setUpSides(false);
  own({{1, yaks("Average", "0", "2", "7")}});
  createExpectingSuccess();
  const std::string cloneList = staged(app::kCloneUsedFile);
  const std::string seedFile = staged("Seed1Clone.ini");
  ASSERT_FALSE(cloneList.empty());

  own({{1, yaks("Average", "0", "0", "7")}});
  helpTexts.clear();
  createExpectingSuccess();
  EXPECT_EQ(staged(app::kCloneUsedFile), cloneList);
  EXPECT_EQ(staged("Seed1Clone.ini"), seedFile);
  EXPECT_EQ(section("Wing"), (Lines{"  16GvIAP00", "  III_JG5_200"}));
  EXPECT_EQ(stagedLines(app::kSeedsUsedFile), (Lines{"16GvIAP00", "III_JG5_200"}));
}

} // namespace
