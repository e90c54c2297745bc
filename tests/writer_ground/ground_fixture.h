#pragma once
// Creations with ground sections: the mission tests' program on the shipped data folder, with
// the main window's ground, scenery and objective boxes at hand, two extra maps named for the
// seasons (the first map's folder under the names "Kuban Summer" and "Kuban Winter"), and the
// staged files readable as lines.
#include <fstream>
#include <set>
#include <sstream>

#include "app/writer/ground/groundsections.h"
#include "tests/support/game_classes.h"
#include "tests/writer_mission/mission_fixture.h"

namespace ground_test {

using namespace mission_test;

constexpr int kSummerMap = 3;   // cmbMap index + 1, as settings() takes it
constexpr int kWinterMap = 4;

inline std::vector<std::string> words(const std::string& line) {
  std::stringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A flight of the sea map's Hellcats (red) or Zeros (blue): planes, flight number, start mode.
inline Flight hellcats(const char* planes, const char* flight, const char* mode) {
  return {planes, "Average", "(F) F6F-5 Hellcat (1944)", "Default", "[UN] US Navy (No Unit)", "1", flight, "100", "0",
          "1", "0", "0", mode};
}
inline Flight zeros(const char* planes, const char* flight, const char* mode) {
  return {planes, "Average", "(F) A6M2-21 Zero (1941)", "Default", "[IN] 1st Kokutai - VF", "1", flight, "100", "0",
          "1", "0", "0", mode};
}

// The sea map's flights of a blue player whose flight starts on a carrier; the other side's
// two Hellcat flights.
inline std::array<Flight, 8> carrierFlights() {
  return {{
      {"4", "Veteran", "(F) A6M2-21 Zero (1941)", "Default", "[IN] 1st Kokutai - VF", "1", "1", "100", "0", "0", "2",
       "0", "9"},
      none("(F) A6M2-21 Zero (1941)", "[IN] 1st Kokutai - VF", "2"),
      none("(F) A6M2-21 Zero (1941)", "[IN] 1st Kokutai - VF", "3"),
      none("(F) A6M2-21 Zero (1941)", "[IN] 1st Kokutai - VF", "4"),
      {"4", "Average", "(F) F6F-5 Hellcat (1944)", "Default", "[UN] US Navy (No Unit)", "1", "1", "75", "0", "1", "0",
       "0", "10"},
      {"2", "Average", "(F) F6F-5 Hellcat (1944)", "Default", "[UN] US Navy (No Unit)", "1", "2", "75", "0", "1", "0",
       "0", "15"},
      none("(F) F6F-5 Hellcat (1944)", "[UN] US Navy (No Unit)", "3"),
      none("(F) F6F-5 Hellcat (1944)", "[UN] US Navy (No Unit)", "4"),
  }};
}

class GroundTest : public MissionTest {
protected:
  void SetUp() override {
    // Two more entries of the map list that use the first map's folder.
    writeData("Map.ini", "Kuban 1943\r\nOkinawa (PF)\r\nKuban Summer\r\nKuban Winter\r\n");
    writeData("trans_MapNo.ini", "1\r\n2\r\n1\r\n1\r\n");
    writeData("trans_Map.ini", "Kuban/load.ini\r\nOkinawa/load.ini\r\nKuban/load.ini\r\nKuban/load.ini\r\n");
    MissionTest::SetUp();
  }

  // Every ground, scenery and objective box of the main window, unticked.
  void untickGround() {
    main->chkAllGround.setValue(0);
    for (ui::CheckBox* box :
         {&main->chkGroundTargets, &main->chkExtraVehicles, &main->chkExtra, &main->chkMobilAAA, &main->chkAAA,
          &main->chkBaseVehicles, &main->chkBases, &main->chkAll, &main->chkDenseMove, &main->chkDense,
          &main->chkCameras, &main->chkScene, &main->chkFront, &main->chkTargets, &main->chkTargets2,
          &main->chkTargets3, &main->chkTargetLanding})
      box->setValue(0);
  }

  void tick(std::initializer_list<ui::CheckBox*> boxes) {
    for (ui::CheckBox* box : boxes) box->setValue(1);
  }

  // A red player attacking ground units by night in poor weather, with extra vehicles, base
  // groups and all ground targets.
  void redExtrasAndAllGround() {
    settings(1, 4, true, 1, 0, true, false);   // Attack Enemy Ground Units, which has the extra objects
    main->cmbHour.setListIndex(22);
    main->cmbWeather.setListIndex(3);          // poor: fires burn, searchlights stay off
    flights(twoFlights());
    untickGround();
    tick({&main->chkAllGround, &main->chkExtraVehicles, &main->chkBaseVehicles, &main->chkBases, &main->chkAAA,
          &main->chkCameras, &main->chkDense, &main->chkDenseMove, &main->chkScene, &main->chkFront,
          &main->chkTargetLanding});
  }

  // The section lines of a staged file, in order.
  Lines sections(const std::string& name) const {
    Lines heads;
    for (const std::string& line : stagedLines(name))
      if (!line.empty() && line[0] == '[') heads.push_back(line);
    return heads;
  }

  // The lines of a file that are one of `wanted`, in order (trimmed).
  Lines linesAmong(const std::string& name, const std::set<std::string>& wanted) const {
    Lines found;
    for (const std::string& line : stagedLines(name)) {
      const std::size_t begin = line.find_first_not_of(' ');
      const std::string text = begin == std::string::npos ? "" : line.substr(begin);
      if (wanted.count(text)) found.push_back(text);
    }
    return found;
  }

  // The class of every wing, chief, static object and building.
  void expectKnownClasses(const std::string& name, const testing_support::GameClasses& classes) {
    std::string section;
    for (const std::string& line : stagedLines(name)) {
      if (!line.empty() && line[0] == '[') {
        section = line;
        continue;
      }
      const std::vector<std::string> w = words(line);
      std::string cls;
      if (w.size() >= 2 && w[0] == "Class") cls = w[1];
      if ((section == "[Chiefs]" || section == "[NStationary]" || section == "[Buildings]") && w.size() >= 2)
        cls = w[1];
      if (!cls.empty()) {
        EXPECT_TRUE(classes.knownClass(cls)) << line;
      }
    }
  }

  // The errors box of the ground groups, when it was shown.
  int groundErrorBoxes() const {
    int boxes = 0;
    for (const auto& box : fx.dialogs.shown())
      if (box.text.find("There were errors when writing some of the ground objects") != std::string::npos) ++boxes;
    return boxes;
  }
};

} // namespace ground_test
