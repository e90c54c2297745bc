// Randomize Now: the eight flights from a shipped rule set with the generator and clock
// scripted, the flyable groups and the player's flight, the drawn positions and their values,
// the glider and ace rules, the title and the briefing header; a set without flyable aircraft
// for a side; and many random set-ups, each created as a mission the game reads.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <set>

#include "app/briefing/frmBrief.h"
#include "app/common/flightgrid.h"
#include "app/common/staging.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/setupfile/setupwriter.h"
#include "app/writer/mission/create.h"
#include "tests/random/random_support.h"
#include "tests/support/file_opens.h"
#include "tests/writer_mission/mission_fixture.h"

#include "tests/support/reference.h"

namespace {

using namespace random_test;

class Randomize : public ::testing::Test {
protected:
  ProgramFixture fx{testing_support::ProgramOptions{true, true, true}};
  app::Program& p = fx.program();
  app::frmMain* main = nullptr;

  void SetUp() override {
    fill(0.0, 2000);   // the start-up's own draws, if any
    main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    drain();
    fx.host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
  }
  void fill(double r, int count) {
    for (int i = 0; i < count; ++i) fx.scripted.push(r);
  }
  void drain() {
    while (fx.scripted.left() > 0) fx.scripted.next();
  }
  app::frmRandom& rules() { return p.form<app::frmRandom>(); }
  void write(const std::string& name, const std::string& bytes) {
    fx.root.write("prog/ini/" ALDEV_DATA_VERSION "/main/RandomSets/" + name, bytes);
  }
  // The current set by its list position; every option box clear but those given.
  void setUp(int setPosition, std::initializer_list<ui::CheckBox*> ticked = {}) {
    rules().cmbPickSet.setListIndex(setPosition);
    rules().chkDupAll.setValue(1);
    rules().chkDupAll.setValue(0);
    for (ui::CheckBox* box : ticked) box->setValue(1);
    rules().btnOK.Press();
  }
  std::string cell(int row, int col) { return main->flxVXMB.TextMatrix(row, col); }
  std::string clone(int row, int col) { return main->flx2.TextMatrix(row, col); }
  void randomize(double r) {
    fill(r, 20000);
    shell_test::userEvent(p, [&] { main->cmdRndGen.userClick(); });
    drain();
  }
};

TEST_F(Randomize, EightFlightsFromTheSetWithNoBoxTicked) {
  setUp(2);   // (A)(R) Kuban 1943: red Soviet aircraft, blue German aircraft
  main->optRed.setValue(true);
  struct Case {
    double r;
    int playFlight;
    std::vector<std::string> aircraft;   // rows 1-8
    std::vector<std::string> planes;
  };
  const std::string drone = "(F) I-16 Drone of a TB-3 Zveno (Drone) (1941)";
  const Case cases[] = {
      // The lowest draws: flights 1 and 2 of each side are the flyable groups, each flight the
      // side's first (flyable) candidate.
      {0.0, 1,
       {"(F) I-16 Type 24 (1941)", "(F) I-16 Type 24 (1941)", "(F) I-16 Type 24 (1941)", "(F) I-16 Type 24 (1941)",
        "(F) Bf-109 E-4 (1940)", "(F) Bf-109 E-4 (1940)", "(F) Bf-109 E-4 (1940)", "(F) Bf-109 E-4 (1940)"},
       {"2", "2", "", "", "2", "2", "", ""}},
      // The highest: flights 3 and 4, the last candidates; the flyable groups the last that
      // flies two to a flight (the drone, a combination flown as one, is kept to one).
      {0.999, 4,
       {drone, drone, "(F) La-5FN (Ace) (1943)", "(F) La-5FN (Ace) (1943)", "He-111Z towing Me-321 (Special) (1942)",
        "He-111Z towing Me-321 (Special) (1942)", "(F) Bf-109 G-6 (Ace) (1943)", "(F) Bf-109 G-6 (Ace) (1943)"},
       {"", "", "2", "2", "", "", "2", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    const std::vector<std::string> before = {cell(3, app::kGridPlanes), cell(7, app::kGridPlanes)};
    randomize(c.r);
    for (int row = 1; row <= 8; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(cell(row, app::kGridAircraft), c.aircraft[static_cast<std::size_t>(row - 1)]);
      const std::string& planes = c.planes[static_cast<std::size_t>(row - 1)];
      // A flyable group: 2 aircraft, no delay.
      if (!planes.empty()) {
        EXPECT_EQ(cell(row, app::kGridPlanes), planes);
        EXPECT_EQ(cell(row, app::kGridDelay), "0");
      }
    }
    EXPECT_EQ(main->cmbPlayFlight.ListIndex(), c.playFlight);
    EXPECT_EQ(main->chkTargets.Value(), 1);
    EXPECT_EQ(main->lblMissionName.Caption(), "Red Random Data: 3/5/2004, 2:07:09 PM");
    EXPECT_EQ(main->chkBrief.Value(), 1);
    EXPECT_FALSE(p.form<app::frmBrief>().txtBrief.Text().empty());
    EXPECT_TRUE(p.gInteractive);
    EXPECT_FALSE(p.gFlightsByCode);
    EXPECT_FALSE(p.form<app::frmFlight>().Visible());
  }
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
}

TEST_F(Randomize, DrawnPositionsAndTheirValues) {
  app::frmRandom& w = rules();
  setUp(2, {&w.chkHeight, &w.chkSpeed, &w.chkFuel, &w.chkDup(1), &w.chkDup(2), &w.chkDup(3), &w.chkDup(4),
            &w.chkDelay, &w.chkDup(8)});
  main->optRed.setValue(true);
  struct Case {
    double r;
    const char *height, *speed, *fuel, *x, *h1, *h2, *overBase, *perWave, *waveMinutes, *delay, *separation;
  };
  const Case cases[] = {
      {0.0, "300", "275", "25", "150", "30", "20", "100", "1", "5", "0", "50"},
      {0.999, "5200", "475", "100", "1150", "530", "520", "1000", "1", "20", "20", "210"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    randomize(c.r);
    EXPECT_EQ(main->cmbHeight.Text(), c.height);
    EXPECT_EQ(main->cmbSpeed.Text(), c.speed);
    EXPECT_EQ(p.form<app::frmFlight>().cmbMuxFltSep.Text(), c.separation);
    for (int row = 1; row <= 8; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(cell(row, app::kGridFuel), c.fuel);
      EXPECT_EQ(clone(row, app::kCloneX), c.x);
      EXPECT_EQ(clone(row, app::kCloneY), c.x);
      EXPECT_EQ(clone(row, app::kCloneH1), c.h1);
      EXPECT_EQ(clone(row, app::kCloneH2), c.h2);
      EXPECT_EQ(clone(row, app::kCloneRunwayHeight), c.overBase);
      // Never more flights a wave than the flight's clones before, plus one: none before.
      EXPECT_EQ(clone(row, app::kClonePerWave), c.perWave);
      EXPECT_EQ(clone(row, app::kCloneWaveMinutes), c.waveMinutes);
      const bool flyable = c.r == 0.0 ? (row == 1 || row == 2 || row == 5 || row == 6)
                                      : (row == 3 || row == 4 || row == 7 || row == 8);
      EXPECT_EQ(cell(row, app::kGridDelay), flyable ? "0" : c.delay);
    }
  }
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
}

// A click reads each catalogue of the data folder from the disk once, however often the eight
// flights through the flight editor look their aircraft, loadouts, units and skins up: with no
// box ticked, and with every box ticked (the rule set drawn too).
TEST_F(Randomize, EachCatalogueIsReadOnceAClick) {
  for (bool every : {false, true}) {
    SCOPED_TRACE(every ? "every box" : "no box");
    setUp(2);
    if (every) {
      rules().chkDupAll.setValue(1);
      rules().btnOK.Press();
    }
    testing_support::FileOpens opens(ProgramFixture::hostOf(fx.dataFolder));
    randomize(0.5);
    const std::map<std::string, int> read = opens.take();
    for (const char* catalogue : {"fd_Aircraft.ini", "fd_Regiments.ini", "fd_Weapons.ini", "fd_Skins.ini"})
      EXPECT_EQ(read.count(catalogue) ? read.at(catalogue) : 0, 1) << catalogue;
    for (const auto& [name, count] : read)
      if (name.rfind("fd_", 0) == 0) {
        EXPECT_EQ(count, 1) << name;
      }
  }
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
}

// The set's unit of each team reaches its flights: the unit list of the flight's side holds it.
TEST_F(Randomize, TheFlightsFlyForTheSetsUnits) {
  setUp(2);   // (A)(R) Kuban 1943
  for (bool red : {true, false}) {
    SCOPED_TRACE(red ? "red player" : "blue player");
    (red ? main->optRed : main->optBlue).setValue(true);
    randomize(0.3);
    for (int row = 1; row <= 8; ++row)
      EXPECT_EQ(cell(row, app::kGridUnit), (row <= 4) == red ? "[Ru] Soviet Union (No Unit)" : "[De] Germany (No Unit)") << row;
  }
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
}

// The flyable groups are groups of two: a combination flown as one (kept to one aircraft by
// the flight editor) flies in them only when its side has no other flyable aircraft.
TEST_F(Randomize, TheFlyableGroupsFlyTwoToAFlight) {
  const std::string carrier = "(F) TB-3 Zveno with I-16 Drones (Carrier) (1941)";
  const std::string remote = "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)";
  write("rnd_set10000.ini", crlf({carrier + ",notused,temp,1", "(F) Yak-1 (1941),notused,temp,1",
                                  remote + ",notused,temp,2"}));
  app::AddRandomSet(p, "Pairs", "Made for a test.", 10000, true);
  setUp(6);
  main->optRed.setValue(true);
  for (double r : {0.0, 0.5, 0.999}) {
    SCOPED_TRACE(r);
    randomize(r);
    const int base = r == 0.0 ? 1 : r == 0.5 ? 2 : 3;
    for (int row : {base, base + 1}) {
      EXPECT_EQ(cell(row, app::kGridAircraft), "(F) Yak-1 (1941)");
      EXPECT_EQ(cell(row, app::kGridPlanes), "2");
      EXPECT_EQ(cell(row + 4, app::kGridAircraft), remote);
      EXPECT_EQ(cell(row + 4, app::kGridPlanes), "1");
    }
    EXPECT_EQ(cell(main->cmbPlayFlight.ListIndex(), app::kGridAircraft), "(F) Yak-1 (1941)");
  }
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
}

TEST_F(Randomize, GlidersAndAces) {
  // Red: an ace and a glider; blue: one fighter.
  write("rnd_set10000.ini", crlf({"(F) La-5FN (Ace) (1943),notused,temp,1", "G-11 (Glider) (1942),notused,temp,1",
                                  "(F) Bf-109 G-2 (1942),notused,temp,2"}));
  app::AddRandomSet(p, "Gliders", "Made for a test.", 10000, true);
  app::frmRandom& w = rules();
  setUp(6, {&w.chkFriendTO, &w.chkEnemyTO});
  main->optRed.setValue(true);
  main->cmbPlayPosition.setListIndex(0);
  // 0.9: both take-off boxes ticked (coin 2), flights 3 and 4 the flyable groups, flights 1
  // and 2 the second candidate (the glider), the player's flight 4 (the ace).
  randomize(0.9);
  EXPECT_EQ(cell(1, app::kGridAircraft), "G-11 (Glider) (1942)");
  EXPECT_EQ(cell(4, app::kGridAircraft), "(F) La-5FN (Ace) (1943)");
  EXPECT_EQ(main->cmbPlayFlight.ListIndex(), 4);
  EXPECT_EQ(main->chkAirfield.Value(), 0);     // a glider on the player's side
  EXPECT_EQ(main->chkEnemyField.Value(), 1);
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
}

// With random clone aircraft drawn, a combination's clones still fly its own aircraft, and the
// set-up drawn is one that Create Mission Now makes.
TEST_F(Randomize, TheClonesOfACombinationFlyItsOwnAircraft) {
  write("rnd_set10000.ini", crlf({"(F) Yak-1 (1941),notused,temp,1", "(F) La-5FN (Ace) (1943),notused,temp,1",
                                  "(F) Bf-109 G-2 (1942),notused,temp,2"}));
  app::AddRandomSet(p, "Aces", "Made for a test.", 10000, true);
  app::frmRandom& w = rules();
  setUp(6, {&w.chkClone, &w.chkDup(0)});
  main->optRed.setValue(true);
  // 0.9: every coin ticks the random clone aircraft, every flight has clones, the red flights fly
  // the ace and the blue ones the fighter.
  randomize(0.9);
  int aces = 0, others = 0;
  for (int row = 1; row <= 8; ++row) {
    SCOPED_TRACE(row);
    ASSERT_NE(cell(row, app::kGridClones), "0");
    const bool ace = cell(row, app::kGridAircraft).find("(Ace)") != std::string::npos;
    (ace ? aces : others) += 1;
    EXPECT_EQ(clone(row, app::kCloneRandom), ace ? "0" : "1");
  }
  EXPECT_GT(aces, 0);
  EXPECT_GT(others, 0);
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
  fill(0.5, 20000);
  shell_test::userEvent(p, [&] { main->cmdMakeMission.Press(); });
  drain();
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
  EXPECT_FALSE(mission_test::readFile(ProgramFixture::hostOf(fx.dataFolder + "staging\\" + app::kSingleMissionFile))
                   .empty());
}

// The artillery and ground editors commit what was drawn: opening either afterwards and
// pressing Cancel keeps the drawn choices, as after reading a set-up.
TEST_F(Randomize, TheEditorsKeepWhatWasDrawnThroughTheirCancel) {
  app::frmRandom& w = rules();
  setUp(2, {&w.chkDup(9), &w.chkDup(10)});
  const std::string before = app::LastSaveLine(p);
  randomize(0.7);
  const std::string drawn = app::LastSaveLine(p);
  ASSERT_NE(drawn, before);
  app::frmArtAI& art = p.form<app::frmArtAI>();
  app::frmGround& ground = p.form<app::frmGround>();
  EXPECT_TRUE(art.optCustom.Value());
  EXPECT_TRUE(ground.optCustom.Value());
  shell_test::userEvent(p, [&] {
    art.CancelButton.Press();
    ground.cmdCancel.Press();
  });
  EXPECT_EQ(app::LastSaveLine(p), drawn);
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
}

TEST_F(Randomize, ASetWithoutFlyableAircraftForASideChangesNothing) {
  write("rnd_set10000.ini", crlf({"(F) Yak-1 (1941),notused,temp,1", "Ar-196 A-3 (Seaplane) (1940),notused,temp,2"}));
  app::AddRandomSet(p, "No blue flyer", "Made for a test.", 10000, true);
  app::frmRandom& w = rules();
  setUp(6, {&w.chkHeight, &w.chkMap, &w.chkWeather});
  const std::string height = main->cmbHeight.Text(), aircraft = cell(1, app::kGridAircraft);
  const std::string title = main->lblMissionName.Caption();
  fx.dialogs.ok("no flyable aircraft for the Blue/Axis team");
  randomize(0.5);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text,
            "The Rule Set '[Custom] No blue flyer' has no flyable aircraft for the Blue/Axis team.  Randomize Now "
            "needs at least one flyable aircraft for each team; please choose another Rule Set.");
  EXPECT_EQ(fx.dialogs.last().title, "VXMG Error");
  EXPECT_EQ(main->cmbHeight.Text(), height);
  EXPECT_EQ(cell(1, app::kGridAircraft), aircraft);
  EXPECT_EQ(main->lblMissionName.Caption(), title);
  EXPECT_EQ(rules().cmbPickSet.ListIndex(), 6);
  EXPECT_TRUE(p.gInteractive);
}

REFERENCE_TEST_F(Randomize, ManySetUpsEachCreateAMissionTheGameReads) {
  // The game's aircraft classes.
  std::set<std::string> classes;
  {
    std::ifstream in(testing_support::referenceDir() / "game-classes" / "aircraft.tsv");
    std::string line;
    while (std::getline(in, line)) classes.insert(line.substr(0, line.find('\t')));
  }
  ASSERT_GT(classes.size(), 300u);
  // Every option on, the rule set drawn too.
  rules().chkDupAll.setValue(1);
  rules().btnOK.Press();
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 0; i < 40000; ++i) fx.scripted.push(uniform(engine));
    shell_test::userEvent(p, [&] { main->cmdRndGen.userClick(); });
    // Each flight's aircraft belongs to its side in the set that is current now.
    std::vector<app::RuleSetRecord> records;
    app::ReadRuleSet(p, p.gRuleSetNo, [&](const app::RuleSetRecord& r) { records.push_back(r); });
    const std::string own = main->optRed.Value() ? "1" : "2";
    for (int row = 1; row <= 8; ++row) {
      const std::string team = row <= 4 ? own : (own == "1" ? "2" : "1");
      bool found = false;
      for (const app::RuleSetRecord& r : records)
        found = found || (r.aircraft == cell(row, app::kGridAircraft) && app::ServesTeam(r, team));
      EXPECT_TRUE(found) << row << " " << cell(row, app::kGridAircraft);
    }
    shell_test::userEvent(p, [&] { main->cmdMakeMission.Press(); });
    drain();
    const std::string bytes = mission_test::readFile(
        ProgramFixture::hostOf(fx.dataFolder + "staging\\" + app::kSingleMissionFile));
    mission_test::expectMissionSyntax(bytes);
    mission_test::expectMissionCrossReferences(bytes);
    for (std::size_t at = bytes.find("Class "); at != std::string::npos; at = bytes.find("Class ", at + 1)) {
      const std::string name = bytes.substr(at + 6, bytes.find("\r\n", at) - at - 6);
      EXPECT_TRUE(classes.count(name)) << name;
    }
    // The creation's boxes: its result only.
    for (const auto& box : fx.dialogs.shown()) ADD_FAILURE() << box.text;
    fx.dialogs.clear();
  }
}

} // namespace
