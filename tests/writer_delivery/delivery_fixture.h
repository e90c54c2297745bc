#pragma once
// A started program on the shipped data folder with a temporary game folder, the six staged
// files of a creation in its staging folder, and helpers that look at the game's folder tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/frmMain.h"
#include "app/shell/missionrequest.h"
#include "app/writer/ground/delivery.h"
#include "tests/support/program_fixture.h"

namespace delivery_test {

namespace fs = std::filesystem;

// The folder names as the game's menus show them, in both spellings.
inline const std::string kPlay = "(      Play Äldevrone Mission      )";
inline const std::string kCreate = "(   Create Äldevrone Mission     )";
inline const std::string kSaved = "(   Saved Äldevrone Missions    )";
inline const std::string kPlainPlay = "(      Play Aldevrone Mission      )";
inline const std::string kPlainSaved = "(   Saved Aldevrone Missions    )";

inline std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file and folder below a folder, "/" between names and after folder names, sorted.
inline std::vector<std::string> listing(const fs::path& root) {
  std::vector<std::string> found;
  if (!fs::exists(root)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string name = fs::relative(entry.path(), root).generic_string();
    if (entry.is_directory()) name += "/";
    found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A staged mission of the given kind ("Single", "Coop", "Dogfight") in the game's syntax.
inline std::string stagedMission(const std::string& kind) {
  return "[MAIN]\r\n  MAP Kuban/load.ini\r\n  TIME 12.0\r\n  CloudType 0\r\n  CloudHeight 1000.0\r\n  army 1\r\n"
         "  playerNum 0\r\n[Wing]\r\n  9IAP00\r\n[9IAP00]\r\n  Planes 1\r\n  Skill 1\r\n  Class air.YAK_1\r\n"
         "  Fuel 100\r\n  weapons default\r\n[9IAP00_Way]\r\n  NORMFLY 110786.20 105034.00 500.0 300.0\r\n"
         "  LANDING 109977.00 100390.00 0 0\r\n"
         "[" + kind + "]\r\n";
}

// The notice of a delivery whose message folder (of the umlaut spelling) refuses new files: the
// first message file could not be put in its place.
inline std::string messagesRefusedNotice(const std::string& gameFolder) {
  const std::string file = gameFolder + "Missions\\Single\\RU\\( Äldevrone Message Below )\\0_VXMessage1.mis";
  return "The mission is in the game's menus, but the message missions could not be copied.\r\n\r\n"
         "The error came up while putting the new files in their places:\r\n"
         "Error 70: Permission denied: " + testing_support::ProgramFixture::shown(file) + "\r\n\r\n"
         "You can switch them off with 'Add/Remove Aldevrone 'USSR' Messages' in the 'Tools' menu.";
}

class DeliveryTest : public ::testing::Test {
protected:
  testing_support::ProgramFixture fx;
  app::Program& program = fx.program();
  app::frmMain* main = nullptr;

  void SetUp() override { start(); }

  void start() {
    fx.setFolders();
    main = &program.form<app::frmMain>();
    stage();
  }

  // The six staged files of a creation.
  void stage() {
    for (const std::string kind : {"Single", "Coop", "Dogfight"}) {
      writeFile(host(staging() + "0_VXMG" + kind + "Mission.mis"), stagedMission(kind));
      writeFile(host(staging() + "0_VXMG" + kind + "Mission.properties"),
                "Name " + kind + "\r\nShort A " + kind + " mission\r\nDescription Fly it.\r\n");
    }
  }

  static fs::path host(const std::string& winPath) { return testing_support::ProgramFixture::hostOf(winPath); }
  std::string staging() const { return fx.dataFolder + "staging\\"; }
  std::string ini(const std::string& name) const { return fx.iniFolder + name; }
  fs::path iniHost(const std::string& name) const { return host(ini(name)); }
  fs::path game(const std::string& relative) const { return fx.gameDir / relative; }
  fs::path singlePlay() const { return game("Missions/Single/NN/" + kPlay); }
  fs::path singleSaved() const { return game("Missions/Single/NN/" + kSaved); }
  fs::path coopPlay() const { return game("Missions/Net/coop/" + kPlay); }
  fs::path coopSaved() const { return game("Missions/Net/coop/" + kSaved); }
  fs::path dogfightPlay() const { return game("Missions/Net/dogfight/" + kPlay); }
  fs::path dogfightSaved() const { return game("Missions/Net/dogfight/" + kSaved); }

  // The shipped file of the data folder's staging folder.
  std::string shipped(const std::string& relative) const {
    return readFile(host(staging() + relative));
  }

  // A delivery as the main window's hidden button starts it: the program keeps the name the
  // missions went under.
  bool deliver() {
    app::MainWindowHost windows(program);
    const app::DeliveryOutcome delivery =
        app::mwCopyMissionFiles(app::DeliveryContext(program), app::ReadMainWindow(program), windows);
    if (!delivery) return false;
    program.gCacheName = delivery->cacheName;
    app::FollowUpDelivery(program, delivery->followUp);
    return true;
  }
};

} // namespace delivery_test
