// The catalogues of the data folder: aircraft, loadouts, combinations, the files that run
// parallel to the aircraft list, units and countries, and rockets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "app/common/catalogues.h"
#include "app/common/filehelpers.h"
#include "app/common/text.h"
#include "app/shell/clonelimit.h"
#include "app/writer/flights/clones.h"
#include "tests/data/data_folder.h"

#include "tests/support/reference.h"

namespace {

using data_test::DataFolder;
using data_test::IsWholeNumber;
using data_test::Record;
using data_test::ToInt;

const char* const kCombinationMarks[] = {"(Ace)", "(Special)", "(Carrier)", "(Drone)", "(Remote)"};

bool isCombination(const std::string& name) {
  for (const char* mark : kCombinationMarks)
    if (app::IsInString(mark, name)) return true;
  return false;
}

class Catalogues : public DataFolder {
protected:
  std::vector<Record> aircraft = records("fd_Aircraft.ini", "TTTIIII");
  std::vector<Record> weapons = records("fd_Weapons.ini", "TT");
  std::vector<Record> specialWeapons = records("fd_SpecialWeapons.ini", "TTT");
  std::vector<Record> combos = records("fd_ComboAircraft.ini", "TTIITTII");
  std::vector<Record> regiments = records("fd_Regiments.ini", "TTTTTT");

  // A side's unit list: names (field 1 red, 3 blue) up to the record that holds "0".
  std::vector<std::string> units(int nameField) const {
    std::vector<std::string> names;
    for (const Record& r : regiments) {
      if (r[nameField] == "0") return names;
      names.push_back(r[nameField]);
    }
    ADD_FAILURE() << "the unit list of field " << nameField + 1 << " has no end record";
    return names;
  }
  std::vector<std::string> codes(int nameField) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < units(nameField).size(); ++i) out.push_back(regiments[i][nameField + 1]);
    return out;
  }
  std::set<std::string> plainClasses() const {
    std::set<std::string> classes;
    for (const Record& a : aircraft)
      if (!isCombination(a[0])) classes.insert(a[1]);
    return classes;
  }
};

TEST_F(Catalogues, AircraftNamesAreUniqueAndCarryEveryMark) {
  ASSERT_GE(aircraft.size(), 20u);
  std::set<std::string> names;
  for (const Record& a : aircraft) EXPECT_TRUE(names.insert(a[0]).second) << a[0];
  for (const char* mark : {"(F)", "(Ace)", "(Special)", "(Carrier)", "(Drone)", "(Remote)", "(Glider)", "(Seaplane)"}) {
    int n = 0;
    for (const Record& a : aircraft) n += app::IsInString(mark, a[0]);
    EXPECT_GT(n, 0) << mark;
  }
  int flyable = 0;
  for (const Record& a : aircraft) flyable += a[0].compare(0, 4, "(F) ") == 0;
  EXPECT_GT(flyable, 10);
  EXPECT_LT(flyable, static_cast<int>(aircraft.size()));
}

TEST_F(Catalogues, NamesThatTheFlightGridHoldsSurviveTheSetupFile) {
  // The set-up file joins the cells of a grid row with "=" and the rows with "/", unescaped.
  std::vector<std::string> cells;
  for (const Record& a : aircraft) cells.push_back(a[0]);
  for (const Record& w : weapons) cells.push_back(w[0]);
  for (const Record& w : specialWeapons) cells.push_back(w[0]);
  for (int nameField : {0, 2})
    for (const std::string& unit : units(nameField)) cells.push_back(unit);
  for (const std::string& cell : cells) {
    EXPECT_FALSE(app::IsInString("=", cell)) << cell;
    EXPECT_FALSE(app::IsInString("/", cell)) << cell;
    EXPECT_FALSE(cell.empty());
  }
}

TEST_F(Catalogues, BuiltInFlightsFindTheirAircraftLoadoutAndUnits) {
  for (const char* name : {"(F) P-40 E (1941)", "(F) A6M2 (1940)"}) {
    bool found = false;
    for (const Record& a : aircraft) {
      if (a[0] != name) continue;
      found = true;
      const int first = ToInt(a[5]);
      ASSERT_GE(first, 1);
      EXPECT_EQ(weapons.at(first - 1)[0], "Default") << name;
    }
    EXPECT_TRUE(found) << name;
  }
  const auto red = units(0);
  const auto blue = units(2);
  EXPECT_EQ(std::count(red.begin(), red.end(), "[US] USA (No Unit)"), 1);
  EXPECT_EQ(std::count(blue.begin(), blue.end(), "[Ja] Japan (No Unit)"), 1);
  // The built-in flights give both sides the player's country; the unit lookup ends on the
  // last record of the file for the side that does not list it, which must be a unit of that side.
  const Record& last = regiments.back();
  const auto redCodes = codes(0);
  const auto blueCodes = codes(2);
  EXPECT_EQ(std::count(redCodes.begin(), redCodes.end(), last[1]), 1) << last[1];
  EXPECT_EQ(std::count(blueCodes.begin(), blueCodes.end(), last[3]), 1) << last[3];
}

TEST_F(Catalogues, EveryAircraftRecordKnowsItsClassOrCombination) {
  const auto classes = plainClasses();
  for (const Record& a : aircraft) {
    SCOPED_TRACE(a[0]);
    const bool special = a[2] == "special";
    EXPECT_EQ(special, app::IsInString("(Special)", a[0]));
    if (isCombination(a[0])) {
      ASSERT_TRUE(IsWholeNumber(a[1]));
      EXPECT_TRUE(ToInt(a[1]) >= 1 && ToInt(a[1]) <= static_cast<int>(combos.size())) << a[1];
    } else {
      static const std::regex className("[A-Za-z][A-Za-z0-9_]*");
      EXPECT_TRUE(std::regex_match(a[1], className)) << a[1];
      EXPECT_FALSE(app::IsInString("(F)", a[1]));
    }
    // Default units: positions in the side's unit list.
    EXPECT_TRUE(ToInt(a[3]) >= 1 && ToInt(a[3]) <= static_cast<int>(units(0).size())) << a[3];
    EXPECT_TRUE(ToInt(a[4]) >= 1 && ToInt(a[4]) <= static_cast<int>(units(2).size())) << a[4];
  }
  for (const Record& c : combos) {
    SCOPED_TRACE(c[0] + " + " + c[4]);
    // Both parts are aircraft of the catalogue: their skins are found through it.
    EXPECT_TRUE(classes.count(c[0]));
    EXPECT_TRUE(classes.count(c[4]));
    EXPECT_GE(ToInt(c[2]), 1);
    EXPECT_GE(ToInt(c[6]), 1);
    EXPECT_GE(ToInt(c[3]), 0);
    EXPECT_GE(ToInt(c[7]), 0);
  }
}

TEST_F(Catalogues, LoadoutRangesLieInsideTheirFiles) {
  std::vector<int> usedWeapons(weapons.size()), usedSpecial(specialWeapons.size());
  for (const Record& a : aircraft) {
    SCOPED_TRACE(a[0]);
    const bool special = a[2] == "special";
    const auto& file = special ? specialWeapons : weapons;
    auto& used = special ? usedSpecial : usedWeapons;
    const int first = ToInt(a[5]);
    const int count = ToInt(a[6]);
    ASSERT_TRUE(first >= 1 && count >= 1 && first + count - 1 <= static_cast<int>(file.size()))
        << first << ", " << count;
    std::set<std::string> names;
    bool randomPick = false;   // a loadout that a random clone aircraft may get
    for (int i = first - 1; i < first - 1 + count; ++i) {
      const Record& w = file[i];
      ++used[i];
      EXPECT_TRUE(names.insert(w[0]).second) << "loadout twice: " << w[0];
      for (std::size_t k = 1; k < w.size(); ++k) EXPECT_FALSE(w[k].empty() || app::IsInString(" ", w[k])) << w[k];
      randomPick = randomPick || (w[0] != "Empty (No Ammo)" && !app::IsInString("Empty+", w[0]) &&
                                  !app::IsInString("+Empty", w[0]));
    }
    EXPECT_TRUE(randomPick);
  }
  for (std::size_t i = 0; i < usedWeapons.size(); ++i) EXPECT_GT(usedWeapons[i], 0) << "fd_Weapons record " << i + 1;
  for (std::size_t i = 0; i < usedSpecial.size(); ++i) EXPECT_GT(usedSpecial[i], 0) << "special record " << i + 1;
}

TEST_F(Catalogues, TugDelayRewritesExactlyTheTugAndGliderRecords) {
  std::vector<int> run;
  bool ended = false;
  for (const Record& a : aircraft) {
    if (a[2] == "special") {
      EXPECT_FALSE(ended) << "a second run of special records: " << a[0];
      run.push_back(ToInt(a[1]));
    } else if (!run.empty()) {
      ended = true;
    }
  }
  ASSERT_FALSE(run.empty());
  const int delay = ToInt(app::OneLineFile(path("missionDefaults\\tugDelay.ini"), false));
  for (std::size_t i = 0; i < run.size(); ++i) EXPECT_EQ(run[i], run.front() + static_cast<int>(i));
  for (int n = run.front(); n <= run.back(); ++n) {
    const Record& c = combos.at(n - 1);
    EXPECT_EQ(ToInt(c[7]), delay) << c[4];
  }
}

// The game's aircraft classes (class, then whether a player can fly it) from its class list.
std::map<std::string, bool> GameAircraftClasses() {
  const std::filesystem::path list = testing_support::referenceDir() / "game-classes" / "aircraft.tsv";
  std::map<std::string, bool> classes;
  std::ifstream in(list);
  std::string line;
  std::getline(in, line);   // the header
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = data_test::SplitTabs(line);
    if (cells.size() > 5 && cells[0].compare(0, 4, "air.") == 0) classes[cells[0].substr(4)] = cells[5] == "yes";
  }
  return classes;
}

REFERENCE_TEST_F(Catalogues, EveryClassIsOneOfTheGamesAndFlyableOnesCarryTheMark) {
  const auto game = GameAircraftClasses();
  ASSERT_GT(game.size(), 300u) << "the game's class list under " << testing_support::referenceDir();
  // A row flies the first class of its combination, a drone row the second.
  for (const Record& a : aircraft) {
    SCOPED_TRACE(a[0]);
    std::string flown = a[1];
    if (isCombination(a[0])) {
      const Record& c = combos.at(ToInt(a[1]) - 1);
      EXPECT_TRUE(game.count(c[0])) << c[0];
      EXPECT_TRUE(game.count(c[4])) << c[4];
      flown = app::IsInString("(Drone)", a[0]) ? c[4] : c[0];
    }
    ASSERT_TRUE(game.count(flown)) << flown;
    EXPECT_EQ(a[0].compare(0, 4, "(F) ") == 0, game.at(flown)) << flown;
  }
}

TEST_F(Catalogues, CarriersAndMastersDockWithTheGamesOwnPartners) {
  const std::set<std::pair<std::string, std::string>> docking = {
      {"TB_3_4M_34R_SPB", "I_16TYPE24DRONE"}, {"TB_3_4M_34R_SPB", "I_16TYPE5_SPB"}, {"FW_190A8MSTL", "JU_88MSTL"}};
  int pairs = 0;
  for (const Record& c : combos) {
    if (c[1] != "Carrier" && c[1] != "Master") continue;
    ++pairs;
    EXPECT_TRUE(docking.count({c[0], c[4]})) << c[0] << " with " << c[4];
  }
  EXPECT_GE(pairs, 2);
}

TEST_F(Catalogues, ClassSearchesFindTheAircraftsOwnRecord) {
  // The skin loader takes the first catalogue line that holds the class; the dogfight lookup
  // the first line that holds it between commas.
  const auto raw = lines("fd_Aircraft.ini");
  for (const std::string& cls : plainClasses()) {
    for (const std::string& find : {cls, "," + cls + ","}) {
      std::size_t i = 0;
      while (i < raw.size() && !app::IsInString(find, raw[i])) ++i;
      ASSERT_LT(i, raw.size()) << find;
      EXPECT_EQ(aircraft[i][1], cls) << find << " finds " << raw[i];
    }
  }
}

TEST_F(Catalogues, ParallelFilesHaveALineForEachAircraft) {
  const auto skins = lines("fd_Skins.ini");
  const auto noseArt = lines("fd_noseart.ini");
  const auto dogfight = lines("fd_DogfightNames.ini");
  const auto flyable = lines("fd_DogfightNamesFly.ini");
  for (const auto* file : {&skins, &noseArt, &dogfight, &flyable}) EXPECT_EQ(file->size(), aircraft.size());
  static const std::regex folderName("[A-Za-z0-9][A-Za-z0-9_.-]*");
  for (std::size_t i = 0; i < aircraft.size() && i < skins.size() && i < noseArt.size() && i < flyable.size(); ++i) {
    SCOPED_TRACE(aircraft[i][0]);
    EXPECT_TRUE(std::regex_match(skins[i], folderName) && skins[i] != "..") << skins[i];
    EXPECT_TRUE(noseArt[i] == "0" || noseArt[i] == "1") << noseArt[i];
    if (aircraft[i][0].compare(0, 4, "(F) ") != 0) {
      EXPECT_EQ(flyable[i], "VXNOTHING");
    }
    if (flyable[i] != "VXNOTHING") {
      EXPECT_EQ(flyable[i], dogfight[i]);
    }
  }
  int withNoseArt = 0;
  for (const std::string& line : noseArt) withNoseArt += line == "1";
  EXPECT_GT(withNoseArt, 0);
}

TEST_F(Catalogues, TypeScrollJumpsToTheFirstAircraftOfEachGroup) {
  const auto captions = lines("fd_craftjump.ini");
  const auto jumps = lines("fd_craftjumpval.ini");
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.size(), jumps.size());
  int previous = -1;
  for (const std::string& jump : jumps) {
    ASSERT_TRUE(IsWholeNumber(jump)) << jump;
    EXPECT_GT(ToInt(jump), previous);
    EXPECT_LT(ToInt(jump), static_cast<int>(aircraft.size()));
    previous = ToInt(jump);
  }
}

TEST_F(Catalogues, UnitListsEndAtTheirZeroRecordsAndGiveTheCloneLimit) {
  // Records are counted up to and including the first one whose red or blue unit is "0": the
  // end of the shorter list. The longer list goes on beside "0" fields and ends at a record of
  // nothing but "0".
  int n = 0;
  for (const Record& r : regiments) {
    ++n;
    if (r[0] == "0" || r[2] == "0") break;
  }
  const Record& end = regiments.at(n - 1);
  const int shorter = end[0] == "0" ? 0 : 2;
  EXPECT_EQ(end[shorter], "0");
  EXPECT_EQ(end[shorter + 1], "0");
  int longEnd = n - 1;
  while (longEnd < static_cast<int>(regiments.size()) && regiments[longEnd][2 - shorter] != "0") {
    EXPECT_EQ(regiments[longEnd][shorter], "0");
    ++longEnd;
  }
  ASSERT_LT(longEnd, static_cast<int>(regiments.size()));
  EXPECT_EQ(regiments[longEnd], Record(6, "0"));
  // The program's limit from that count: 10 x round(0.8 x round(n / 4 - 1)), in 16 bits.
  const double limit = 10.0 * std::nearbyint(0.8 * std::nearbyint(n / 4.0 - 1.0));
  p.gDataFolder = fx.dataFolder;
  EXPECT_EQ(app::getCloneVar(p), limit) << n << " records";
  EXPECT_GT(limit, 340.0);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  for (int nameField : {0, 2}) {
    const auto names = units(nameField);
    const auto side = codes(nameField);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a unit twice";
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_FALSE(side[i].empty() || side[i] == "0") << names[i];
  }
}

TEST_F(Catalogues, UnitNamesBeginWithACountryOfTheirSidesCountryList) {
  static const std::regex prefix("\\[[A-Za-z]{2}\\] .+");
  const struct {
    int nameField;
    const char* countries;
  } sides[] = {{0, "fd_countryred.ini"}, {2, "fd_countryblue.ini"}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.countries);
    std::set<std::string> listed, used;
    for (const std::string& country : lines(side.countries)) {
      EXPECT_TRUE(std::regex_match(country, prefix)) << country;
      listed.insert(country.substr(0, 4));
    }
    for (const std::string& unit : units(side.nameField)) {
      EXPECT_TRUE(std::regex_match(unit, prefix)) << unit;
      used.insert(unit.substr(0, 4));
    }
    // The country scroll searches the unit list for the country's prefix.
    EXPECT_EQ(listed, used);
  }
}

TEST_F(Catalogues, WingNamesNeverContainATemplateFlightName) {
  // A waypoint's target is named in the templates as r0100 to g0113 and replaced by the wing
  // name. The game's generic units (r01, g01, fr01) name their wings so; the replacement takes
  // the template text in one pass, so their wings are not replaced again (the waypoint
  // writer's tests show it). Every other unit keeps clear of those names.
  static const std::regex templateName("[rg]01[01][0-3]");
  for (const Record& r : regiments)
    for (int field : {1, 3}) {
      if (r[field] == "0" || r[field - 1].find("(No Unit)") != std::string::npos) continue;
      for (int s = 0; s < 4; ++s)
        for (int f = 0; f < 4; ++f) {
          const std::string wing = r[field] + std::to_string(s) + std::to_string(f);
          EXPECT_FALSE(std::regex_search(wing, templateName)) << wing;
        }
    }
}

REFERENCE_TEST_F(Catalogues, RegimentCodesAreThoseOfTheGame) {
  const std::filesystem::path reference = testing_support::referenceDir() / "regiments" / "regiments.ini";
  ASSERT_TRUE(std::filesystem::exists(reference)) << "no reference regiments at " << reference;
  auto armies = testing_support::referenceArmies();
  for (const std::string& code : codes(0)) EXPECT_TRUE(armies["[Red]"].count(code)) << code;
  for (const std::string& code : codes(2)) EXPECT_TRUE(armies["[Blue]"].count(code)) << code;
}

// A unit's code begins the names of its wings (and of its clones'), which the game reads as plain
// ASCII: letters, digits and the marks of its own codes.
TEST(WingCodes, TheCodesAWingNameCanBeginWith) {
  const std::pair<const char*, bool> cases[] = {
      {"16GvIAP", true},   {"III_JG5_2", true}, {"RAF_No128SQN(B)", true}, {"2CG-ANR-dr", true},
      {"us\xC3\xA4", false}, {"us a", false},    {"x[1]", false},           {"a.b", false},
      {"a\tb", false},
  };
  for (const auto& [code, can] : cases) EXPECT_EQ(app::IsWingCode(code), can) << code;
}

TEST_F(Catalogues, EveryUnitCodeCanBeginAWingName) {
  for (const Record& r : regiments)
    for (int field : {1, 3}) EXPECT_TRUE(app::IsWingCode(r[field])) << r[field];
}

REFERENCE_TEST_F(Catalogues, TheGamesOwnUnitCodesCanBeginAWingName) {
  auto armies = testing_support::referenceArmies();
  for (const char* army : {"[Red]", "[Blue]"}) {
    ASSERT_FALSE(armies[army].empty()) << army;
    for (const std::string& code : armies[army]) EXPECT_TRUE(app::IsWingCode(code)) << code;
  }
}

TEST_F(Catalogues, RocketTypesNameTheirObjects) {
  const auto rockets = records("fd_Rockets.ini", "TTTTTTTTT");
  ASSERT_FALSE(rockets.empty());
  std::set<std::string> names;
  for (const Record& r : rockets) {
    EXPECT_TRUE(names.insert(r[3]).second) << r[3];
    EXPECT_FALSE(r[5].empty() || app::IsInString(" ", r[5])) << r[5];
  }
}

} // namespace
