// Random, Random All and All = First of the ground objects editor, with the random generator
// scripted: every draw fits its slot's type code and side, one draw a slot, the countries never
// "no country"; slots that no record fits keep their choice and are named in one box.
#include <map>
#include <random>

#include "tests/editors_ground/ground_support.h"

namespace {

using namespace ground_test;

// The editor loaded alone, its draws taken from the script.
struct Scripted {
  Scripted() { fx.setFolders(); }
  frmGround& form() { return fx.program().form<frmGround>(); }
  ProgramFixture fx{{.scriptedRandom = true}};
};

TEST(GroundRandom, EveryDrawOfRandomAllFitsItsSlot) {
  Scripted g;
  frmGround& f = g.form();
  std::mt19937 engine(24);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::map<std::pair<int, int>, std::set<int>> seen;   // the records each slot received
  std::set<int> redCountries, blueCountries;
  // Enough presses that each of the shipped red fighters, a few hundred, comes up.
  constexpr int kPresses = 2500;
  for (int press = 0; press < kPresses; ++press) {
    // One draw a slot and one a country: nothing is drawn again.
    for (int d = 0; d < app::kGroundSlots + 2; ++d) g.fx.scripted.push(uniform(engine));
    f.cmdRandomAll.setValue(true);
    ASSERT_EQ(g.fx.scripted.left(), 0u);
    redCountries.insert(f.cmbCountry(0).ListIndex());
    blueCountries.insert(f.cmbCountry(1).ListIndex());
    for (int c = 0; c < app::kGroundCategories; ++c) {
      const int n = app::GroundSlotCount(c);
      for (int s = 0; s < n; ++s) {
        const ui::ComboBox& slot = f.SlotList(c, s);
        const int k = slot.ListIndex();
        ASSERT_GE(k, 2) << "no Default or Remove: " << nameOf(slot);
        seen[std::pair(c, s)].insert(k);
        if (c == 13) continue;   // the pylons take any record
        EXPECT_EQ(f.cmbType(c).List(k), slot.Tag()) << nameOf(slot);
        const std::string side = f.cmbSpeed(c).List(k);
        if (n == 1)
          EXPECT_EQ(side, "0") << nameOf(slot);
        else if (s < n / 2)
          EXPECT_NE(side, "2") << "a blue record in a red slot: " << nameOf(slot);
        else
          EXPECT_NE(side, "1") << "a red record in a blue slot: " << nameOf(slot);
      }
    }
  }
  EXPECT_TRUE(g.fx.dialogs.shown().empty());
  // Any country but the first; the shipped lists have 3 red and 7 blue countries.
  EXPECT_EQ(redCountries, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(blueCountries, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  // Every fitting record can come up: the red fighters of the shipped catalogue, for one.
  std::set<int> redFighters;
  for (int k = 2; k < f.cmbText(4).ListCount(); ++k)
    if (f.cmbType(4).List(k) == "ff" && f.cmbSpeed(4).List(k) != "2") redFighters.insert(k);
  EXPECT_EQ(seen[std::pair(4, 0)], redFighters);
  // The red and the blue slot of a code are drawn apart: either-side ships show in both.
  EXPECT_TRUE(seen[std::pair(6, 7)].count(f.cmbText(6).FindExact("Steel Runway")));
  EXPECT_TRUE(seen[std::pair(6, 15)].count(f.cmbText(6).FindExact("Steel Runway")));
}

TEST(GroundRandom, DrawsWrittenOutByHand) {
  Scripted g;
  frmGround& f = g.form();
  chooseEverywhere(f, 1);
  f.cmbCountry(0).setListIndex(0);
  f.cmbCountry(1).setListIndex(0);

  // Trains: one red train, two red AA trains, one blue train, one blue AA train.
  for (double r : {0.9, 0.9, 0.0, 0.9}) g.fx.scripted.push(r);
  f.cmdRandom(3).setValue(true);
  EXPECT_EQ(f.cmbT3(0).Text(), "Soviet Armoured Train");
  EXPECT_EQ(f.cmbT3(1).Text(), "Soviet Equipment Train with AA");
  EXPECT_EQ(f.cmbT3(2).Text(), "German Cargo Train");
  EXPECT_EQ(f.cmbT3(3).Text(), "German Cargo Train with AA");

  // The last tab: sirens and lights of each side, then the effects, then the pylon.
  for (double r : {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.99, 0.7}) g.fx.scripted.push(r);
  f.cmdRandom(8).setValue(true);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(f.cmbT8(s).Text(), "Air Raid Siren");
    EXPECT_EQ(f.cmbT9(s).Text(), "Search Light");
  }
  EXPECT_EQ(f.cmbT10(0).Text(), "Light 4 - Bright White");
  EXPECT_EQ(f.cmbT11(0).Text(), "Smoke 10");   // the 7th of 12 smokes
  EXPECT_EQ(f.cmbT12(0).Text(), "Fire 3 - Small");
  EXPECT_EQ(f.cmbT13(0).Text(), "Pole (Pylon Marker)");

  // Static aircraft: the countries first, never entry 0.
  g.fx.scripted.push(0.0);     // red: 1 of 3
  g.fx.scripted.push(0.999);   // blue: 7 of 7
  for (int s = 0; s < 14; ++s) g.fx.scripted.push(0.0);
  f.cmdRandom(4).setValue(true);
  EXPECT_EQ(f.cmbCountry(0).Text(), "[ru] Soviet Union");
  EXPECT_EQ(f.cmbCountry(1).Text(), "[ja] Japan");
  EXPECT_EQ(f.cmbT4(0).Text(), "(F) I-16 Type 24 (1941)");   // the first red fighter
  EXPECT_EQ(f.cmbT4(7).Text(), "(F) Bf-109 E-4 (1940)");     // the first blue fighter
  EXPECT_EQ(g.fx.scripted.left(), 0u);

  // Each tab left the others alone; an index outside the tabs draws nothing.
  for (int c : {0, 1, 2, 5, 6, 7})
    for (int s = 0; s < app::GroundSlotCount(c); ++s) EXPECT_EQ(f.SlotList(c, s).ListIndex(), 1) << c << "," << s;
  f.cmdRandom_Click(9);
  f.cmdRandom_Click(-1);
  EXPECT_TRUE(g.fx.dialogs.shown().empty());
}

TEST(GroundRandom, SlotsNoRecordFitsKeepTheirChoiceAndAreNamedOnce) {
  Scripted g;
  // Only red trains, and a blue country list without a country.
  auto write = [&](const std::string& name, const std::string& bytes) {
    shell_test::writeData(g.fx, "database/" + name, bytes);
  };
  write("g_mtrain.ini",
        "\"Red Train\",\"Trains.USSR_ArmorTrainOB3\",\"tt\",\"1\",\"\",\"\"\r\n"
        "\"Red AA Train\",\"Trains.USSR_MBV2/AA\",\"aa\",\"1\",\"\",\"\"\r\n");
  std::string sets;
  for (int i = 0; i < 9; ++i) sets += "Red Train,Red AA Train\r\n";
  write("g_cset(3).ini", sets);
  write("g_cblue.ini", "[nn] No Country (Default)\r\n");
  write("g_csub.ini", "\"[Ru]\",\"[ru] Soviet Union\"\r\n");
  frmGround& f = g.form();
  ASSERT_TRUE(g.fx.dialogs.shown().empty());
  chooseEverywhere(f, 1);

  // Random of the trains tab: the red slots drawn, the blue ones keep "Remove".
  g.fx.scripted.push(0.3);
  g.fx.scripted.push(0.3);
  g.fx.dialogs.ok();
  f.cmdRandom(3).setValue(true);
  EXPECT_EQ(choices(f, 3), "2,3,1,1");
  ASSERT_EQ(g.fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(g.fx.dialogs.last().text,
            "Error:  frmGround->cmdRandom\r\n\r\nNo object of the catalogue fits these slots; they were left as they "
            "are:\r\nMoving Trains: Trains (Blue/Axis)\r\nMoving Trains: Trains w/ AA Guns (Blue/Axis)");
  EXPECT_EQ(g.fx.dialogs.last().buttons, ui::Buttons::OK);

  // Random All: every other slot drawn, the blue country kept, everything said in one box.
  for (int d = 0; d < app::kGroundSlots - 2 + 1; ++d) g.fx.scripted.push(0.5);
  g.fx.dialogs.ok();
  f.cmdRandomAll.setValue(true);
  EXPECT_EQ(g.fx.scripted.left(), 0u);
  ASSERT_EQ(g.fx.dialogs.shown().size(), 2u);
  EXPECT_EQ(g.fx.dialogs.last().text,
            "Error:  frmGround->cmdRandomAll\r\n\r\nNo object of the catalogue fits these slots; they were left as "
            "they are:\r\nMoving Trains: Trains (Blue/Axis)\r\nMoving Trains: Trains w/ AA Guns (Blue/Axis)\r\n\r\n"
            "The Blue/Axis country list holds no country to draw; it was left as it is.");
  EXPECT_EQ(f.cmbCountry(0).ListIndex(), 2);   // 0.5 of the 3 red countries
  EXPECT_EQ(f.cmbCountry(1).ListIndex(), 0);
  EXPECT_EQ(choices(f, 3), "2,3,1,1");
  EXPECT_GE(f.cmbT7(15).ListIndex(), 2);
}

TEST(GroundRandom, AllEqualsFirstCopiesEachHalfsFirstSlot) {
  Ground g;
  frmGround& f = g.form();
  struct Case {
    int tab;
    std::vector<int> before;
    const char* after;
  };
  const std::vector<Case> cases = {
      // Four slots: slot 1 takes slot 0's choice, slot 3 takes slot 2's.
      {3, {5, 2, 3, 0}, "5,5,3,3"},
      {0, {0, 4, 5, 6, 7, 1, 8, 9, 2, 3}, "0,0,0,0,0,1,1,1,1,1"},
      // A record of one type lands in slots of every type of its half.
      {4, {2, 0, 0, 0, 0, 0, 0, 30, 1, 1, 1, 1, 1, 1}, "2,2,2,2,2,2,2,30,30,30,30,30,30,30"},
      {7, {9, 0, 1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 11, 12, 13}, "9,9,9,9,9,9,9,9,1,1,1,1,1,1,1,1"},
  };
  for (const Case& c : cases) {
    chooseEverywhere(f, 2);
    for (std::size_t s = 0; s < c.before.size(); ++s) f.SlotList(c.tab, static_cast<int>(s)).setListIndex(c.before[s]);
    f.cmdMatch1(c.tab).setValue(true);
    EXPECT_EQ(choices(f, c.tab), c.after) << c.tab;
    f.cmdMatch1(c.tab).setValue(true);   // a second press changes nothing
    EXPECT_EQ(choices(f, c.tab), c.after) << c.tab;
    for (int other = 0; other < app::kGroundCategories; ++other) {
      if (other == c.tab) continue;
      for (int s = 0; s < app::GroundSlotCount(other); ++s) ASSERT_EQ(f.SlotList(other, s).ListIndex(), 2);
    }
  }
  f.cmdMatch1_Click(8);
  EXPECT_EQ(choices(f, 8), "2,2");
}

} // namespace
