// The aircraft database of the data folder: its files line up with the aircraft catalogue, its
// flag lines with the criterion lists, its country list with the wizard's, its sheets state what
// the game's class list says and nothing it does not, and every picture it names is there; the
// wizard's step texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "tests/data/data_folder.h"

#include "tests/support/reference.h"

namespace {

using data_test::DataFolder;
using data_test::IsWholeNumber;
using data_test::Record;
using data_test::ToInt;

struct GameClass {
  std::string origin;   // the country code: "ru", "de" ...
  double inService = 0;
  double retired = 0;
};

// The game's aircraft classes with their country and years.
std::map<std::string, GameClass> GameClasses() {
  std::ifstream in(testing_support::referenceDir() / "game-classes" / "aircraft.tsv");
  std::map<std::string, GameClass> classes;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = data_test::SplitTabs(line);
    if (cells.size() < 5) continue;
    // An ace's own aircraft has no years in the list.
    const bool dated = !cells[1].empty() && !cells[4].empty();
    classes[cells[0].substr(4)] = {cells[2].substr(0, 2), dated ? std::stod(cells[1]) : 0.0,
                                   dated ? std::stod(cells[4]) : 0.0};
  }
  return classes;
}

class AircraftDatabase : public DataFolder {
protected:
  std::vector<Record> aircraft = records("fd_Aircraft.ini", "TTTIIII");
  std::vector<Record> combos = records("fd_ComboAircraft.ini", "TTIITTII");
  std::vector<Record> sheets = records("database\\airStatDB.ini", std::string(21, 'T'));
  std::vector<Record> pictures = records("database\\airStatic.ini", "TTTTTT");
  std::vector<std::string> flags = lines("database\\airDB.ini");

  std::vector<std::vector<std::string>> criteria() const {
    std::vector<std::vector<std::string>> lists;
    for (int i = 0; i < 10; ++i) lists.push_back(lines("database\\cmbAir(" + std::to_string(i) + ").ini"));
    return lists;
  }
  // The class that a catalogue row flies: its own, or the first of its combination.
  std::string classOf(const Record& a) const {
    if (IsWholeNumber(a[1])) return combos.at(static_cast<std::size_t>(ToInt(a[1]) - 1))[0];
    return a[1];
  }
};

TEST_F(AircraftDatabase, ItsFilesLineUpWithTheCatalogueAndTheCriterionLists) {
  ASSERT_EQ(flags.size(), aircraft.size());
  ASSERT_EQ(sheets.size(), aircraft.size());
  ASSERT_EQ(pictures.size(), aircraft.size());
  std::size_t length = 0;
  std::vector<std::size_t> starts;
  for (const auto& list : criteria()) {
    ASSERT_GE(list.size(), 1u);
    starts.push_back(length);
    length += list.size();
  }
  for (std::size_t k = 0; k < flags.size(); ++k) {
    SCOPED_TRACE(aircraft[k][0]);
    ASSERT_EQ(flags[k].size(), length);
    EXPECT_EQ(flags[k].find_first_not_of("01"), std::string::npos);
    // Every aircraft meets the first item of every list; of the player, country and year lists,
    // whose facts the game's class list gives, at least one other.
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : length;
      EXPECT_EQ(flags[k][starts[i]], '1') << "list " << i;
      if (i != 0 && i != 2 && i != 3) continue;
      EXPECT_NE(flags[k].find('1', starts[i] + 1), std::string::npos) << "list " << i;
      EXPECT_LT(flags[k].find('1', starts[i] + 1), end) << "list " << i;
    }
    // The player list follows the flyable mark.
    EXPECT_EQ(flags[k][1] == '1', aircraft[k][0].compare(0, 3, "(F)") == 0);
    // The years and the counts are numbers; the speeds, ceiling and range, which the class list
    // does not give, are not stated.
    for (std::size_t f = 2; f < 21; ++f) {
      if (f >= 4 && f < 8) EXPECT_EQ(sheets[k][f], "n/a") << "field " << f + 1;
      else EXPECT_TRUE(IsWholeNumber(sheets[k][f])) << "field " << f + 1;
    }
    // Guns by calibre are not given either.
    for (std::size_t f = 8; f < 16; ++f) EXPECT_EQ(sheets[k][f], "0") << "field " << f + 1;
  }
}

REFERENCE_TEST_F(AircraftDatabase, TheCountryListIsTheWizardsAndTheFiguresAgreeWithTheGame) {
  const auto lists = criteria();
  const std::vector<Record> countries = records("RandomSets\\countries.ini", "TT");
  ASSERT_EQ(countries.size(), lists[2].size());
  EXPECT_EQ(countries[0][0], lists[2][0]);
  EXPECT_EQ(countries[0][1], "a");
  // Record k belongs to position k of the list; its entry is a unit of that country, which the
  // wizard writes into a set: it carries the country's prefix ("[Ru] " for "Soviet Union (VVS)").
  std::vector<std::string> named = lines("fd_countryred.ini");
  for (const std::string& line : lines("fd_countryblue.ini")) named.push_back(line);
  for (std::size_t k = 1; k < countries.size(); ++k) {
    const auto country = std::find_if(named.begin(), named.end(), [&](const std::string& line) {
      return line.size() > 5 && line.substr(5) == lists[2][k];
    });
    ASSERT_NE(country, named.end()) << lists[2][k];
    EXPECT_EQ(countries[k][0].substr(0, 5), country->substr(0, 5)) << countries[k][0];
  }

  const auto game = GameClasses();
  ASSERT_GT(game.size(), 300u);
  // The class list's countries: the sheet's name and the side whose country list holds it.
  const std::map<std::string, std::pair<std::string, std::string>> origins = {
      {"ru", {"Soviet Union", "1"}}, {"us", {"USA", "1"}},        {"gb", {"Great Britain", "1"}},
      {"fr", {"France", "1"}},       {"pl", {"Poland", "1"}},     {"du", {"Netherlands", "1"}},
      {"de", {"Germany", "2"}},      {"fi", {"Finland", "2"}},    {"it", {"Italy", "2"}},
      {"ro", {"Romania", "2"}},      {"sk", {"Slovakia", "2"}},   {"hu", {"Hungary", "2"}},
      {"ja", {"Japan", "2"}},        {"nn", {"Denmark", "2"}}};
  std::size_t countryStart = lists[0].size() + lists[1].size();
  for (std::size_t k = 0; k < aircraft.size(); ++k) {
    SCOPED_TRACE(aircraft[k][0]);
    const std::string cls = classOf(aircraft[k]);
    ASSERT_TRUE(game.count(cls)) << cls;
    const GameClass& g = game.at(cls);
    ASSERT_TRUE(origins.count(g.origin)) << g.origin;
    const Record& s = sheets[k];
    EXPECT_EQ(s[1], origins.at(g.origin).first);
    // The years of service as the class list gives them (an ace's own aircraft, which has none
    // there, those of its type).
    const int first = ToInt(s[2]), last = ToInt(s[3]);
    if (g.inService > 0) {
      EXPECT_EQ(first, static_cast<int>(std::floor(g.inService)));
      EXPECT_EQ(last, static_cast<int>(std::floor(g.retired)));
    }
    EXPECT_LE(first, last);
    EXPECT_GE(first, 1930);
    // The air force of its country, on its own side.
    int forces = 0;
    for (std::size_t c = 1; c < countries.size(); ++c) {
      if (flags[k][countryStart + c] != '1') continue;
      ++forces;
      EXPECT_EQ(countries[c][1], origins.at(g.origin).second) << countries[c][0];
    }
    EXPECT_EQ(forces, 1);
    // The year list holds the years of its service.
    const std::size_t yearStart = countryStart + lists[2].size();
    for (std::size_t y = 1; y < lists[3].size(); ++y) {
      const int year = ToInt(lists[3][y]);
      EXPECT_EQ(flags[k][yearStart + y] == '1', year >= first && year <= last) << year;
    }
  }
}

TEST_F(AircraftDatabase, EveryPictureIsThere) {
  std::set<std::string> named = {"nothingsummer.jpg", "nothingwinter.jpg"};
  for (const Record& r : pictures) {
    named.insert(r[4]);
    named.insert(r[5]);
  }
  for (const std::string& name : named) {
    SCOPED_TRACE(name);
    const std::filesystem::path file = testing_support::ProgramFixture::hostOf(path("database\\pictures\\" + name));
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    char head[3] = {};
    in.read(head, 3);
    EXPECT_EQ(std::string(head, 3), "\xFF\xD8\xFF");   // a JPEG picture
  }
}

TEST_F(AircraftDatabase, TheWizardsStepTexts) {
  const std::string file = "RandomSets\\instructions.ini";
  for (int step = 0; step <= 8; ++step) {
    const std::string text = block(file, step);
    EXPECT_EQ(text.rfind("[0" + std::to_string(step) + "] ", 0), 0u) << text;
    // One line: the wizard's button wraps it itself.
    EXPECT_EQ(text.find('\r'), std::string::npos) << step;
    EXPECT_EQ(text.find('&'), std::string::npos) << step;
  }
  for (int prompt : {100, 200, 300, 400, 500, 600, 700, 800}) EXPECT_FALSE(block(file, prompt).empty()) << prompt;
}

} // namespace
