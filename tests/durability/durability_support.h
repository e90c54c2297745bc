#pragma once
// A started program that saves a set-up, a briefing, a rule set and a creation, the way a user
// does one after the other, and the folder trees it writes, read whole.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/briefing/briefingfile.h"
#include "app/common/staging.h"
#include "app/random/randomsets.h"
#include "app/setupfile/setupwriter.h"
#include "platform/files/textfile.h"
#include "tests/support/folder_snapshot.h"
#include "tests/writer_mission/mission_fixture.h"

namespace durability_test {

namespace fs = std::filesystem;

// Every file below a folder (relative name, "/" between names) with its bytes.
using Tree = std::map<std::string, testing_support::FileBytes>;

// The tree read whole. A tree read after every kill is read through a
// testing_support::FolderReader, which reads only the files that changed: the program's folder
// holds the shipped data, megabytes that no change touches.
inline Tree readTree(const fs::path& root) { return testing_support::FolderReader(root).files(); }

// Puts the tree back as it was: files it lacks go, files it holds get their bytes. `now` is
// what the folder holds now.
inline void restoreTree(const fs::path& root, const Tree& tree, const Tree& now) {
  for (const auto& [name, bytes] : now)
    if (!tree.count(name)) fs::remove(root / name);
  for (const auto& [name, bytes] : tree) {
    const auto found = now.find(name);
    if (found != now.end() && found->second == bytes) continue;
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name, std::ios::binary | std::ios::trunc) << bytes.str();
  }
}
inline void restoreTree(const fs::path& root, const Tree& tree) { restoreTree(root, tree, readTree(root)); }

// The tree read whole, checked against what the kill tests' reader made of it: a file that no
// change touched was checked at each kill by what the system says of it, and is read here.
inline void expectWholeTree(const fs::path& root, const Tree& expected) {
  const Tree whole = readTree(root);
  if (whole == expected) return;
  std::string names;
  for (const auto& [name, bytes] : whole)
    if (!expected.count(name) || !(expected.at(name) == bytes)) names += "\n  " + name;
  for (const auto& [name, bytes] : expected)
    if (!whole.count(name)) names += "\n  " + name + " is missing";
  ADD_FAILURE() << "read whole, the tree differs from what it was read as:" << names;
}

// The play menus whose missions the game offers; each holds one of its own between creations.
inline const std::vector<std::string>& playMenus() {
  static const std::string play = "(      Play \xC3\x84ldevrone Mission      )";
  static const std::vector<std::string> menus{"game/Missions/Single/NN/" + play + "/",
                                              "game/Missions/Net/coop/" + play + "/",
                                              "game/Missions/Net/dogfight/" + play + "/"};
  return menus;
}

// Whether a play menu of the tree holds a mission the game lists (not the reset mission).
inline bool holdsMission(const Tree& tree, const std::string& menu) {
  for (const auto& [name, bytes] : tree)
    if (name.rfind(menu, 0) == 0 && name.find('/', menu.size()) == std::string::npos &&
        name.compare(menu.size(), 2, "Z_") != 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".mis") == 0)
      return true;
  return false;
}

// The play menus that held a mission in `before` and hold none now.
inline std::vector<std::string> menusWithoutMission(const Tree& now, const Tree& before) {
  std::vector<std::string> empty;
  for (const std::string& menu : playMenus())
    if (holdsMission(before, menu) && !holdsMission(now, menu)) empty.push_back(menu);
  return empty;
}

// Names that the program writes on the way and that are no file of anyone's: a new content
// not yet in place, an old one kept for a moment, a staged mission being written, the work
// copy of a rewrite, the record of the change under way.
inline bool onTheWay(const std::string& name) {
  for (const std::string end : {".~new", ".~old", ".new", ".copy", ".cpy", ".~journal"})
    if (name.size() > end.size() && name.compare(name.size() - end.size(), std::string::npos, end) == 0) return true;
  return false;
}

// What a program killed in the middle of its saves left, before it is started again.
struct KillLeft {
  std::vector<std::string> faults;   // each file neither old nor new, gone, or a menu without mission
  int cut = 0;                       // of those, the files neither the old one nor the new one
  bool mixed = false;                // old files and new ones side by side
};

// Every file is the one of before or the one the saves make (or one on the way), a file is
// gone only where the saves remove it, and each play menu holds a mission of its own.
inline KillLeft whatAKillLeft(const Tree& now, const Tree& before, const Tree& after) {
  KillLeft left;
  bool someOld = false, someNew = false;
  for (const auto& [name, bytes] : now) {
    const auto old = before.find(name);
    const auto made = after.find(name);
    if ((old != before.end() && old->second == bytes) || (made != after.end() && made->second == bytes)) {
      if (old == before.end() || old->second != bytes) someNew = true;
      if (made == after.end() || made->second != bytes) someOld = true;
      continue;
    }
    if (onTheWay(name)) continue;
    left.faults.push_back(name + " is neither the old file nor the new one (" + std::to_string(bytes.size()) + " bytes)");
    ++left.cut;
  }
  for (const auto& [name, bytes] : before)
    if (!now.count(name) && after.count(name)) left.faults.push_back(name + " is missing");
  for (const std::string& menu : menusWithoutMission(now, before)) left.faults.push_back(menu + " has no mission");
  left.mixed = someOld && someNew;
  return left;
}

class UserSaves : public mission_test::MissionTest {
protected:
  std::string setupFile;      // the user's set-up file
  std::string briefingFile;   // the user's briefing of a mission of the game's
  int nextSet = 10000;        // the number of the next custom rule set

  void SetUp() override {
    MissionTest::SetUp();
    setupFile = fx.root.path().string() + "\\mine.vxmg";
    briefingFile = fx.gameFolder + "Missions\\mine.properties";
    fs::create_directories(fx.gameDir / "Missions");
    settings(1, 0, true, 1, 0, true, false);
    cloneFlights("2", "2");
  }

  // The player's flight with clone flights (the clone work files are written too), the enemy's
  // in a squadron: each changes the wing lists that a creation keeps in its work files.
  void cloneFlights(const char* clones, const char* enemySquadron) {
    std::array<mission_test::Flight, 8> rows = mission_test::twoFlights();
    rows[0][11] = clones;
    rows[0][12] = "7";
    rows[4][5] = enemySquadron;
    flights(rows);
  }

  // "Create Mission Now"; whether the success text came.
  bool create() {
    helpTexts.clear();
    main->cmdMakeMission.Press();
    return helpTexts.size() == 1 && helpTexts[0].rfind("The mission was successfully created.", 0) == 0;
  }

  // The mission the last creation staged, put among the game's missions for the mission
  // manager, with its briefing in two languages: the single missions of the USSR. Its path as
  // the program names it.
  std::string createdAsGameMission() const {
    const fs::path mine = fx.gameDir / "Missions" / "Single" / "RU" / "mine";
    fs::create_directories(mine.parent_path());
    fs::copy_file(stagedPath(app::kSingleMissionFile), mine.string() + ".mis");
    fs::copy_file(stagedPath(app::kSingleBriefingFile), mine.string() + ".properties");
    fs::copy_file(stagedPath(app::kSingleBriefingFile), mine.string() + "_de.properties");
    return fx.gameFolder + "Missions\\Single\\RU\\mine.mis";
  }

  // A briefing long enough that writing it takes many blocks.
  app::BriefingText briefing(const std::string& words) const {
    app::BriefingText text;
    text.name = "Mine " + words;
    text.summary = "A mission of my own";
    for (int i = 0; i < 2000; ++i) text.texts[app::kBothTeams] += words + " " + std::to_string(i) + "\r\n";
    return text;
  }

public:
  // The saves of the test: the words that make them new.
  bool saveAll() { return saveEverything("after"); }

protected:
  // The four saves, one after the other; whether each succeeded.
  bool saveEverything(const std::string& words) {
    main->lblMissionName.setCaption("Saved " + words);
    if (!app::WriteSetupFile(program, setupFile)) return false;
    app::WriteBriefingFile(briefingFile, briefing(words));
    // A rule set as the wizard saves it: its file, then its entry in the catalogue.
    const int setNo = nextSet++;
    files::TextOutput set(app::RuleSetFile(program, setNo));
    set.writeLine("(F) Yak-1 (1941),notused,temp,a");
    set.close();
    app::AddRandomSet(program, "Set " + words, "Saved with " + words, setNo, true);
    return create();
  }
};

} // namespace durability_test
