// The ground objects editor's data: every object class a catalogue names is one the game knows,
// every slot has records that fit it, the names other commands rely on are there, and the
// country lists, prefixes, suggestion sets and help blocks fit together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/game_classes.h"
#include "tests/support/reference.h"
#include "tests/data/data_folder.h"

namespace {

using data_test::DataFolder;
using data_test::Record;

// Describes one ground-object catalogue file: its name, the slot codes each half must fill, and
// whether records are split by side.
struct Catalogue {
  const char* file;
  std::vector<std::string> kinds;   // slot codes of one half (the single slot for 10-13)
  // When true, each slot is checked for sides "1" and "2"; otherwise only for side "0".
  bool twoSided;
};

// The position in this list matters. Tests index it directly: 4 is the parked-aircraft catalogue,
// 8 to 12 are the siren to fire catalogues, and 0 to 7 are the suggestion-set tabs.
const std::vector<Catalogue> kCatalogues = {
    {"g_mcar.ini", {"vv", "aa", "ac", "cc", "ca"}, true},
    {"g_mtank.ini", {"tl", "tm", "th", "ag", "aa"}, true},
    {"g_mship.ini", {"lv", "sb", "su", "dd", "ca", "bb", "cv"}, true},
    {"g_mtrain.ini", {"tt", "aa"}, true},
    {"g_sairplane.ini", {"ff", "ga", "bb", "gg", "ss", "tt", "rr"}, true},
    {"g_sartillery.ini", {"tl", "tm", "th", "ag", "aa", "fa", "ac", "rl"}, true},
    {"g_sship.ini", {"pp", "lv", "sb", "su", "dd", "ca", "bb", "cv"}, true},
    {"g_sobjects.ini", {"ww", "vv", "fa", "aa", "ac", "ag", "ba", "ta"}, true},
    {"g_ssiren.ini", {"ss"}, true},
    {"g_ssearch.ini", {"sl"}, true},
    {"g_slight.ini", {"ll"}, false},
    {"g_ssmoke.ini", {"sm"}, false},
    {"g_sfire.ini", {"ff"}, false},
    {"g_sbuilding.ini", {"op"}, false},
};

class GroundData : public DataFolder {
protected:
  // The game's class lists and the reference missions, when the shared reference is there.
  bool readReference() {
    // False when the class lists cannot be read, and the calling test then fails naming the
    // folder. The two expectations check that entries from the trains and house lists were
    // actually loaded.
    if (!classes.read(testing_support::referenceDir())) return false;
    EXPECT_TRUE(classes.known.count("Trains.USSR_MBV2/AA"));
    EXPECT_TRUE(classes.known.count("House$FurniturePole"));
    return true;
  }

  bool knownClass(const std::string& name) const { return classes.knownClass(name); }

  // Every catalogue line holds six text fields: 0 the shown name, 1 the game class, 2 the slot
  // code, 3 the side ("0", "1" or "2").
  std::vector<Record> catalogue(const Catalogue& c) { return records("database\\" + std::string(c.file), "TTTTTT"); }

  testing_support::GameClasses classes;
};

REFERENCE_TEST_F(GroundData, EveryClassIsOneTheGameKnows) {
  ASSERT_TRUE(readReference()) << "no game class lists at " << testing_support::referenceDir();
  // Counts records across all catalogues; this local shadows the member of the same name.
  std::size_t classes = 0;
  for (const Catalogue& c : kCatalogues) {
    const std::vector<Record> rows = catalogue(c);
    ASSERT_FALSE(rows.empty()) << c.file;
    for (const Record& r : rows) {
      EXPECT_TRUE(knownClass(r[1])) << c.file << ": " << r[0] << " -> " << r[1];
      ++classes;
    }
  }
  EXPECT_GT(classes, 300u);
  // The rule itself: a made-up column name or class is refused.
  EXPECT_FALSE(knownClass("Vehicles.NoSuchCar"));
  EXPECT_FALSE(knownClass("Armor.1-NoSuchTank"));
  EXPECT_FALSE(knownClass("Trains.NoSuchTrain"));
  EXPECT_FALSE(knownClass("vehicles.planes.Plane$MIG_29X"));
}

TEST_F(GroundData, EverySlotHasRecordsThatFitIt) {
  for (const Catalogue& c : kCatalogues) {
    const std::vector<Record> rows = catalogue(c);
    std::set<std::string> names, classes;
    for (const Record& r : rows) {
      EXPECT_TRUE(names.insert(r[0]).second) << c.file << ": " << r[0] << " twice";
      // "Default" and "Remove" are reserved, because the suggestion-set test adds them as valid
      // entries beside the catalogue names.
      EXPECT_NE(r[0], "Default");
      EXPECT_NE(r[0], "Remove");
      EXPECT_TRUE(r[3] == "0" || r[3] == "1" || r[3] == "2") << c.file << ": " << r[0];
    }
    for (const std::string& kind : c.kinds) {
      for (const std::string& side : c.twoSided ? std::vector<std::string>{"1", "2"} : std::vector<std::string>{"0"}) {
        bool fits = false;
        // A side "0" record fits either side. For example, a two-sided "aa" slot with only side
        // "2" records fails for side "1".
        for (const Record& r : rows) fits = fits || (r[2] == kind && (r[3] == side || r[3] == "0"));
        EXPECT_TRUE(fits) << c.file << ": nothing fits the " << kind << " slot of side " << side;
      }
    }
  }
}

TEST_F(GroundData, TheNamesOfTheStandardConfigurationAreThere) {
  const std::vector<std::pair<int, std::string>> fixed = {{8, "Air Raid Siren"},
                                                          {9, "Search Light"},
                                                          {10, "Light 4 - Bright White"},
                                                          {11, "Smoke 7 - Thin Short White"},
                                                          {12, "Fire 3 - Small"}};
  // The indexes 8 to 12 pick the siren, searchlight, light, smoke and fire catalogues out of
  // kCatalogues.
  for (const auto& [category, name] : fixed) {
    bool found = false;
    for (const Record& r : catalogue(kCatalogues[category])) found = found || r[0] == name;
    EXPECT_TRUE(found) << name;
  }
}

TEST_F(GroundData, EveryAircraftOfTheFlightsCanBeParked) {
  std::set<std::string> parked;
  // Index 4 is the parked-aircraft catalogue. Each flight catalogue name (field 0 of
  // fd_Aircraft.ini) must appear there under the same name.
  for (const Record& r : catalogue(kCatalogues[4])) parked.insert(r[0]);
  for (const Record& a : records("fd_Aircraft.ini", "TTTIIII"))
    EXPECT_TRUE(parked.count(a[0])) << a[0] << " has no parked twin";
}

TEST_F(GroundData, CountriesAndPrefixesFitTheUnits) {
  // The game's country codes of the sides these lists offer, as the reference's class lists give them.
  const std::set<std::string> countryCodes = {"ru", "us", "gb", "de", "fi", "it", "ro", "hu", "sk", "ja"};
  const std::vector<std::string> red = lines("database\\g_cred.ini");
  const std::vector<std::string> blue = lines("database\\g_cblue.ini");
  // At least two lines are required because the first line is skipped. Each later line carries a
  // country code in characters 1 to 2.
  ASSERT_GE(red.size(), 2u);
  ASSERT_GE(blue.size(), 2u);
  for (const auto* list : {&red, &blue})
    for (std::size_t k = 1; k < list->size(); ++k)
      EXPECT_TRUE(countryCodes.count((*list)[k].substr(1, 2))) << (*list)[k] << ": no country code of the game";

  std::set<std::string> prefixes;
  for (const Record& r : records("database\\g_csub.ini", "TT")) {
    prefixes.insert(r[0]);
    // Searching from begin() + 1 skips the first line, so a prefix cannot map to it.
    const bool inRed = std::find(red.begin() + 1, red.end(), r[1]) != red.end();
    const bool inBlue = std::find(blue.begin() + 1, blue.end(), r[1]) != blue.end();
    EXPECT_TRUE(inRed || inBlue) << r[0] << " -> " << r[1];
  }
  // Every unit of the unit catalogue finds its country by its first four characters.
  for (const Record& unit : records("fd_Regiments.ini", "TTTTTT")) {
    // Fields 0 and 2 are the red and blue unit names; "0" marks an empty entry.
    for (int field : {0, 2}) {
      if (unit[field] == "0") continue;
      EXPECT_TRUE(prefixes.count(unit[field].substr(0, 4))) << unit[field];
    }
  }
}

TEST_F(GroundData, SuggestionSetsHaveALineForEveryCountryAndPeriod) {
  const std::size_t nr = lines("database\\g_cred.ini").size(), nb = lines("database\\g_cblue.ini").size();
  // Three lines for every red and every blue country beyond each list's first line. For example, 5
  // red and 4 blue lines need 3*4 + 3*3 = 21.
  const std::size_t needed = 3 * (nr - 1) + 3 * (nb - 1);
  for (int tab : {0, 1, 2, 3, 4, 5, 6, 7}) {
    // Tab 4 uses the unnumbered file; the last check shows that no "(4)" variant ships.
    const std::string file = tab == 4 ? "database\\g_cset.ini" : "database\\g_cset(" + std::to_string(tab) + ").ini";
    const std::vector<std::string> setLines = lines(file);
    EXPECT_EQ(setLines.size(), needed) << file;
    std::set<std::string> names = {"Default", "Remove"};
    for (const Record& r : catalogue(kCatalogues[tab])) names.insert(r[0]);
    for (std::size_t k = 0; k < setLines.size(); ++k) {
      std::vector<std::string> entries;
      std::stringstream in(setLines[k]);
      std::string entry;
      while (std::getline(in, entry, ',')) entries.push_back(entry);
      // Only the first kinds.size() entries are checked against the catalogue names; extra entries
      // on a line are allowed.
      ASSERT_GE(entries.size(), kCatalogues[tab].kinds.size()) << file << " line " << k + 1;
      for (std::size_t e = 0; e < kCatalogues[tab].kinds.size(); ++e)
        EXPECT_TRUE(names.count(entries[e])) << file << " line " << k + 1 << ": " << entries[e];
    }
  }
  EXPECT_FALSE(exists("database\\g_cset(4).ini"));
}

TEST_F(GroundData, TheEditorsHelpHasABlockForEveryButton) {
  // The markers must be exactly 0 to 9 in file order, and each of those blocks must read back
  // non-empty.
  EXPECT_EQ(blockNumbers("missionDefaults\\GEHelp.ini"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (int n = 0; n <= 9; ++n) EXPECT_FALSE(block("missionDefaults\\GEHelp.ini", n).empty()) << n;
}

} // namespace
