#pragma once
// A program on the shipped data folder whose main window holds the settings and flights a test
// gives, with "Create Mission Now" at hand, the help window's texts recorded and every random
// draw scripted (an unscripted draw fails the creation, so a test sees it).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/staging.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "app/shell/missionrequest.h"
#include "app/writer/mission/create.h"
#include "app/shell/frmTracker.h"
#include "app/writer/flights/syntax.h"
#include "tests/support/build_paths.h"
#include "tests/support/fault_phrase.h"
#include "tests/support/golden.h"
#include "tests/support/line_ends.h"
#include "tests/support/program_fixture.h"

namespace mission_test {

// Columns 1-13 of a flight grid row: planes, skill, aircraft, loadout, unit, squadron, flight,
// fuel, delay, air attack, ground attack, clones, start mode.
using Flight = std::array<std::string, 13>;

using Lines = std::vector<std::string>;

// A flight without planes: no wing.
inline Flight none(const std::string& aircraft = "(F) Yak-1 (1941)", const std::string& unit = "[Ru] 16th Guards IAP VVS",
                   const std::string& flight = "1") {
  return {"0", "Average", aircraft, "Default", unit, "1", flight, "100", "0", "0", "0", "0", "0"};
}

// The player's flight (red, flight 1) and one enemy flight, on the first map.
inline std::array<Flight, 8> twoFlights() {
  return {{
      {"2", "Veteran", "(F) Yak-1 (1941)", "Default", "[Ru] 16th Guards IAP VVS", "1", "1", "100", "0", "1", "0",
       "0", "0"},
      none(), none(), none(),
      {"3", "Average", "(F) Bf-109 G-2 (1942)", "Default", "[De] III. JG 52", "2", "3", "75", "10", "0", "0", "0",
       "0"},
      none(), none(), none(),
  }};
}

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game's mission syntax, in the layout this program writes: CR LF after every line and
// nowhere else, section lines in brackets at the start of a line, every other line two blanks
// and its text without a blank after it, no empty line, only plain ASCII.
inline void expectMissionSyntax(const std::string& bytes) {
  EXPECT_EQ(testing_support::phrase(app::MissionSyntaxFault(bytes)), "");
  // What this program writes is plain ASCII.
  for (unsigned char c : bytes) EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n') << int(c);
  EXPECT_TRUE(testing_support::onlyCrLf(bytes));
  EXPECT_TRUE(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0);
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = std::min(bytes.find("\r\n", start), bytes.size());
    const std::string line = bytes.substr(start, end - start);
    start = end + 2;
    if (line.empty() || line[0] == '[') continue;
    EXPECT_TRUE(line.size() > 2 && line.compare(0, 2, "  ") == 0 && line[2] != ' ' && line.back() != ' ') << line;
  }
}

// What the game looks up between the sections, read here on its own: every [Wing] entry has
// its section and a route; the player flies a listed wing; every waypoint's target names a
// wing whose route is long enough for the target's waypoint index, or an object of the file
// ([Chiefs] or [NStationary]: the carriers flights start from); every objective that names an
// object names a wing, an object of the file or a bridge of the map; every route "[X_Road]"
// has its chief X in [Chiefs] and every "[X_Way]" its wing X in [Wing].
inline void expectMissionCrossReferences(const std::string& bytes) {
  std::map<std::string, std::vector<std::vector<std::string>>> sections;   // lines as words
  std::string current;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(start, end - start);
    start = end + 2;
    if (!line.empty() && line[0] == '[') {
      current = line.substr(1, line.size() - 2);
      sections[current];
      continue;
    }
    std::vector<std::string> words;
    std::istringstream split(line);
    for (std::string word; split >> word;) words.push_back(word);
    if (!words.empty()) sections[current].push_back(words);
  }
  std::set<std::string> wings, chiefs, objects;
  for (const auto& line : sections["Wing"]) wings.insert(line[0]);
  for (const auto& line : sections["Chiefs"]) chiefs.insert(line[0]);
  for (const char* section : {"Chiefs", "NStationary"})
    for (const auto& line : sections[section]) objects.insert(line[0]);
  for (const auto& line : sections["MAIN"])
    if (line[0] == "player") {
      EXPECT_TRUE(line.size() == 2 && wings.count(line[1])) << "the player flies no wing";
    }
  for (const auto& [name, lines] : sections) {
    const auto endsIn = [&](const std::string& end) {
      return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    if (endsIn("_Road")) {
      EXPECT_TRUE(chiefs.count(name.substr(0, name.size() - 5))) << "[" << name << "] has no chief";
    }
    if (endsIn("_Way")) {
      EXPECT_TRUE(wings.count(name.substr(0, name.size() - 4))) << "[" << name << "] has no wing";
    }
  }
  for (const auto& target : sections["Target"]) {
    if (target.size() < 10) continue;
    const std::string& name = target[9];
    const bool bridge = name.rfind("Bridge", 0) == 0 && name.size() > 6 &&
                        name.find_first_not_of("0123456789", 6) == std::string::npos;
    EXPECT_TRUE(wings.count(name) || objects.count(name) || bridge) << "an objective names " << name;
  }
  for (const std::string& wing : wings) {
    SCOPED_TRACE(wing);
    EXPECT_TRUE(sections.count(wing)) << "no section";
    EXPECT_FALSE(sections[wing + "_Way"].empty()) << "no route";
    for (const auto& point : sections[wing + "_Way"]) {
      std::vector<std::string> target(point.begin() + std::min<std::size_t>(5, point.size()), point.end());
      if (!target.empty() && target.back() == "&1") target.pop_back();
      if (target.empty()) continue;
      const bool twoWords = target.size() == 2 && target[1].find_first_not_of("0123456789") == std::string::npos;
      EXPECT_TRUE(twoWords) << point[0] << ": a target is a name and a waypoint index";
      if (!twoWords) continue;
      const int index = std::stoi(target[1]);
      if (wings.count(target[0])) {
        EXPECT_LT(index, static_cast<int>(sections[target[0] + "_Way"].size())) << target[0] << " has no waypoint " << index;
      } else {
        EXPECT_TRUE(objects.count(target[0])) << point[0] << " names " << target[0] << ", no wing nor object";
      }
    }
  }
}

// The advanced grid's default cell of a column.
inline std::string advancedDefault(int col) {
  if (col == 1 || (col >= 18 && col <= 23)) return "0";
  if (col >= 24) return "Default";
  switch ((col - 2) % 4) {
    case 0: return "Average";
    case 3: return "1";
    default: return "Default";
  }
}

// The eight flights into the main window's grids, rows 1-4 in the player's colour and rows
// 5-8 in the other side's, as the flight editor leaves them; the clone and advanced grids get
// their defaults. Row 1 is left the current row.
inline void fillFlights(app::frmMain& main, const std::array<Flight, 8>& rows) {
  const ui::Color own = main.optRed.Value() ? ui::kRed : ui::kBlue;
  const ui::Color other = own == ui::kRed ? ui::kBlue : ui::kRed;
  static const char* const cloneDefaults[] = {"0", "150", "150", "30", "20", "200", "1", "5", "1", "0"};
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 13; ++c) main.flxVXMB.setTextMatrix(r, c, rows[r - 1][c - 1]);
    for (int c = 1; c <= 10; ++c) main.flx2.setTextMatrix(r, c, cloneDefaults[c - 1]);
    for (int c = 1; c <= 27; ++c) main.flx3.setTextMatrix(r, c, advancedDefault(c));
    for (ui::Grid* g : {&main.flxVXMB, &main.flx2, &main.flx3}) {
      g->setRow(r);
      g->setCol(0);
      g->setCellBackColor(r <= 4 ? own : other);
      g->setCellForeColor(ui::kWhite);
    }
  }
  main.flxVXMB.setRow(1);
  main.flxVXMB.setCol(1);
}

// The writer's side of the windows in a creation that has none: it answers as windows would
// that need not change anything.
class NoWindows : public app::WriterHost {
public:
  void ShowBusy(bool) override {}
  void ShowHelp(int topic) override { ADD_FAILURE() << "help text " << topic; }
  void PlayerDelayCleared(int) override {}
  void EndProgram() override { ADD_FAILURE() << "program ended"; }
};

class MissionTest : public ::testing::Test {
protected:
  testing_support::ProgramFixture fx{testing_support::ProgramOptions{true, true, true}};
  app::Program& program = fx.program();
  app::frmMain* main = nullptr;
  int playFlight_ = 1, playPosition_ = 0;   // chosen by settings(), selected by flights()
  // The texts the help window showed, in order.
  std::vector<std::string> helpTexts;

  void SetUp() override {
    fx.setFolders();
    main = &program.form<app::frmMain>();
    fx.host.whenModal("frmTips", [this](ui::Form& form) {
      helpTexts.push_back(static_cast<app::frmTips&>(form).txtTips.Text());
      form.Hide();
    });
  }

  // Map (1 or 2), mission type (list index), side, player flight and position, the take-off
  // boxes. The main window's rules run as the user's choices would run them, so the flights
  // are set afterwards.
  void settings(int mapNo, int missionType, bool red, int playFlight, int position, bool friendField,
                bool enemyField) {
    main->cmbMap.setListIndex(mapNo - 1);
    ASSERT_EQ(program.gMapNo, mapNo);
    (red ? main->optRed : main->optBlue).setValue(true);
    main->cmbMissionType.setListIndex(missionType);
    // The player's flight and position are chosen once the flights stand: the player-flight
    // rules judge them against the rows.
    playFlight_ = playFlight;
    playPosition_ = position;
    main->chkAirfield.setValue(friendField ? 1 : 0);
    main->chkEnemyField.setValue(enemyField ? 1 : 0);
  }

  // The eight flights, rows 1-4 in the player's colour and rows 5-8 in the other side's; the
  // clone and advanced grids get their defaults.
  void flights(const std::array<Flight, 8>& rows) {
    fillFlights(*main, rows);
    // Through "None", which takes the player to position 1, so that a position left from
    // before is not judged against the new flight.
    main->cmbPlayFlight.setListIndex(0);
    main->cmbPlayFlight.setListIndex(playFlight_);
    main->cmbPlayPosition.setListIndex(playPosition_);
  }

public:
  static std::string advancedDefault(int col) { return mission_test::advancedDefault(col); }

protected:
  // The settings of the advanced grid's row: column and text pairs.
  void advanced(int row, std::initializer_list<std::pair<int, const char*>> cells) {
    for (auto [col, text] : cells) main->flx3.setTextMatrix(row, col, text);
  }

  std::string staging() const { return fx.dataFolder + "staging\\"; }
  std::filesystem::path stagedPath(const std::string& name) const {
    return testing_support::ProgramFixture::hostOf(staging() + name);
  }
  // The bytes of a staged file, "" when there is none.
  std::string staged(const std::string& name) const { return readFile(stagedPath(name)); }
  // The lines of a staged file, without their CR LF.
  Lines stagedLines(const std::string& name) const {
    const std::string bytes = staged(name);
    Lines lines;
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", start);
      lines.push_back(bytes.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 2;
    }
    return lines;
  }

  // The lines of a section of the staged single file, without its head line.
  Lines section(const std::string& name, const char* file = app::kSingleMissionFile) {
    const std::string bytes = staged(file);
    Lines lines;
    bool inside = false;
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", start);
      const std::string line = bytes.substr(start, end - start);
      start = end + 2;
      if (!line.empty() && line[0] == '[') {
        inside = line == "[" + name + "]";
        continue;
      }
      if (inside) lines.push_back(line);
    }
    return lines;
  }

  std::string data(const std::string& name) const { return fx.dataFolder + name; }
  void writeData(const std::string& name, const std::string& bytes) {
    const std::filesystem::path host = testing_support::ProgramFixture::hostOf(data(name));
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary | std::ios::trunc) << bytes;
  }

  // The Planner's grid: the flight plan of the last creation that built one.
  ui::Grid& table() { return program.form<app::frmTracker>().flxTrak; }
  // The windows as "Create Mission Now" reads them, and their answers to the writer, for the
  // writers' steps run one at a time.
  app::MissionRequest request() { return app::ReadMissionRequest(program); }
  app::MainWindowHost host{program};
  // A flight plan of a test's own, for the writers' steps run one at a time.
  app::FlightPlan plan;
  // The plan the Planner shows, as a flight plan again.
  app::FlightPlan planned() {
    app::FlightPlan shown;
    for (int r = 1; r <= app::FlightPlan::kWingRows; ++r)
      for (int c = 1; c <= app::FlightPlan::kColumns; ++c) shown.SetCell(r, c, table().TextMatrix(r, c));
    return shown;
  }

  // Compares staged files with the golden files of a folder below the source tree, or writes
  // them there when ALDEV_WRITE_GOLDEN is set; a rewrite fails the test, so that no run passes
  // without its difference being looked at.
  void compareGolden(const std::string& folderBelowSource, const std::vector<std::string>& names) {
    const std::filesystem::path folder = testing_support::SourceFolder() / folderBelowSource;
    for (const std::string& name : names) testing_support::expectGolden(folder, name, staged(name));
  }
};

} // namespace mission_test
