// The shipped rule sets: every aircraft is one of the catalogue's, and a set restricted by team
// gives each team only aircraft of its side that were in service in the set's year, as the
// game's class list has them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/files/textfile.h"
#include "tests/random/random_support.h"

#include "tests/support/reference.h"

namespace {

using namespace random_test;

struct GameClass {
  std::string country;
  double year = 0;
};

std::map<std::string, GameClass> gameClasses() {
  std::map<std::string, GameClass> classes;
  std::ifstream in(testing_support::referencePath("game-classes/aircraft.tsv"));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    if (cells.size() < 3 || cells[1].empty()) continue;
    classes[cells[0].substr(4)] = {cells[2].substr(0, cells[2].find(' ')), std::stod(cells[1])};
  }
  return classes;
}

REFERENCE_TEST_F(RuleSetTest, ShippedSetsHoldCatalogueAircraftOfTheRightSideAndYear) {
  const std::map<std::string, GameClass> classes = gameClasses();
  ASSERT_GT(classes.size(), 300u);
  // The catalogue's names with their classes; a combination's classes from its pair record.
  std::map<std::string, std::vector<std::string>> catalogue;
  std::vector<std::vector<std::string>> combos;
  {
    files::TextInput in(fx.dataFolder + "fd_ComboAircraft.ini");
    while (!in.atEnd()) {
      std::vector<std::string> record;
      for (int i = 0; i < 8; ++i) record.push_back(in.readText());
      combos.push_back(record);
    }
  }
  {
    files::TextInput in(fx.dataFolder + "fd_Aircraft.ini");
    while (!in.atEnd()) {
      std::vector<std::string> record;
      for (int i = 0; i < 7; ++i) record.push_back(in.readText());
      const std::string& cls = record[1];
      if (!cls.empty() && cls.find_first_not_of("0123456789") == std::string::npos) {
        const std::vector<std::string>& pair = combos.at(std::stoi(cls) - 1);
        catalogue[record[0]] = {pair[0], pair[4]};
      } else {
        catalogue[record[0]] = {cls};
      }
    }
  }

  const std::set<std::string> red = {"ru", "us", "gb"}, blue = {"de", "ja", "it", "fi", "ro", "hu"};
  for (std::size_t position = 0; position < kShippedTitles.size(); ++position) {
    const std::string& title = kShippedTitles[position];
    SCOPED_TRACE(title);
    const int setNo = app::RuleSetNumberAt(p, static_cast<int>(position));
    const bool restricted = title.find("(R)") != std::string::npos;
    const bool flyableOnly = title.rfind("(F)", 0) == 0;
    const int year = restricted ? std::stoi(title.substr(title.size() - 4)) : 0;
    int records = 0, flyable[3] = {0, 0, 0};
    app::ReadRuleSet(p, setNo, [&](const app::RuleSetRecord& r) {
      ++records;
      ASSERT_TRUE(catalogue.count(r.aircraft)) << r.aircraft;
      EXPECT_EQ(r.notused, "notused");
      if (flyableOnly) {
        EXPECT_NE(r.aircraft.find("(F)"), std::string::npos) << r.aircraft;
      }
      if (!restricted) {
        EXPECT_EQ(r.team, "a") << r.aircraft;
        return;
      }
      ASSERT_TRUE(r.team == "1" || r.team == "2") << r.aircraft;
      if (r.aircraft.find("(F)") != std::string::npos) ++flyable[r.team == "1" ? 1 : 2];
      for (const std::string& cls : catalogue.at(r.aircraft)) {
        ASSERT_TRUE(classes.count(cls)) << r.aircraft << " " << cls;
        const GameClass& game = classes.at(cls);
        EXPECT_TRUE((r.team == "1" ? red : blue).count(game.country)) << r.aircraft << " " << game.country;
        EXPECT_LT(game.year, year + 1) << r.aircraft;
      }
    });
    EXPECT_GT(records, 0);
    if (restricted) {
      EXPECT_GE(flyable[1], 2);
      EXPECT_GE(flyable[2], 2);
    }
  }
  // The unlimited set offers the whole catalogue.
  std::size_t unlimited = 0;
  app::ReadRuleSet(p, 0, [&](const app::RuleSetRecord&) { ++unlimited; });
  EXPECT_EQ(unlimited, catalogue.size());
}

// The unit field of every shipped set, and every country of the wizard's list, names a unit
// that the flight editor's unit list of that team's side holds, so Randomize Now gives the
// flights that unit.
TEST_F(RuleSetTest, ShippedSetsAndTheCountryListNameUnitsOfTheirSide) {
  std::set<std::string> side[3];   // 1 red, 2 blue
  {
    files::TextInput in(fx.dataFolder + "fd_Regiments.ini");
    bool ended[3] = {false, false, false};
    while (in.moreRecords()) {
      std::vector<std::string> record;
      for (int i = 0; i < 6; ++i) record.push_back(in.readText());
      for (int team : {1, 2}) {
        const std::string& name = record[team == 1 ? 0 : 2];
        ended[team] = ended[team] || name == "0";
        if (!ended[team]) side[team].insert(name);
      }
    }
  }
  ASSERT_GT(side[1].size(), 100u);
  ASSERT_GT(side[2].size(), 100u);
  auto team = [](const std::string& t) { return t == "1" ? 1 : t == "2" ? 2 : 0; };
  for (std::size_t position = 0; position < kShippedTitles.size(); ++position) {
    SCOPED_TRACE(kShippedTitles[position]);
    std::set<std::string> units;
    app::ReadRuleSet(p, app::RuleSetNumberAt(p, static_cast<int>(position)), [&](const app::RuleSetRecord& r) {
      if (r.team == "a") {
        EXPECT_EQ(r.unit, "temp") << r.aircraft;
      } else {
        EXPECT_TRUE(side[team(r.team)].count(r.unit)) << r.aircraft << " " << r.unit;
        units.insert(r.unit);
      }
    });
    // A set restricted by team names one unit for each team.
    EXPECT_LE(units.size(), 2u);
  }
  files::TextInput in(fx.dataFolder + "RandomSets\\countries.ini");
  int countries = 0;
  while (in.moreRecords()) {
    const std::string entry = in.readText(), countryTeam = in.readText();
    ++countries;
    if (countryTeam == "a") {
      EXPECT_EQ(entry, "All Countries");
    } else {
      EXPECT_TRUE(side[team(countryTeam)].count(entry)) << entry;
      EXPECT_EQ(entry.find(','), std::string::npos) << entry;
    }
  }
  EXPECT_EQ(countries, database().cmbAir(2).ListCount());
}

} // namespace
