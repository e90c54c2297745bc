// A user's program folder that nothing turns against its user: one program on it at a time (a
// second start says so and changes nothing; a killed program's hold goes with it), a start that
// refuses a HOME it cannot use, a full or read-only folder that gives the system's reason and
// leaves nothing half-written, and temporary names that are made new, whatever stood there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "apps/userfolder.h"
#include "platform/files/context.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/support/build_paths.h"
#include "tests/support/small_disk.h"
#include "tests/support/tempdir.h"
#include "tests/userfolder/userfolder_support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::SmallDisk;
using testing_support::TempDir;
using Clock = std::chrono::steady_clock;

void write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

using userfolder_test::Environment;
using userfolder_test::Listing;
using userfolder_test::listingOf;


// The names below a folder that end in a temporary suffix.
std::vector<std::string> partsBelow(const fs::path& folder) {
  std::vector<std::string> parts;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0)
      parts.push_back(fs::relative(entry.path(), folder).generic_string());
  }
  return parts;
}

// Whether the process holds the folder (a lock of the whole folder, as the system lists it).
bool holds(pid_t pid, const fs::path& folder) {
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) return false;
  char device[32];
  std::snprintf(device, sizeof device, "%02x:%02x:%llu", major(status.st_dev), minor(status.st_dev),
                static_cast<unsigned long long>(status.st_ino));
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
    if (words.size() < 6 || words[1] == "->" || words[1] != "FLOCK") continue;
    if (words[4] == std::to_string(pid) && words[5] == device) return true;
  }
  return false;
}

// Waits (a minute at most) until the condition holds.
bool waitFor(const std::function<bool()>& condition) {
  const auto end = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return condition();
}

// A program started by the test as a user starts it, its error stream kept in a file; killed at
// the end of the test if it still runs.
class Started {
public:
  Started(const fs::path& program, const std::vector<std::string>& environment, const fs::path& errors)
      : errors_(errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> env;
    for (const std::string& each : environment) env.push_back(const_cast<char*>(each.c_str()));
    env.push_back(nullptr);
    const std::string path = program.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, env.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Started() { kill(); }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  pid_t pid() const { return pid_; }
  std::string errors() const { return TempDir::read(errors_); }
  bool running() {
    if (pid_ < 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
    pid_ = -1;
    return false;
  }
  void kill() {
    if (pid_ < 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

private:
  fs::path errors_;
  pid_t pid_ = -1;
};

const std::string kRunning = "AldevroneFB is running already on the folder of your files";

// Two programs started on one folder, as a double click too many or a second desktop session
// starts them: the second says so and ends, and the folder is as the first one has it. Killed,
// the first leaves nothing that keeps the next start from running.
TEST(OneProgram, ASecondProgramOnTheFolderSaysSoAndChangesNothing) {
  TempDir tmp;
  const fs::path user = tmp.path() / "data" / "AldevroneFB";
  const std::vector<std::string> own{"HOME=", "XDG_DATA_HOME=", "WINEPREFIX=", "QT_QPA_PLATFORM="};
  std::vector<std::string> environment;
  for (char** each = environ; *each; ++each) {
    const std::string variable = *each;
    if (std::none_of(own.begin(), own.end(), [&](const std::string& name) { return variable.rfind(name, 0) == 0; }))
      environment.push_back(variable);
  }
  environment.push_back("HOME=" + (tmp.path() / "home").string());
  environment.push_back("XDG_DATA_HOME=" + (tmp.path() / "data").string());
  environment.push_back("WINEPREFIX=" + (tmp.path() / "wine").string());
  environment.push_back("QT_QPA_PLATFORM=offscreen");
  const fs::path program = testing_support::BuiltProgramFolder() / "AldevroneFB";

  // The first start brings the shipped files in and waits at its first-start notice.
  Started first(program, environment, tmp.path() / "first.txt");
  ASSERT_TRUE(waitFor([&] { return holds(first.pid(), user) && fs::exists(user / apps::kInstalledList); }))
      << first.errors();
  // It settles at its notice: the folder stays as it is.
  Listing before = listingOf(user);
  for (int still = 0; still < 10; ++still) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Listing now = listingOf(user);
    if (now != before) still = 0;
    before = now;
  }

  Started second(program, environment, tmp.path() / "second.txt");
  ASSERT_TRUE(waitFor([&] { return second.errors().find(kRunning) != std::string::npos || !second.running(); }));
  EXPECT_NE(second.errors().find(kRunning + ", \"" + user.string() + "\"."), std::string::npos) << second.errors();
  EXPECT_EQ(listingOf(user), before);
  EXPECT_TRUE(first.running());
  EXPECT_TRUE(holds(first.pid(), user));
  second.kill();

  // Killed, the first lets go: the next start runs on the folder.
  first.kill();
  Started third(program, environment, tmp.path() / "third.txt");
  EXPECT_TRUE(waitFor([&] { return holds(third.pid(), user) || !third.running(); }));
  EXPECT_TRUE(third.running()) << third.errors();
  EXPECT_EQ(third.errors().find(kRunning), std::string::npos) << third.errors();
}

// A shipped program folder made by hand, and the user's folder below XDG_DATA_HOME.
class Folders : public ::testing::Test {
protected:
  TempDir tmp;
  const fs::path shipped = tmp.path() / "shipped";
  const fs::path data = tmp.path() / "data";
  const fs::path user = data / "AldevroneFB";
  Environment environment{{"XDG_DATA_HOME", data.string()}, {"HOME", (tmp.path() / "home").string()}};

  // Ships these files; `built`: the build's stamp at the head of the list, where there is one.
  void ship(const std::map<std::string, std::string>& files, const std::string& built = "") {
    fs::remove_all(shipped);
    std::string list = built.empty() ? "" : std::string(apps::kShippedListBuilt) + built + "\n";
    for (const auto& [name, bytes] : files) {
      list += name + "\n";
      write(shipped / name, bytes);
    }
    write(shipped / apps::kShippedList, list + apps::ShippedListEnd(files.size()) + "\n");
  }

  // The start as the program's main function runs it: the folder, or nothing; the boxes shown and
  // the notices.
  struct Prepared {
    std::optional<apps::UserFolder> folder;
    std::vector<ui::ScriptedDialogs::Shown> boxes;
    std::string notices;
  };
  Prepared prepare() {
    ui::ScriptedDialogs dialogs;
    dialogs.ok();   // for a box, where one comes
    std::ostringstream notices;
    Prepared prepared;
    prepared.folder = apps::PrepareUserProgramFolder(shipped, dialogs, notices);
    prepared.boxes = dialogs.shown();
    prepared.notices = notices.str();
    return prepared;
  }
  // The start, and the box that tells what it did (TellWhatTheStartDid): its text, "" where none
  // came; `notices`: the error output's lines.
  std::string startAndTell(std::string* notices = nullptr) {
    const Prepared started = prepare();
    EXPECT_TRUE(started.folder);
    EXPECT_TRUE(started.boxes.empty()) << started.boxes[0].text;
    if (notices) *notices = started.notices;
    if (!started.folder) return "";
    ui::ScriptedDialogs dialogs;
    dialogs.ok();
    apps::TellWhatTheStartDid(dialogs, started.folder->notices);
    EXPECT_LE(dialogs.shown().size(), 1u);
    return dialogs.shown().empty() ? "" : dialogs.shown()[0].text;
  }
};

// The folder held by another process: the start shows one box naming the folder and changes
// nothing; once that process is killed, the next start holds the folder.
TEST_F(Folders, AFolderHeldByAnotherProcessIsLeftAlone) {
  ship({{"ini/currentversion.ini", "v1\r\n"}, {"ini/v1/main/fd_Weapons.ini", "1"}});
  ASSERT_TRUE(prepare().folder);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  std::fflush(nullptr);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    const apps::UserFolderLock held(user);
    const char said = held.outcome() == apps::UserFolderLock::Outcome::Held ? 'y' : 'n';
    [[maybe_unused]] const ssize_t wrote = ::write(ready[1], &said, 1);
    ::pause();
    ::_exit(0);
  }
  struct Ended {
    pid_t pid;
    ~Ended() {
      if (pid <= 0) return;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  } ended{other};
  char said = 0;
  ASSERT_EQ(::read(ready[0], &said, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(said, 'y');
  EXPECT_TRUE(holds(other, user));
  // A new shipped version waits: a start that ran would bring it.
  ship({{"ini/currentversion.ini", "v1\r\n"}, {"ini/v1/main/fd_Weapons.ini", "2"}});
  const Listing before = listingOf(user);

  const Prepared refused = prepare();
  EXPECT_FALSE(refused.folder);
  ASSERT_EQ(refused.boxes.size(), 1u);
  const std::string text = "AldevroneFB is running already on the folder of your files, \"" + user.string() +
                           "\".\n\nOnly one AldevroneFB runs on it at a time: use the one that runs, or close it and "
                           "start AldevroneFB again.";
  EXPECT_EQ(refused.boxes[0].text, text);
  EXPECT_EQ(refused.boxes[0].title, "AldevroneFB");
  EXPECT_EQ(refused.boxes[0].icon, ui::Icon::Critical);
  EXPECT_EQ(refused.notices, text + "\n");
  EXPECT_EQ(listingOf(user), before);

  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
  ended.pid = -1;
  const Prepared taken = prepare();
  ASSERT_TRUE(taken.folder);
  EXPECT_TRUE(taken.boxes.empty());
  EXPECT_EQ(TempDir::read(user / "ini/v1/main/fd_Weapons.ini"), "2");
  // While it is held, this process's own second start is refused too.
  EXPECT_FALSE(prepare().folder);
}

// HOME unset, empty or relative, with no XDG_DATA_HOME to go by: one box says which, and no
// folder is made anywhere (not below "/", not below the folder the program was started in).
TEST_F(Folders, AHomeThatIsNoFolderIsRefusedInABox) {
  ship({{"ini/currentversion.ini", "v1\r\n"}});
  const fs::path here = tmp.path() / "started here";
  fs::create_directories(here);
  struct Within {
    fs::path before = fs::current_path();
    explicit Within(const fs::path& folder) { fs::current_path(folder); }
    ~Within() { fs::current_path(before); }
  };
  std::optional<Within> within(here);
  struct Case {
    const char* what;
    std::optional<std::string> home;
    std::string says;
  };
  const Case cases[] = {
      {"HOME not set", std::nullopt, "The environment variable HOME is not set, so the folder of your files"},
      {"HOME empty", "", "The environment variable HOME is not set, so the folder of your files"},
      {"HOME relative", "home", "The environment variable HOME is not an absolute path (\"home\"), so the folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Environment unset{{"XDG_DATA_HOME", std::nullopt}, {"HOME", c.home}};
    const Prepared refused = prepare();
    EXPECT_FALSE(refused.folder);
    ASSERT_EQ(refused.boxes.size(), 1u);
    EXPECT_EQ(refused.boxes[0].text.rfind("AldevroneFB cannot prepare the folder of your files.\n\n" + c.says, 0), 0u)
        << refused.boxes[0].text;
    EXPECT_TRUE(fs::is_empty(here));
  }
  within.reset();
  EXPECT_FALSE(fs::exists(user));
}

// A full folder at the first start: the box gives the system's reason and names the file, and
// no part of a file is left. Where the test cannot make a small file system, the system's limit
// on the size of a file stands in.
TEST_F(Folders, AFullFolderGivesTheSystemsReasonAndLeavesNoPart) {
  ship({{"ini/currentversion.ini", "v1\r\n"},
        {"ini/v1/main/fd_Weapons.ini", "1"},
        {"ini/v1/main/map1/big.mis", std::string(48 * 1024, 'm')}});
  SmallDisk disk(user, 64 * 1024);
  disk.leave(16 * 1024);
  const Prepared failed = prepare();
  disk.clear();
  EXPECT_FALSE(failed.folder);
  ASSERT_EQ(failed.boxes.size(), 1u);
  const std::string& text = failed.boxes[0].text;
  EXPECT_NE(text.find(disk.mounted() ? "No space left on device" : "File too large"), std::string::npos) << text;
  EXPECT_NE(text.find((user / "ini/v1/main/map1/big.mis").string()), std::string::npos) << text;
  EXPECT_EQ(text.find("Input/output error"), std::string::npos) << text;
  EXPECT_EQ(partsBelow(user), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(user / apps::kInstalledList));

  // With room again the start brings everything.
  const Prepared brought = prepare();
  ASSERT_TRUE(brought.folder);
  EXPECT_EQ(fs::file_size(user / "ini/v1/main/map1/big.mis"), 48u * 1024);
}

// Where only the record of what was brought cannot be written (a full folder, a read-only one)
// the files are there: the program starts on them, with one notice.
TEST_F(Folders, WhereOnlyTheRecordCannotBeWrittenTheProgramStartsWithANotice) {
  ship({{"ini/currentversion.ini", "v1\r\n"}, {"ini/v1/main/fd_Weapons.ini", "1"}});
  struct Case {
    const char* what;
    bool readOnly;
  };
  for (const Case& c : {Case{"a full folder", false}, Case{"a read-only folder", true}}) {
    SCOPED_TRACE(c.what);
    fs::remove_all(user);
    ASSERT_TRUE(prepare().folder);
    // The record lost: this start must write it anew.
    fs::remove(user / apps::kInstalledList);
    SmallDisk disk(user, 64 * 1024, SmallDisk::keepFiles);
    std::string reason;
    if (c.readOnly) {
      if (disk.mounted()) {
        ASSERT_EQ(::mount(nullptr, user.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
        reason = "Read-only file system";
      } else {
        fs::permissions(user, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        reason = "Permission denied";
        if (::access(user.c_str(), W_OK) == 0) GTEST_SKIP() << "the test can make no folder read-only";
      }
    } else {
      disk.leave(0);
      reason = disk.mounted() ? "No space left on device" : "File too large";
    }
    const Listing before = listingOf(user);
    const Prepared started = prepare();
    EXPECT_EQ(listingOf(user), before);
    disk.clear();
    if (!disk.mounted()) fs::permissions(user, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(started.folder);
    EXPECT_TRUE(started.boxes.empty()) << started.boxes[0].text;
    EXPECT_EQ(started.notices, "AldevroneFB: could not write \"" + (user / apps::kInstalledList).string() + "\" (" +
                                   reason + "); your files are in place, and the next start looks at them again.\n");
  }
}

// What the start did on the player's behalf - a changed file kept with the new shipped version
// beside it, a record of changes set aside - reaches the player in one box at the start naming
// each file, and the error output as before. The next start, which does neither again, shows none.
TEST_F(Folders, WhatTheStartDidIsToldInOneBoxOnce) {
  const std::string weapons = "ini/v1/main/fd_Weapons.ini";
  ship({{"ini/currentversion.ini", "v1\r\n"}, {weapons, "1"}});
  ASSERT_TRUE(prepare().folder);
  write(user / weapons, "mine");
  ship({{"ini/currentversion.ini", "v1\r\n"}, {weapons, "2"}});
  // A record of changes that names a file outside the folders the program writes.
  TempDir elsewhere;
  const fs::path victim = elsewhere.write("victim.txt", "the user's\n");
  const fs::path record = user / "ini" / "changes.~journal";
  write(record, "-\t1\t" + victim.string() + "\n!\t1\n");
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    testing::internal::CaptureStderr();
    Prepared started = prepare();
    ASSERT_TRUE(started.folder);
    // The program's own look at the changes a stopped program left, as it starts on the folder.
    files::FileContext program;
    program.keepChangesIn(user.string() + "/ini/", {user.string()});
    const std::string said = testing::internal::GetCapturedStderr();
    const files::RecoveryNotices recovered = program.takeNotices();
    ui::ScriptedDialogs dialogs;
    dialogs.ok();
    apps::TellWhatTheStartDid(dialogs, started.folder->notices, recovered);
    if (start == 2) {
      EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
      EXPECT_EQ(started.notices + said, "");
      continue;
    }
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const ui::ScriptedDialogs::Shown& box = dialogs.shown()[0];
    EXPECT_EQ(box.title, "AldevroneFB - What the Start Did");
    EXPECT_EQ(box.icon, ui::Icon::Information);
    EXPECT_EQ(box.text, "While it started, AldevroneFB did these things for you:\n\nKept your changed \"" +
                            (user / weapons).string() +
                            "\"; the version shipped with this AldevroneFB is beside it as \"fd_Weapons.ini.shipped\".\n\n"
                            "The record of unfinished changes \"" + record.string() + "\" names \"" + victim.string() +
                            "\", outside the folders it may change: such files are left as they are, and the record "
                            "is set aside as \"" + record.string() + ".set-aside\".");
    // The error output as before: each notice a line.
    ASSERT_EQ(started.folder->notices.size(), 1u);
    ASSERT_EQ(recovered.notices.size(), 1u);
    EXPECT_EQ(started.notices, started.folder->notices[0].text + "\n");
    EXPECT_EQ(said, recovered.notices[0] + "\n");
    EXPECT_EQ(TempDir::read(victim), "the user's\n");
  }
}

// The start's look at the changes a stopped program left, told in its box: a part of a change
// that waits for a folder that is away is only what the start found, and the box says so; a
// record set aside is something the start did, alone or beside such a part.
TEST_F(Folders, WhatWaitsForAFolderIsToldAsFoundAndARecordSetAsideAsDone) {
  const fs::path ini = user / "ini", record = ini / "changes.~journal", away = user / "away";
  const std::string head = "# AldevroneFB: the changes of files under way, form 2\n";
  // A change decided in a folder that is not there now.
  const std::string waits = "@\t1\t" + away.string() + "\t" + away.string() + "\t1:2\n+\t1\t" + away.string() +
                            "/a.~new\t" + away.string() + "/a\to\n!\t1\n";
  // A change that names a file outside the folders the program writes.
  const std::string outside = "-\t2\t" + (tmp.path() / "elsewhere.txt").string() + "\n!\t2\n";
  const struct {
    const char* name;
    std::string record, heading;
  } cases[] = {{"a part that waits", head + waits, "While it started, AldevroneFB found this:"},
               {"a record set aside", head + outside, "While it started, AldevroneFB did this for you:"},
               {"both", head + waits + outside, "While it started, AldevroneFB did these things for you:"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    fs::remove_all(ini);
    write(record, each.record);
    testing::internal::CaptureStderr();
    files::FileContext program;
    program.keepChangesIn(ini.string() + "/", {user.string()});
    testing::internal::GetCapturedStderr();
    const files::RecoveryNotices recovered = program.takeNotices();
    ui::ScriptedDialogs dialogs;
    dialogs.ok();
    apps::TellWhatTheStartDid(dialogs, {}, recovered);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    std::string expected = each.heading;
    for (const std::string& notice : recovered.notices) expected += "\n\n" + notice;
    EXPECT_EQ(dialogs.shown()[0].text, expected);
  }
}

// Shipped files that the start leaves as they were, because they lie behind a link that leads out
// of the user's folder, are told in the start's box once: the box comes again only when what it
// tells of them changes, while the error output keeps its line at every start. A changed file
// kept with the shipped version beside it is told once as well. The box says the start did
// something only where it did; the files are counted in words right for one and for many.
TEST_F(Folders, FilesBehindALinkAreToldOnceAndAgainWhenThatChanges) {
  const std::string version = "ini/currentversion.ini", way1 = "ini/v1/main/map2/way1.ini",
                    way2 = "ini/v1/main/map2/way2.ini", way3 = "ini/v1/main/map2/way3.ini",
                    weapons = "ini/v1/main/fd_Weapons.ini";
  std::map<std::string, std::string> files{
      {version, "v1\r\n"}, {way1, "1"}, {way2, "1"}, {way3, "1"}, {weapons, "1"}};
  ship(files);
  ASSERT_TRUE(prepare().folder);
  // The data folder's map2 moved out of the user's folder and linked back; the weapons changed.
  const fs::path outside = tmp.path() / "outside", map2 = user / "ini/v1/main/map2";
  fs::create_directories(outside);
  fs::rename(map2, outside / "map2");
  fs::create_directory_symlink(outside / "map2", map2);
  write(user / weapons, "mine");
  auto behind = [&](const std::string& first, int others) {
    return "\"" + (user / first).string() + "\"" +
           (others == 0   ? std::string(" lies")
            : others == 1 ? " and 1 other shipped file lie"
                          : " and " + std::to_string(others) + " other shipped files lie") +
           " behind a link that leads out of \"" + user.string() + "\": the start changes nothing there, and " +
           (others ? "they stay as they were." : "it stays as it was.");
  };
  const std::string kept = "Kept your changed \"" + (user / weapons).string() +
                           "\"; the version shipped with this AldevroneFB is beside it as \"fd_Weapons.ini.shipped\".";
  const std::string twoThings = "While it started, AldevroneFB did these things for you:\n\n";
  // Only found, and left as it was.
  const std::string foundOne = "While it started, AldevroneFB found this:\n\n";
  const std::string foundTwo = "While it started, AldevroneFB found these things:\n\n";
  const std::string notShipped =
      "\"" + (user / weapons).string() + "\" is not shipped with this AldevroneFB; your changed copy is kept.";
  struct Step {
    const char* what;
    std::function<void()> before;
    std::string box;    // "" for none
    std::string said;   // the error output
  };
  const std::string one = behind(way1, 0), two = behind(way1, 1), three = behind(way1, 2);
  const Step steps[] = {
      {"way1 ships with a line more, and the weapons anew",
       [&] {
         files[way1] = "1\r\none more";
         files[weapons] = "2";
         ship(files);
       },
       twoThings + kept + "\n\n" + one,
       "AldevroneFB: k" + kept.substr(1) + "\nAldevroneFB: " + one + "\n"},
      {"started again", [] {}, "", "AldevroneFB: " + one + "\n"},
      {"and again", [] {}, "", "AldevroneFB: " + one + "\n"},
      {"way2 differs too",
       [&] {
         files[way2] = "2";
         ship(files);
       },
       foundOne + two, "AldevroneFB: " + two + "\n"},
      {"started again after that", [] {}, "", "AldevroneFB: " + two + "\n"},
      {"way3 differs too, and the changed weapons no longer ship",
       [&] {
         files[way3] = "2";
         files.erase(weapons);
         ship(files);
       },
       foundTwo + notShipped + "\n\n" + three, "AldevroneFB: " + notShipped + "\nAldevroneFB: " + three + "\n"},
      {"started again after all three", [] {}, "", "AldevroneFB: " + three + "\n"},
      {"the link removed: map2 comes whole from what ships", [&] { fs::remove(map2); }, "", ""},
      {"the link back, to other files, and way1 ships anew",
       [&] {
         fs::remove_all(map2);
         fs::create_directory_symlink(outside / "map2", map2);
         files[way1] = "3";
         ship(files);
       },
       foundOne + one, "AldevroneFB: " + one + "\n"},
      {"started again at last", [] {}, "", "AldevroneFB: " + one + "\n"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.before();
    std::string said;
    EXPECT_EQ(startAndTell(&said), step.box);
    EXPECT_EQ(said, step.said);
  }
  EXPECT_EQ(TempDir::read(user / weapons), "mine");
  EXPECT_EQ(TempDir::read(outside / "map2/way1.ini"), "1");
}

// A link in the user's folder that leads nowhere - a data file or a data folder the player keeps
// on a disk that is away - is the player's: the start leaves it as it stands, brings nothing
// through it and puts nothing at its name, also where a new version ships, and tells it once,
// naming the link and where it leads; again where it led somewhere in between. With the disk back
// the link leads to the player's own files, as they were.
TEST_F(Folders, ALinkThatLeadsNowhereIsLeftAsItIsAndToldOnce) {
  const std::string version = "ini/currentversion.ini", regiments = "ini/v1/main/fd_Regiments.ini",
                    way1 = "ini/v1/main/map2/way1.ini";
  const fs::path disk = tmp.path() / "disk", away = tmp.path() / "away";
  struct Case {
    const char* what;
    std::string link;      // relative to the user's folder
    std::string mine;      // the player's file behind it, relative to the disk
    std::string backBox;   // the box once the disk is back and the new version met
  };
  const std::string foundOne = "While it started, AldevroneFB found this:\n\n";
  const Case cases[] = {
      {"a data file", regiments, "fd_Regiments.ini",
       "While it started, AldevroneFB did this for you:\n\nKept your changed \"" + (user / regiments).string() +
           "\"; the version shipped with this AldevroneFB is beside it as \"fd_Regiments.ini.shipped\"."},
      {"a data folder", "ini/v1/main/map2", "map2/way1.ini",
       foundOne + "\"" + (user / way1).string() + "\" lies behind a link that leads out of \"" + user.string() +
           "\": the start changes nothing there, and it stays as it was."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& folder : {user, disk, away}) fs::remove_all(folder);
    ship({{version, "v1\r\n"}, {regiments, "shipped 1"}, {way1, "1"}});
    ASSERT_TRUE(prepare().folder);
    // The player keeps it on a disk of their own, then takes the disk away.
    const fs::path link = user / c.link, target = disk / link.filename();
    fs::create_directories(disk);
    fs::rename(link, target);
    write(disk / c.mine, "mine");
    if (fs::is_directory(target))
      fs::create_directory_symlink(target, link);
    else
      fs::create_symlink(target, link);
    fs::rename(disk, away);
    const std::string nowhere = "\"" + link.string() + "\" is a link to \"" + target.string() +
                                "\", a place that is not there: the start leaves the link as it is and brings "
                                "nothing through it.";
    struct Step {
      const char* what;
      std::function<void()> before;
      std::string box;   // "" for none
      std::string said;  // the error output
    };
    const Step steps[] = {
        {"the disk away, a new version shipped",
         [&] { ship({{version, "v1\r\n"}, {regiments, "shipped 2"}, {way1, "2"}}); }, foundOne + nowhere,
         "AldevroneFB: " + nowhere + "\n"},
        {"started again", [] {}, "", "AldevroneFB: " + nowhere + "\n"},
        {"the disk back", [&] { fs::rename(away, disk); }, c.backBox, ""},
        {"the disk away again", [&] { fs::rename(disk, away); }, foundOne + nowhere, "AldevroneFB: " + nowhere + "\n"},
    };
    fs::path beside = user / regiments;
    beside += apps::kShippedSuffix;
    bool back = false;
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.before();
      back = back || fs::exists(disk);
      std::string said;
      EXPECT_EQ(startAndTell(&said), step.box);
      if (!step.said.empty()) {
        EXPECT_EQ(said, step.said);
      }
      EXPECT_TRUE(fs::is_symlink(link));
      std::error_code noLink;
      EXPECT_EQ(fs::read_symlink(link, noLink), target);
      // The player's file as they left it; nothing made where the link leads while it is away, or
      // beside it before the disk was back.
      if (fs::exists(disk)) {
        EXPECT_EQ(TempDir::read(disk / c.mine), "mine");
      } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(disk)));
      }
      if (!back) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(beside)));
      }
    }
    fs::rename(away, disk);
    EXPECT_EQ(TempDir::read(disk / c.mine), "mine");
  }
}

// A link that leads round in a circle - a data file linked to itself, a data folder to itself -
// is the player's too: the start leaves it as it is, puts nothing in its place, and says so once
// in words that say where it leads.
TEST_F(Folders, ALinkThatLeadsRoundInACircleIsLeftAsItIsAndToldOnce) {
  const std::string version = "ini/currentversion.ini", regiments = "ini/v1/main/fd_Regiments.ini",
                    map = "ini/v1/main/map2";
  for (const std::string& name : {regiments, map}) {
    SCOPED_TRACE(name);
    fs::remove_all(user);
    ship({{version, "v1\r\n"}, {regiments, "shipped 1"}, {map + "/way1.ini", "1"}});
    ASSERT_TRUE(prepare().folder);
    const fs::path link = user / name;
    fs::remove_all(link);
    fs::create_symlink(link.filename(), link);
    const std::string circle = "\"" + link.string() + "\" is a link to \"" + link.string() +
                               "\", which leads round in a circle: the start leaves the link as it is and brings "
                               "nothing through it.";
    ship({{version, "v1\r\n"}, {regiments, "shipped 2"}, {map + "/way1.ini", "2"}});
    for (const std::string& box : {"While it started, AldevroneFB found this:\n\n" + circle, std::string()}) {
      EXPECT_EQ(startAndTell(), box);
      EXPECT_TRUE(fs::is_symlink(link));
      std::error_code noLink;
      EXPECT_EQ(fs::read_symlink(link, noLink), link.filename());
    }
  }
}

// From one build to another and back, each start's box says whose version lies beside a changed
// file - the build of the program that was started, older or not - and of a changed file the
// started build does not ship, that it does not.
TEST_F(Folders, TheBoxNamesTheBuildWhoseVersionIsBesideAChangedFile) {
  const std::string version = "ini/currentversion.ini", weapons = "ini/v1/main/fd_Weapons.ini",
                    added = "ini/v1/main/fd_Added.ini";
  const std::string a = "2026-01-05 10:00:00 UTC", b = "2026-03-07 18:30:00 UTC";
  auto buildA = [&] { ship({{version, "v1\r\n"}, {weapons, "A"}}, a); };
  auto buildB = [&] { ship({{version, "v1\r\n"}, {weapons, "B"}, {added, "B"}}, b); };
  buildA();
  ASSERT_TRUE(prepare().folder);
  write(user / weapons, "mine");
  auto keptBeside = [&](const std::string& built) {
    return "Kept your changed \"" + (user / weapons).string() + "\"; the version shipped with this AldevroneFB (built " +
           built + ") is beside it as \"fd_Weapons.ini.shipped\".";
  };
  fs::path beside = user / weapons;
  beside += apps::kShippedSuffix;

  buildB();
  EXPECT_EQ(startAndTell(), "While it started, AldevroneFB did this for you:\n\n" + keptBeside(b));
  EXPECT_EQ(TempDir::read(beside), "B");
  write(user / added, "mine too");

  buildA();
  std::string said;
  EXPECT_EQ(startAndTell(&said), "While it started, AldevroneFB did these things for you:\n\n" + keptBeside(a) +
                                     "\n\n\"" + (user / added).string() + "\" is not shipped with this AldevroneFB (built " +
                                     a + "); your changed copy is kept.");
  EXPECT_EQ(TempDir::read(beside), "A");
  EXPECT_EQ(TempDir::read(user / weapons), "mine");
  EXPECT_EQ(TempDir::read(user / added), "mine too");
  EXPECT_NE(said.find("(built " + a + ") is beside it"), std::string::npos) << said;
  // Nothing changed since: nothing to tell.
  EXPECT_EQ(startAndTell(), "");
}

// A link at a temporary name - planted, or left by anyone - is removed and the file made new
// there: the file it points to is not written. So is one at a folder's temporary name: the
// folder it points to keeps what it holds.
TEST_F(Folders, ALinkAtATemporaryNameIsReplacedNotWrittenThrough) {
  ship({{"ini/currentversion.ini", "v1\r\n"}, {"ini/v1/main/fd_Weapons.ini", "1"}});
  const fs::path outside = tmp.path() / "outside";
  write(outside / "record.txt", "the user's record\n");
  write(outside / "weapons.txt", "the user's weapons\n");
  fs::create_directories(user / "ini/v1/main");
  fs::create_symlink(outside / "record.txt", user / (std::string(apps::kInstalledList) + ".part"));
  fs::create_symlink(outside / "weapons.txt", user / "ini/v1/main/fd_Weapons.ini.part");
  write(outside / "maps/one.mis", "the user's mission\n");
  fs::create_directory_symlink(outside / "maps", user / "ini/v1/main/map1.part");
  // A folder the user made a link on purpose keeps working.
  fs::create_directories(outside / "staging");
  fs::create_symlink(outside / "staging", user / "ini/v1/main/staging");
  ship({{"ini/currentversion.ini", "v1\r\n"},
        {"ini/v1/main/fd_Weapons.ini", "1"},
        {"ini/v1/main/staging/readme.txt", "staged here"},
        {"ini/v1/main/map1/one.mis", "shipped mission"}});

  const Prepared started = prepare();
  ASSERT_TRUE(started.folder);
  EXPECT_EQ(TempDir::read(outside / "record.txt"), "the user's record\n");
  EXPECT_EQ(TempDir::read(outside / "weapons.txt"), "the user's weapons\n");
  EXPECT_EQ(TempDir::read(user / "ini/v1/main/fd_Weapons.ini"), "1");
  EXPECT_FALSE(fs::exists(fs::symlink_status(user / "ini/v1/main/fd_Weapons.ini.part")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(user / (std::string(apps::kInstalledList) + ".part"))));
  EXPECT_FALSE(fs::exists(fs::symlink_status(user / "ini/v1/main/map1.part")));
  EXPECT_EQ(TempDir::read(user / "ini/v1/main/map1/one.mis"), "shipped mission");
  EXPECT_EQ(TempDir::read(outside / "maps/one.mis"), "the user's mission\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(outside / "maps"), fs::directory_iterator()), 1);
  EXPECT_TRUE(fs::is_symlink(user / "ini/v1/main/staging"));
  EXPECT_EQ(TempDir::read(outside / "staging/readme.txt"), "staged here");
}

} // namespace
