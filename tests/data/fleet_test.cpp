// The game's whole fleet and every unit: each class and each (class, loadout) pair that the data
// folder names is one the game registers, every class and unit of the game's lists is there, and
// every mission that the tests write or read flies loadouts registered for its classes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/common/text.h"
#include "tests/data/data_folder.h"
#include "tests/support/build_paths.h"
#include "tests/support/reference.h"

namespace {

using data_test::DataFolder;
using data_test::IsWholeNumber;
using data_test::Record;
using data_test::ToInt;

// Classes of the game's list that are no aircraft of its own (test builds of its makers).
const std::set<std::string> kStubs = {"MIG_15", "MIG_21", "MIG_29", "SU_37", "SU_26M2"};

struct GameFleet {
  std::map<std::string, bool> flyable;                       // class -> has a cockpit
  std::map<std::string, std::vector<std::string>> loadouts;   // class -> loadouts, the game's order
  bool registered(const std::string& cls, const std::string& loadout) const {
    const auto it = loadouts.find(cls);
    return it != loadouts.end() && std::find(it->second.begin(), it->second.end(), loadout) != it->second.end();
  }
};

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells = data_test::SplitTabs(line);
  if (!cells.empty() && !cells.back().empty() && cells.back().back() == '\r') cells.back().pop_back();
  return cells;
}

GameFleet ReadFleet() {
  GameFleet fleet;
  std::ifstream aircraft(testing_support::referencePath("game-classes") / "aircraft.tsv");
  std::string line;
  std::getline(aircraft, line);
  while (std::getline(aircraft, line)) {
    const auto cells = Cells(line);
    if (cells.size() > 5) fleet.flyable[cells[0].substr(4)] = cells[5] == "yes";
  }
  std::ifstream loadouts(testing_support::referencePath("game-classes") / "loadouts.tsv");
  std::getline(loadouts, line);
  std::map<std::string, std::map<int, std::string>> ordered;
  while (std::getline(loadouts, line)) {
    const auto cells = Cells(line);
    if (cells.size() > 2) ordered[cells[0].substr(4)][std::stoi(cells[1])] = cells[2];
  }
  for (const auto& [cls, list] : ordered)
    for (const auto& [order, name] : list) fleet.loadouts[cls].push_back(name);
  return fleet;
}

class Fleet : public DataFolder {
protected:
  void SetUp() override {
    fleet = ReadFleet();
    ASSERT_GT(fleet.loadouts.size(), 300u);
  }

  // The classes a catalogue record flies: its own, or the two of its combination.
  std::vector<std::string> classesOf(const Record& a) const {
    if (!IsWholeNumber(a[1])) return {a[1]};
    const Record& c = combos.at(static_cast<std::size_t>(ToInt(a[1]) - 1));
    return {c[0], c[4]};
  }

  GameFleet fleet;
  std::vector<Record> aircraft = records("fd_Aircraft.ini", "TTTIIII");
  std::vector<Record> weapons = records("fd_Weapons.ini", "TT");
  std::vector<Record> special = records("fd_SpecialWeapons.ini", "TTT");
  std::vector<Record> combos = records("fd_ComboAircraft.ini", "TTIITTII");
};

REFERENCE_TEST_F(Fleet, EveryClassAndLoadoutOfTheCatalogueIsRegisteredByTheGame) {
  for (const Record& a : aircraft) {
    SCOPED_TRACE(a[0]);
    const auto classes = classesOf(a);
    for (const std::string& cls : classes) {
      ASSERT_TRUE(fleet.loadouts.count(cls)) << cls;
      EXPECT_FALSE(kStubs.count(cls)) << cls;
    }
    const int first = ToInt(a[5]), count = ToInt(a[6]);
    const bool isSpecial = a[2] == "special";
    for (int i = first - 1; i < first - 1 + count; ++i) {
      if (isSpecial) {
        // A tug and its glider: each part's own loadout.
        const Record& w = special.at(static_cast<std::size_t>(i));
        EXPECT_TRUE(fleet.registered(classes[0], w[1])) << classes[0] << " " << w[1];
        EXPECT_TRUE(fleet.registered(classes.back(), w[2])) << classes.back() << " " << w[2];
      } else {
        // A combination's loadout goes to both its classes.
        const Record& w = weapons.at(static_cast<std::size_t>(i));
        for (const std::string& cls : classes) EXPECT_TRUE(fleet.registered(cls, w[1])) << cls << " " << w[1];
      }
    }
  }
}

REFERENCE_TEST_F(Fleet, EveryAircraftOfTheGameIsThereWithItsLoadoutsInTheGamesOrder) {
  std::map<std::string, const Record*> plain;
  for (const Record& a : aircraft)
    if (!IsWholeNumber(a[1])) {
      EXPECT_TRUE(plain.emplace(a[1], &a).second) << "twice: " << a[1];
    }
  for (const auto& [cls, loadouts] : fleet.loadouts) {
    SCOPED_TRACE(cls);
    if (kStubs.count(cls)) {
      EXPECT_FALSE(plain.count(cls));
      continue;
    }
    ASSERT_TRUE(plain.count(cls));
    const Record& a = *plain.at(cls);
    EXPECT_EQ(a[0].compare(0, 4, "(F) ") == 0, fleet.flyable.at(cls)) << a[0];
    ASSERT_EQ(ToInt(a[6]), static_cast<int>(loadouts.size())) << a[0];
    ASSERT_EQ(loadouts.front(), "default");
    for (std::size_t k = 0; k < loadouts.size(); ++k) {
      const Record& w = weapons.at(static_cast<std::size_t>(ToInt(a[5]) - 1) + k);
      EXPECT_EQ(w[1], loadouts[k]);
      // The two loadouts every class has keep the texts the flight editor has always shown.
      if (loadouts[k] == "default") {
        EXPECT_EQ(w[0], "Default");
      }
      if (loadouts[k] == "none") {
        EXPECT_EQ(w[0], "Empty (No Ammo)");
      }
      if (loadouts[k] != "default" && loadouts[k] != "none") {
        EXPECT_NE(w[0], "Default");
        EXPECT_NE(w[0], "Empty (No Ammo)");
      }
    }
  }
}

REFERENCE_TEST_F(Fleet, EveryUnitOfTheGameIsOnItsSide) {
  const auto armies = testing_support::referenceArmies();
  const std::vector<Record> regiments = records("fd_Regiments.ini", "TTTTTT");
  for (const auto& [army, codeField] : {std::pair<std::string, int>{"[Red]", 1}, {"[Blue]", 3}}) {
    SCOPED_TRACE(army);
    std::set<std::string> listed;
    for (const Record& r : regiments) {
      if (r[codeField - 1] == "0") break;
      EXPECT_TRUE(listed.insert(r[codeField]).second) << "twice: " << r[codeField];
    }
    EXPECT_EQ(listed, armies.at(army));
  }
  // The default units of every aircraft are units of the game, not the generic ones.
  auto side = [&](int nameField) {
    std::vector<std::string> names;
    for (const Record& r : regiments) {
      if (r[nameField] == "0") break;
      names.push_back(r[nameField]);
    }
    return names;
  };
  const std::vector<std::string> red = side(0), blue = side(2);
  for (const Record& a : aircraft) {
    SCOPED_TRACE(a[0]);
    ASSERT_LE(ToInt(a[3]), static_cast<int>(red.size()));
    ASSERT_LE(ToInt(a[4]), static_cast<int>(blue.size()));
    EXPECT_FALSE(app::IsInString("(No Unit)", red.at(static_cast<std::size_t>(ToInt(a[3]) - 1))));
    EXPECT_FALSE(app::IsInString("(No Unit)", blue.at(static_cast<std::size_t>(ToInt(a[4]) - 1))));
  }
}

// (class, loadout) pairs of the wings of a mission text: its class lines and its loadout lines
// of one section. Test sources hold missions as string literals, line by line or with escaped
// line ends; both are read as a run of lines.
std::vector<std::pair<std::string, std::string>> WingLoadouts(const std::string& text) {
  static const std::regex token(R"(\[([A-Za-z0-9_]+)\]|Class air\.([A-Za-z0-9_]+)|weapons ([^\s\\"]+))");
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string cls;
  std::ptrdiff_t at = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[1].matched) {
      cls.clear();
    } else if (m[2].matched) {
      cls = m[2];
      at = m.position(0);
    } else if (!cls.empty() && m.position(0) - at < 200) {
      // A wing's loadout follows its class within a few lines.
      pairs.emplace_back(cls, m[3]);
    }
  }
  return pairs;
}

REFERENCE_TEST_F(Fleet, EveryMissionOfTheTestsFliesRegisteredLoadouts) {
  // A mission of a later release whose loadout the briefer must show as unknown.
  const std::set<std::pair<std::string, std::string>> unknownOnPurpose = {{"YAK_1", "nothing_known"}};
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(testing_support::SourceFolder() / "tests")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".mis" && extension != ".cpp" && extension != ".h") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const auto& [cls, loadout] : WingLoadouts(text.str())) {
      if (unknownOnPurpose.count({cls, loadout})) continue;
      ++checked;
      EXPECT_TRUE(fleet.registered(cls, loadout)) << entry.path().filename() << ": " << cls << " " << loadout;
    }
  }
  EXPECT_GT(checked, 50);
}

} // namespace
