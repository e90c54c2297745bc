// A creation killed at each of its renames and deletes while the folders it writes lie on
// another disk, reached through links the player made: the game's menu folders
// (Missions/Single/NN, Missions/Net/coop, Missions/Net/dogfight), the staging folder and the ini
// folder, the one a link inside the other. The next start finishes or undoes the change there as
// anywhere else: every menu holds the old mission or the new one, never both, and nothing is
// left beside them. A link changed between the kill and the start: what lies behind it is left
// alone, the rest is finished, and the record is set aside with a notice naming the file. A folder
// away between the kill and the start (a disk unplugged), or another folder put where it leads:
// its part of the change waits for that very folder, and is finished or undone once it is back.
#include <sys/syscall.h>

#include <array>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>

#include "app/writer/ground/delivery.h"
#include "platform/files/rewrite.h"
#include "tests/durability/durability_support.h"
#include "tests/support/traced_child.h"

namespace durability_test {
namespace {

using testing_support::AtCall;
using testing_support::kDeleteCalls;
using testing_support::kRenameCalls;
using testing_support::SystemCall;

const testing_support::WatchedCalls kKillPoints{{kRenameCalls, kDeleteCalls}};

// What the folders a creation writes hold, each file by "<folder's name>/<name below it>".
using Held = std::map<std::string, std::string>;

// Every file of a folder (with those below it, or not), by "<name>/<name in the folder>".
Held readFolder(const fs::path& folder, const std::string& name, bool below) {
  Held held;
  auto add = [&](const fs::directory_entry& entry) {
    if (entry.is_symlink() || !entry.is_regular_file()) return;
    held[name + "/" + fs::relative(entry.path(), folder).generic_string()] = testing_support::TempDir::read(entry.path());
  };
  if (below)
    for (const auto& entry : fs::recursive_directory_iterator(folder)) add(entry);
  else
    for (const auto& entry : fs::directory_iterator(folder)) add(entry);
  return held;
}

class Linked : public UserSaves {
protected:
  fs::path disk;   // the other disk
  // The folders the creation writes, read through the links as the program and the game see
  // them: the test's name for each, its path, and whether what is below its own folders counts
  // (the ini folder holds the data, which a creation does not write).
  struct Watched {
    std::string name;
    fs::path folder;
    bool below;
  };
  std::vector<Watched> watched;
  // The play menus, as their folders are named in what is read.
  std::array<std::string, 3> menus;

  void SetUp() override {
    UserSaves::SetUp();
    // A mission in the menus, which the next creation takes away.
    ASSERT_TRUE(create());
    fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
    main->lblMissionName.setCaption("The next one");
    cloneFlights("3", "1");
    disk = fx.root.path() / "disk";
    fs::create_directories(disk);
    const fs::path missions = fx.gameDir / "Missions", ini = fx.programDir / "ini";
    const fs::path staging = ini / ALDEV_DATA_VERSION / "main" / "staging";
    // The ini folder first: the staging folder lies in it and gets a link of its own there.
    onTheDisk(ini, "ini");
    onTheDisk(staging, "staging");
    onTheDisk(missions / "Single" / "NN", "NN");
    onTheDisk(missions / "Net" / "coop", "coop");
    onTheDisk(missions / "Net" / "dogfight", "dogfight");
    watched = {{"ini", ini, false},
               {"staging", staging, true},
               {"NN", missions / "Single" / "NN", true},
               {"coop", missions / "Net" / "coop", true},
               {"dogfight", missions / "Net" / "dogfight", true},
               {"Missions", missions, true}};   // the links themselves are not followed here
    const std::array<std::string, 10> folders = app::GameMenuFolders(app::DeliveryContext(program));
    const std::pair<app::MenuSlot, const char*> play[] = {
        {app::kSinglePlay, "NN/"}, {app::kCoopPlay, "coop/"}, {app::kDogfightPlay, "dogfight/"}};
    for (std::size_t i = 0; i < 3; ++i)
      menus[i] = play[i].second + testing_support::ProgramFixture::hostOf(folders[play[i].first]).filename().string();
  }

  // A folder of the program's moved to the other disk, a link of the player's in its place.
  void onTheDisk(const fs::path& folder, const std::string& name) {
    fs::rename(folder, disk / name);
    fs::create_directory_symlink(disk / name, folder);
  }

  Held read() const {
    Held held;
    for (const Watched& each : watched) held.merge(readFolder(each.folder, each.name, each.below));
    return held;
  }

  // Puts back what `then` held; `now` is what is there.
  void restore(const Held& then, const Held& now) const {
    auto where = [&](const std::string& name) {
      const std::size_t slash = name.find('/');
      for (const Watched& each : watched)
        if (each.name == name.substr(0, slash)) return each.folder / name.substr(slash + 1);
      return fs::path();
    };
    for (const auto& [name, bytes] : now)
      if (!then.count(name)) fs::remove(where(name));
    for (const auto& [name, bytes] : then) {
      const auto found = now.find(name);
      if (found == now.end() || found->second != bytes) {
        const fs::path file = where(name);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
      }
    }
  }

  // The files of a play menu (its sub-folders left out).
  static Held menu(const Held& held, const std::string& play) {
    Held files;
    for (const auto& [name, bytes] : held)
      if (name.rfind(play + "/", 0) == 0 && name.find('/', play.size() + 1) == std::string::npos)
        files.emplace(name, bytes);
    return files;
  }

  // The program started again over the same folders, as a player starts it after a kill: what it
  // would tell the player.
  std::vector<std::string> startAgain() {
    app::Program again(app::Services{fx.host, fx.dialogs, fx.clock, fx.systemRandom, fx.launcher, *fx.registry},
                       fx.programFolder);
    return again.fileContext().takeNotices().notices;
  }

  // The creation in a traced child, killed at the call that `kill` picks (none: run whole).
  testing_support::TracedEnd createKilled(const std::function<bool(const SystemCall&)>& kill,
                                         const testing_support::WatchedCalls& watched = kKillPoints) {
    return testing_support::RunTraced([&] { return create() ? 0 : 1; }, watched,
                                      [&](const SystemCall& call) { return kill(call) ? AtCall::Kill : AtCall::Go; });
  }

  // The creation run whole, what it made, and the folders put back as they were; the renames and
  // deletes on its way counted, and the renames alone.
  Held createWhole(const Held& before, int* points = nullptr, int* renames = nullptr) {
    const testing_support::TracedEnd whole = createKilled([&](const SystemCall& call) {
      if (points) ++*points;
      if (renames && kRenameCalls.has(call.number)) ++*renames;
      return false;
    });
    EXPECT_EQ(whole.exitCode, 0) << "the creation failed";
    const Held after = read();
    restore(before, after);
    return after;
  }
};

// The names of what a change leaves on its way (a new content, an old one waiting, a record of
// changes, one set aside or one kept for a folder that is away), one a line.
std::string namesOnTheWay(const Held& held) {
  std::string names;
  for (const auto& [name, bytes] : held)
    if (name.ends_with(".~new") || name.ends_with(".~old") || name.ends_with(".~journal") ||
        name.ends_with(".set-aside") || name.ends_with(".pending"))
      names += "\n  " + name;
  return names;
}

bool onTheWay(const Held& held) { return !namesOnTheWay(held).empty(); }

TEST_F(Linked, ACreationKilledAtAnyRenameOrDeleteIsWholeOrUndoneAtTheNextStart) {
  const Held before = read();
  int points = 0;
  const Held after = createWhole(before, &points);
  ASSERT_FALSE(onTheWay(before));
  ASSERT_FALSE(onTheWay(after));
  for (const std::string& play : menus) {
    SCOPED_TRACE(play);
    ASSERT_FALSE(menu(before, play).empty());
    ASSERT_NE(menu(before, play), menu(after, play));
  }
  EXPECT_GE(points, 20);

  int setAside = 0, menusNotWhole = 0, neither = 0;
  Held now = before;
  for (int k = 1; k <= points; ++k) {
    SCOPED_TRACE("killed at rename or delete " + std::to_string(k) + " of " + std::to_string(points));
    restore(before, now);
    int seen = 0;
    EXPECT_TRUE(createKilled([&](const SystemCall&) { return ++seen == k; }).killed);
    const std::vector<std::string> told = startAgain();
    now = read();
    for (const std::string& notice : told) ADD_FAILURE() << notice;
    setAside += now.count("ini/changes.~journal.set-aside") > 0;
    for (const std::string& play : menus) {
      const Held files = menu(now, play);
      const bool whole = files == menu(before, play) || files == menu(after, play);
      menusNotWhole += !whole;
      EXPECT_TRUE(whole) << play << " holds " << [&] {
        std::string names;
        for (const auto& [name, bytes] : files) names += "\n  " + name;
        return names;
      }();
    }
    if (now != before && now != after) {
      ++neither;
      for (const auto& [name, bytes] : now)
        if ((!before.count(name) || before.at(name) != bytes) && (!after.count(name) || after.at(name) != bytes))
          ADD_FAILURE() << name << " is neither the old file nor the new one";
      for (const auto& [name, bytes] : before)
        if (!now.count(name) && after.count(name)) ADD_FAILURE() << name << " is gone";
    }
  }
  restore(before, now);
  std::cout << "Create Mission Now through links: " << points << " kill points, " << setAside
            << " records set aside, " << menusNotWhole << " menus not whole, " << neither
            << " states neither before nor after\n";
  EXPECT_EQ(setAside, 0);
}

// Whether a rename names the dogfight play menu.
bool intoTheDogfightMenu(const SystemCall& call, const std::string& play) {
  if (!kRenameCalls.has(call.number)) return false;
  for (const std::string& path : testing_support::ChildPaths(call))
    if (path.find("/Net/dogfight/" + play + "/") != std::string::npos) return true;
  return false;
}

// Killed once the single and coop menus have their new missions and before the dogfight menu
// has its; then the player points the coop folder's link at a copy of it as it was before. The
// start finishes the change where the folders are those it began in, and leaves alone what lies
// behind the link changed: the coop menu the player chose, and what the kill left in the folder
// the link no longer names. The record is set aside, and the notice names the coop file.
TEST_F(Linked, ALinkChangedBetweenTheKillAndTheStartIsLeftAloneAndTheRecordSetAside) {
  const Held before = read();
  const Held after = createWhole(before);
  const fs::path coopLink = fx.gameDir / "Missions" / "Net" / "coop";
  fs::copy(disk / "coop", disk / "coop of before", fs::copy_options::recursive);
  const Held copied = readFolder(disk / "coop of before", "coop", true);
  const std::string play = fs::path(menus[2]).filename().string();
  ASSERT_TRUE(createKilled([&](const SystemCall& call) { return intoTheDogfightMenu(call, play); }).killed);
  const Held left = readFolder(disk / "coop", "coop", true);
  ASSERT_NE(menu(left, menus[1]), menu(before, menus[1]));
  ASSERT_EQ(read().count("ini/changes.~journal"), 1u);
  fs::remove(coopLink);
  fs::create_directory_symlink(disk / "coop of before", coopLink);

  const std::vector<std::string> told = startAgain();
  const Held now = read();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("names \"" + coopLink.string() + "/"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("in a folder that was \"" + (disk / "coop").string()), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("and is \"" + (disk / "coop of before").string()), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("set aside as \"" + (fx.programDir / "ini" / "changes.~journal.set-aside").string() + "\""),
            std::string::npos)
      << told[0];
  EXPECT_EQ(now.count("ini/changes.~journal"), 0u);
  EXPECT_EQ(now.count("ini/changes.~journal.set-aside"), 1u);
  EXPECT_EQ(menu(now, menus[0]), menu(after, menus[0]));
  EXPECT_EQ(menu(now, menus[2]), menu(after, menus[2]));
  EXPECT_EQ(readFolder(coopLink, "coop", true), copied);
  EXPECT_EQ(menu(now, menus[1]), menu(before, menus[1]));
  EXPECT_EQ(readFolder(disk / "coop", "coop", true), left);
}

// Killed as above; then another folder stands where the coop folder's link leads: the player
// put a copy of the folder as it was before in its place on the other disk, the link as it was -
// at once, or after a start that found the folder away and kept its part of the change for it.
// Either way the start finishes the change in the folders that are those it began in, leaves the
// copy alone and keeps what the record says of the coop folders for those very folders, which
// it tells once, here and on the error output, in the same words: nothing is set aside.
TEST_F(Linked, AnotherFolderWhereTheLinkLeadsIsLeftAloneAndSaidSo) {
  const Held before = read();
  const Held after = createWhole(before);
  const fs::path coop = disk / "coop", killed = disk / "coop as killed", copy = disk / "coop of before";
  const fs::path record = fx.programDir / "ini" / "changes.~journal.pending";
  const std::string play = fs::path(menus[2]).filename().string();
  for (const bool waited : {false, true}) {
    SCOPED_TRACE(waited ? "replaced after a start that found the folder away" : "replaced at once");
    restore(before, read());
    fs::copy(coop, copy, fs::copy_options::recursive);
    const Held copied = readFolder(copy, "coop", true);
    ASSERT_TRUE(createKilled([&](const SystemCall& call) { return intoTheDogfightMenu(call, play); }).killed);
    const Held left = readFolder(coop, "coop", true);
    ASSERT_NE(menu(left, menus[1]), menu(before, menus[1]));
    fs::rename(coop, killed);
    if (waited) {
      ASSERT_EQ(startAgain().size(), 1u);
      ASSERT_TRUE(fs::exists(record));
    }
    fs::rename(copy, coop);

    testing::internal::CaptureStderr();
    const std::vector<std::string> told = startAgain();
    const std::string said = testing::internal::GetCapturedStderr();
    const Held now = read();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(said.find(told[0] + "\n"), std::string::npos) << said;
    const std::string folder = (disk / menus[1]).string();   // the coop play menu on the other disk
    EXPECT_EQ(told[0], "The record of unfinished changes \"" + record.string() + "\" keeps what a change left in \"" +
                           (fx.gameDir / "Missions" / "Net" / menus[1]).string() + "\" (the folder \"" + folder +
                           "\" when the change began), where another folder stands now, and in 1 other folder, where "
                           "another folder stands too: the change is finished in each once that very folder is back, "
                           "and the files there are left as they are till then.");
    EXPECT_TRUE(fs::exists(record));
    EXPECT_FALSE(fs::exists(record.string() + ".set-aside"));
    EXPECT_FALSE(fs::exists(fx.programDir / "ini" / "changes.~journal.set-aside"));
    EXPECT_EQ(menu(now, menus[0]), menu(after, menus[0]));
    EXPECT_EQ(menu(now, menus[2]), menu(after, menus[2]));
    EXPECT_EQ(readFolder(coop, "coop", true), copied);
    EXPECT_EQ(readFolder(killed, "coop", true), left);
    fs::remove(record);
    fs::remove_all(killed);
  }
}

// Killed as above, and the coop folder away at the next start, which tells that its part of the
// change waits for it; then the player puts another folder at its place - an empty one, or a copy
// of it as it was before - and creates a mission, which goes to the folder that stands there now.
// What waits goes on waiting for that very folder, at the creation and at the starts after it,
// the first of which tells once that another folder stands at its place; with the folder back,
// the next start finishes the change there: its coop play menu holds the one new mission, and
// nothing is left on the way.
TEST_F(Linked, WhatWaitsForAFolderWaitsOnWhileAnotherStandsAtItsPlace) {
  const Held before = read();
  const Held after = createWhole(before);
  const fs::path coop = disk / "coop", away = disk / "coop away", other = disk / "coop of the player";
  const fs::path pending = fx.programDir / "ini" / "changes.~journal.pending";
  const std::string play = fs::path(menus[2]).filename().string();
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy ? "a copy of the folder as it was before" : "an empty folder");
    restore(before, read());
    if (copy)
      fs::copy(coop, other, fs::copy_options::recursive);
    else
      fs::create_directory(other);
    ASSERT_TRUE(createKilled([&](const SystemCall& call) { return intoTheDogfightMenu(call, play); }).killed);
    fs::rename(coop, away);
    ASSERT_EQ(startAgain().size(), 1u);
    fs::rename(other, coop);

    EXPECT_TRUE(create());   // a box would fail the test: none is scripted
    EXPECT_TRUE(fs::exists(pending));
    const std::vector<std::string> told = startAgain();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(", where another folder stands too: the change is finished in each once that very folder is back"),
              std::string::npos)
        << told[0];
    EXPECT_EQ(startAgain(), std::vector<std::string>());
    EXPECT_TRUE(fs::exists(pending));
    EXPECT_FALSE(fs::exists(pending.string() + ".set-aside"));

    fs::rename(coop, other);
    fs::rename(away, coop);
    EXPECT_EQ(startAgain(), std::vector<std::string>());
    const Held now = read();
    EXPECT_EQ(namesOnTheWay(now), "");
    EXPECT_EQ(menu(now, menus[1]), menu(after, menus[1]));
    fs::remove_all(other);
  }
}

// Killed at each rename of a creation; then, before any start, the player moves the
// coop folder away and puts a copy of it as it was before at its place; a start; Create Mission
// Now, which goes to the copy; the folder back; a start. What the record says of the coop folder
// waits for that very folder from the first start on, which tells once that another folder stands
// at its place and sets nothing aside; with the folder back it is finished or undone there: its
// play menu holds one mission, and nothing of a change is left on the way.
TEST_F(Linked, WhatWaitsForAFolderWaitsForItWhereverAnotherStoodAtItsPlaceFirst) {
  const testing_support::WatchedCalls renames{kRenameCalls};
  const Held before = read();
  int points = 0;
  const Held after = createWhole(before, nullptr, &points);
  const fs::path coop = disk / "coop", away = disk / "coop away", copy = disk / "coop of before";
  const fs::path record = fx.programDir / "ini" / "changes.~journal";
  int waited = 0;
  Held now = before;
  for (int k = 1; k <= points; ++k) {
    SCOPED_TRACE("killed at rename " + std::to_string(k) + " of " + std::to_string(points));
    restore(before, now);
    fs::copy(coop, copy, fs::copy_options::recursive);
    int seen = 0;
    ASSERT_TRUE(createKilled([&](const SystemCall&) { return ++seen == k; }, renames).killed);
    const bool inCoop =
        fs::exists(record) && testing_support::TempDir::read(record).find("/Missions/Net/coop/") != std::string::npos;
    fs::rename(coop, away);
    fs::rename(copy, coop);

    const std::vector<std::string> told = startAgain();
    if (inCoop) {
      ++waited;
      ASSERT_EQ(told.size(), 1u);
      EXPECT_NE(told[0].find(", where another folder stands now"), std::string::npos) << told[0];
    } else {
      for (const std::string& notice : told) ADD_FAILURE() << notice;
    }
    EXPECT_TRUE(create());   // a box would fail the test: none is scripted
    fs::rename(coop, copy);
    fs::rename(away, coop);
    for (const std::string& notice : startAgain()) ADD_FAILURE() << "with the folder back: " << notice;
    now = read();
    EXPECT_EQ(namesOnTheWay(now), "");
    EXPECT_EQ(menu(now, menus[0]), menu(after, menus[0]));
    EXPECT_EQ(menu(now, menus[2]), menu(after, menus[2]));
    const Held coopMenu = menu(now, menus[1]);
    EXPECT_TRUE(coopMenu == menu(before, menus[1]) || coopMenu == menu(after, menus[1])) << [&] {
      std::string names;
      for (const auto& [name, bytes] : coopMenu) names += "\n  " + name;
      return names;
    }();
    EXPECT_EQ(menu(readFolder(copy, "coop", true), menus[1]), menu(after, menus[1]));
    fs::remove_all(copy);
  }
  restore(before, now);
  std::cout << "Create Mission Now through links, the coop folder replaced after the kill: " << points
            << " renames killed at, " << waited << " changes kept for the folder\n";
  EXPECT_GT(waited, 0);
}

// Killed at each rename of a creation, and at the first flush of the new contents of each change
// (all of them are written then, and the change is not decided yet: the flushes after it leave
// the same); then the coop folder's link leads nowhere: its folder was moved away (a disk
// unplugged). The start finishes or undoes the change in the folders that are there, keeps what
// the record says of the coop folders for when they are back and tells the player so once, here
// and on the error output; a start while they stay away says nothing more. With the folder back,
// the next start - or, without one, the next creation - finishes or undoes the change there as it
// did elsewhere: every play menu holds one mission, the old one or the new one as the rest of the
// change went (the new creation's after a creation), and nothing of a change is left on the way.
TEST_F(Linked, AFolderAwayAtTheStartGetsItsPartOfTheChangeOnceItIsBack) {
  const testing_support::WatchedCalls watched{{kRenameCalls, {SYS_fsync}}};
  const Held before = read();
  int renames = 0;
  const Held after = createWhole(before, nullptr, &renames);
  // The calls killed at, by their place among those watched.
  std::vector<int> points;
  int calls = 0;
  bool flushing = false;
  createKilled(
      [&](const SystemCall& call) {
        ++calls;
        const bool flush = call.number == SYS_fsync;
        if (!flush || !flushing) points.push_back(calls);
        flushing = flush;
        return false;
      },
      watched);
  restore(before, read());
  EXPECT_GE(renames, 10);
  EXPECT_GT(static_cast<int>(points.size()), renames);

  const fs::path coop = disk / "coop", away = disk / "coop away";
  const fs::path record = fx.programDir / "ini" / "changes.~journal";
  const std::string coopMissions = "/Missions/Net/coop/";
  int kept = 0, finished = 0, undone = 0;
  Held now = before;
  for (const int k : points)
    for (const bool create : {false, true}) {
      SCOPED_TRACE("killed at rename or flush " + std::to_string(k) + " of " + std::to_string(calls) +
                   (create ? ", then a creation" : ", then a start"));
      restore(before, now);
      int seen = 0;
      ASSERT_TRUE(createKilled([&](const SystemCall&) { return ++seen == k; }, watched).killed);
      // The change under way has files in the coop folders: the record names them.
      const bool inCoop =
          fs::exists(record) && testing_support::TempDir::read(record).find(coopMissions) != std::string::npos;
      fs::rename(coop, away);

      testing::internal::CaptureStderr();
      std::vector<std::string> told = startAgain();
      std::string said = testing::internal::GetCapturedStderr();
      if (inCoop) {
        ++kept;
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(said.find(told[0] + "\n"), std::string::npos) << said;
        EXPECT_NE(told[0].find(coopMissions), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("not there now"), std::string::npos) << told[0];
      } else {
        for (const std::string& notice : told) ADD_FAILURE() << notice;
      }
      EXPECT_FALSE(fs::exists(record.string() + ".set-aside"));
      testing::internal::CaptureStderr();
      told = startAgain();
      said = testing::internal::GetCapturedStderr();
      for (const std::string& notice : told) ADD_FAILURE() << "told again: " << notice;
      EXPECT_EQ(said.find(coopMissions), std::string::npos) << said;

      fs::rename(away, coop);
      if (create) {
        EXPECT_EQ(createKilled([](const SystemCall&) { return false; }).exitCode, 0) << "the creation failed";
      } else {
        for (const std::string& notice : startAgain()) ADD_FAILURE() << notice;
      }
      now = read();
      EXPECT_EQ(namesOnTheWay(now), "");
      bool allOld = true, allNew = true;
      for (const std::string& play : menus) {
        allOld = allOld && menu(now, play) == menu(before, play);
        allNew = allNew && menu(now, play) == menu(after, play);
      }
      EXPECT_TRUE(create ? allNew : allOld || allNew) << [&] {
        std::string names;
        for (const std::string& play : menus)
          for (const auto& [name, bytes] : menu(now, play)) names += "\n  " + name;
        return names;
      }();
      finished += !create && allNew;
      undone += !create && allOld && !allNew;
      for (const auto& [name, bytes] : now)
        if ((!before.count(name) || before.at(name) != bytes) && (!after.count(name) || after.at(name) != bytes))
          ADD_FAILURE() << name << " is neither the old file nor the new one";
    }
  restore(before, now);
  std::cout << "Create Mission Now through links, the coop folder away after the kill: " << points.size()
            << " renames and flushes killed at, " << kept << " changes kept for the folder, " << finished
            << " finished and " << undone << " undone at the start after it was back\n";
  EXPECT_GT(finished, 0);
  EXPECT_GT(undone, 0);
}

// Killed once the single and coop menus have their new missions and before the dogfight menu has
// its; then the coop and the dogfight folders are both away. The start tells the player once
// what waits for them; with the dogfight folder back, the next start finishes the change there
// and tells once that the others still wait, for that is news; with the coop folder back too, the
// start finishes the rest and says nothing. No start in between tells anything.
TEST_F(Linked, WhatTheStartTellsOfFoldersAwayIsToldAgainOnlyWhenItChanges) {
  const Held before = read();
  const Held after = createWhole(before);
  const std::string play = fs::path(menus[2]).filename().string();
  ASSERT_TRUE(createKilled([&](const SystemCall& call) { return intoTheDogfightMenu(call, play); }).killed);
  for (const char* folder : {"coop", "dogfight"}) fs::rename(disk / folder, disk / (std::string(folder) + " away"));
  const std::vector<std::string> both = startAgain();
  ASSERT_EQ(both.size(), 1u);
  EXPECT_NE(both[0].find("other folders, which are not there either"), std::string::npos) << both[0];
  EXPECT_EQ(startAgain(), std::vector<std::string>());
  fs::rename(disk / "dogfight away", disk / "dogfight");
  const std::vector<std::string> coopAlone = startAgain();
  ASSERT_EQ(coopAlone.size(), 1u);
  EXPECT_NE(coopAlone[0], both[0]);
  EXPECT_NE(coopAlone[0].find("/Missions/Net/coop/"), std::string::npos) << coopAlone[0];
  EXPECT_EQ(menu(readFolder(disk / "dogfight", "dogfight", true), menus[2]), menu(after, menus[2]));
  EXPECT_EQ(startAgain(), std::vector<std::string>());
  fs::rename(disk / "coop away", disk / "coop");
  EXPECT_EQ(startAgain(), std::vector<std::string>());
  const Held now = read();
  EXPECT_EQ(namesOnTheWay(now), "");
  for (const std::string& each : menus) EXPECT_EQ(menu(now, each), menu(after, each)) << each;
}

// A record of what waits for a folder that is of a later form than this program reads may say
// more than it knows: with the folder back, it is acted on in nothing and set aside whole, with
// its notice.
TEST_F(Linked, ARecordOfWhatWaitsOfALaterFormIsSetAsideWhole) {
  const Held before = read();
  createWhole(before);
  const std::string play = fs::path(menus[2]).filename().string();
  ASSERT_TRUE(createKilled([&](const SystemCall& call) { return intoTheDogfightMenu(call, play); }).killed);
  fs::rename(disk / "coop", disk / "coop away");
  ASSERT_EQ(startAgain().size(), 1u);
  const fs::path pending = fx.programDir / "ini" / "changes.~journal.pending";
  std::string later = testing_support::TempDir::read(pending);
  const std::string form = "under way, form 2\n";
  ASSERT_EQ(later.find(form), later.find('\n') + 1 - form.size()) << later;
  later.replace(later.find(form), form.size(), "under way, form 3\n");
  std::ofstream(pending, std::ios::binary | std::ios::trunc) << later;
  fs::rename(disk / "coop away", disk / "coop");
  const Held left = readFolder(disk / "coop", "coop", true);

  const std::vector<std::string> told = startAgain();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("is of a later form than this AldevroneFB reads"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("set aside as \"" + pending.string() + ".set-aside\""), std::string::npos) << told[0];
  EXPECT_FALSE(fs::exists(pending));
  EXPECT_EQ(testing_support::TempDir::read(pending.string() + ".set-aside"), later);
  EXPECT_EQ(readFolder(disk / "coop", "coop", true), left);
}

// A command's change that gathers the others reads the game's menus before any file of it is
// written: the part of a killed change that waited for the coop folder, back now, is done when
// that change begins, so that what it reads is the menu as the killed change left it finished.
TEST_F(Linked, AChangeThatGathersFindsWhatWaitedForAFolderDoneBeforeItReadsAnything) {
  const Held before = read();
  const Held after = createWhole(before);
  const std::string play = fs::path(menus[2]).filename().string();
  ASSERT_TRUE(createKilled([&](const SystemCall& call) { return intoTheDogfightMenu(call, play); }).killed);
  fs::rename(disk / "coop", disk / "coop away");
  ASSERT_EQ(startAgain().size(), 1u);
  fs::rename(disk / "coop away", disk / "coop");
  files::FileSet change;
  change.gather();
  const Held coop = readFolder(disk / "coop", "coop", true);
  change.abandon();
  EXPECT_EQ(menu(coop, menus[1]), menu(after, menus[1]));
  EXPECT_EQ(namesOnTheWay(coop), "");
}

} // namespace
} // namespace durability_test
