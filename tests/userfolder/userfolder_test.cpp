// The user's program folder: where it lies, how each start brings the shipped files into it, and
// a user's session that survives a rebuild after a change to the shipped data and a rebuild after
// the build tree is deleted.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/syscall.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/random/frmDB1.h"
#include "app/random/frmRandom.h"
#include "app/shell/frmTips.h"
#include "apps/userfolder.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/shell/shell_support.h"
#include "tests/support/build_paths.h"
#include "tests/support/program_fixture.h"
#include "tests/support/small_disk.h"
#include "tests/support/tempdir.h"
#include "tests/support/traced_child.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramFixture;
using testing_support::TempDir;

std::string read(const fs::path& file) { return TempDir::read(file); }

void write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// An environment variable set (or, with nothing, unset) for one test, then restored.
class Environment {
public:
  Environment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    set(value);
  }
  ~Environment() { set(before_); }

private:
  void set(const std::optional<std::string>& value) {
    if (value)
      ::setenv(name_, value->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> before_;
};

// Every file below a folder with its bytes, by path relative to it.
std::map<std::string, std::string> filesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).generic_string()] = read(entry.path());
  return files;
}

TEST(UserFolder, LiesWhereThePlatformKeepsAUsersApplicationData) {
  TempDir tmp;
  const std::string home = (tmp.path() / "home").string();
  const std::string data = (tmp.path() / "data").string();
  struct Case {
    const char* what;
    std::optional<std::string> home;
    std::optional<std::string> xdgDataHome;
    std::string expected;   // the folder, or the start of the error
  };
  const std::string notSet = "The environment variable HOME is not set, so the folder of your files";
  const std::string relative = "The environment variable HOME is not an absolute path (\"home\"), so the folder";
  const Case cases[] = {
      {"XDG_DATA_HOME set", home, data, data + "/AldevroneFB"},
      {"XDG_DATA_HOME not set", home, std::nullopt, home + "/.local/share/AldevroneFB"},
      {"XDG_DATA_HOME relative, which counts as not set", home, "relative/data", home + "/.local/share/AldevroneFB"},
      {"XDG_DATA_HOME empty, which counts as not set", home, "", home + "/.local/share/AldevroneFB"},
      {"XDG_DATA_HOME set, HOME not needed", std::nullopt, data, data + "/AldevroneFB"},
      {"HOME not set", std::nullopt, std::nullopt, notSet},
      {"HOME empty", "", std::nullopt, notSet},
      {"HOME relative", "home", std::nullopt, relative},
      {"HOME relative, XDG_DATA_HOME relative", "home", "relative/data", relative},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Environment h("HOME", c.home);
    Environment x("XDG_DATA_HOME", c.xdgDataHome);
    if (c.expected.rfind("/", 0) == 0) {
      EXPECT_EQ(apps::UserProgramFolder(), fs::path(c.expected));
      continue;
    }
    try {
      apps::UserProgramFolder();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.expected, 0), 0u) << error.what();
    }
  }
}

// ---- Bringing the shipped files: a shipped folder made by hand, one file at a time.

class Bringing : public ::testing::Test {
protected:
  TempDir tmp;
  const fs::path shipped = tmp.path() / "shipped";
  const fs::path user = tmp.path() / "user";

  // Ships these files (path, bytes; no bytes: listed but not made by the build).
  void ship(const std::map<std::string, std::optional<std::string>>& files) {
    fs::remove_all(shipped);
    std::string list;
    for (const auto& [name, bytes] : files) {
      list += name + "\n";
      if (bytes) write(shipped / name, *bytes);
    }
    write(shipped / apps::kShippedList, list + apps::ShippedListEnd(files.size()) + "\n");
  }
  // The notices' texts.
  std::vector<std::string> bring() {
    std::vector<std::string> texts;
    for (apps::Notice& notice : apps::BringShippedFiles(shipped, user).notices) texts.push_back(std::move(notice.text));
    return texts;
  }
};

TEST_F(Bringing, AChangedCopyStaysAnUnchangedOneFollowsWhatShips) {
  constexpr const char* kFile = "ini/v1/main/fd_Weapons.ini";
  constexpr const char* kCatalogue = "ini/v1/main/RandomSets/rnd_titles.ini";
  enum class User { Nothing, Changes, RewritesTheSame, Deletes, Writes2, MakesItFirst };
  struct Case {
    const char* what;
    const char* name;
    User user;                          // what the program does to its copy after the first start
    std::optional<std::string> now;     // what ships at the next start; nothing: no longer shipped
    bool built = true;                  // false: listed, but the build did not make it
    bool listLost = false;              // the record of what was brought is gone
    std::optional<std::string> copy;    // the user's copy afterwards; nothing: none
    std::optional<std::string> beside;  // "<name>.shipped" afterwards
    std::size_t notices = 0;
    bool rebuildMarker = false;
  };
  const Case cases[] = {
      {"never changed: follows", kFile, User::Nothing, "2", true, false, "2", {}, 0},
      {"never changed, nothing new", kFile, User::Nothing, "1", true, false, "1", {}, 0},
      {"changed, nothing new", kFile, User::Changes, "1", true, false, "mine", {}, 0},
      {"changed, a new version beside it", kFile, User::Changes, "2", true, false, "mine", "2", 1},
      {"rewritten with the same bytes: unchanged", kFile, User::RewritesTheSame, "2", true, false, "2", {}, 0},
      {"changed to what ships now", kFile, User::Writes2, "2", true, false, "2", {}, 0},
      {"deleted: brought back", kFile, User::Deletes, "1", true, false, "1", {}, 0},
      {"made by the program, then shipped", kFile, User::MakesItFirst, "2", true, false, "mine", "2", 1},
      {"no longer shipped, never changed: gone", kFile, User::Nothing, std::nullopt, true, false, std::nullopt, {}, 0},
      {"no longer shipped, changed: kept", kFile, User::Changes, std::nullopt, true, false, "mine", {}, 1},
      {"listed but not built: left", kFile, User::Nothing, "2", false, false, "1", {}, 0},
      {"record lost, changed copy", kFile, User::Changes, "2", true, true, "mine", "2", 1},
      {"record lost, unchanged copy", kFile, User::Nothing, "1", true, true, "1", {}, 0},
      {"the rule-set catalogue: rebuilt at the start", kCatalogue, User::Changes, "2", true, false, "mine", {}, 0,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(user);
    const fs::path copy = user / c.name;
    fs::path beside = copy;
    beside += apps::kShippedSuffix;
    const fs::path made = user / "ini/v1/main/save/mine.vxmg";
    const fs::path marker = user / "ini/RuleSetRebuild.ini";

    if (c.user == User::MakesItFirst) {
      ship({{"ini/currentversion.ini", "v1\r\n"}});
    } else {
      ship({{"ini/currentversion.ini", "v1\r\n"}, {c.name, "1"}});
    }
    EXPECT_TRUE(bring().empty());
    write(made, "a set-up");
    switch (c.user) {
      case User::Nothing: break;
      case User::Changes:
      case User::MakesItFirst: write(copy, "mine"); break;
      case User::RewritesTheSame: write(copy, "1"); break;
      case User::Deletes: fs::remove(copy); break;
      case User::Writes2: write(copy, "2"); break;
    }
    if (c.listLost) fs::remove(user / apps::kInstalledList);
    std::map<std::string, std::optional<std::string>> next{{"ini/currentversion.ini", "v1\r\n"}};
    if (c.now) next[c.name] = c.built ? c.now : std::nullopt;
    ship(next);

    const auto notices = bring();
    EXPECT_EQ(notices.size(), c.notices) << (notices.empty() ? "" : notices[0]);
    EXPECT_EQ(fs::exists(copy) ? std::optional<std::string>(read(copy)) : std::nullopt, c.copy);
    EXPECT_EQ(fs::exists(beside) ? std::optional<std::string>(read(beside)) : std::nullopt, c.beside);
    EXPECT_EQ(fs::exists(marker), c.rebuildMarker);
    // What the program made is never touched.
    EXPECT_EQ(read(made), "a set-up");
    EXPECT_EQ(read(user / "ini/currentversion.ini"), "v1\r\n");
    // A second start says nothing again and changes nothing.
    const auto before = filesBelow(user);
    EXPECT_TRUE(bring().empty());
    EXPECT_EQ(filesBelow(user), before);
  }
}

TEST_F(Bringing, TheNoticeNamesTheKeptFileAndTheOneBesideIt) {
  ship({{"ini/v1/main/fd_Weapons.ini", "1"}});
  bring();
  write(user / "ini/v1/main/fd_Weapons.ini", "mine");
  ship({{"ini/v1/main/fd_Weapons.ini", "2"}});
  const auto notices = bring();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "AldevroneFB: kept your changed \"" + (user / "ini/v1/main/fd_Weapons.ini").string() +
                            "\"; the version shipped with this AldevroneFB is beside it as \"fd_Weapons.ini.shipped\".");
}

// A record of what was brought as the last release wrote it, which fingerprinted each byte: the
// start decides as it says, and writes it anew, fingerprinted by words (XXH64), in the fields that
// release reads.
TEST_F(Bringing, ARecordOfTheLastReleaseIsReadAndWrittenAnew) {
  constexpr const char* kFile = "ini/v1/main/fd_Weapons.ini";
  auto byteFingerprint = [](const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
  };
  const std::map<std::string, std::uint64_t> wordFingerprint{
      {"1", 0xb7b41276360564d4ull}, {"2", 0x6021b5621680598bull}, {"mine", 0x137c69cb0f1afe32ull}};
  auto stampOf = [](const fs::path& file) {
    return std::to_string(fs::file_size(file)) + " " +
           std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(
                              fs::last_write_time(file).time_since_epoch())
                              .count());
  };
  enum class Copy { Unchanged, RewrittenTheSame, Changed };
  struct Case {
    const char* what;
    Copy copy;          // what the program did to its copy since the record was written
    const char* now;    // what ships now
    const char* after;  // the copy afterwards
    std::optional<std::string> beside;
  };
  const Case cases[] = {
      {"unchanged, a new version: follows", Copy::Unchanged, "2", "2", std::nullopt},
      {"rewritten with the same bytes, a new version: follows", Copy::RewrittenTheSame, "2", "2", std::nullopt},
      {"changed, a new version: kept, the new one beside it", Copy::Changed, "2", "mine", "2"},
      {"unchanged, nothing new", Copy::Unchanged, "1", "1", std::nullopt},
      {"changed, nothing new", Copy::Changed, "1", "mine", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(user);
    ship({{kFile, "1"}});
    write(user / kFile, "1");
    const auto aDayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const fs::path& file : {shipped / kFile, user / kFile}) fs::last_write_time(file, aDayAgo);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%llx", static_cast<unsigned long long>(byteFingerprint("1")));
    write(user / apps::kInstalledList,
          "# The shipped files last brought into this folder: the shipped version, the copy here, the path.\n" +
              std::string(hash) + " " + stampOf(shipped / kFile) + " " + hash + " " + stampOf(user / kFile) + " " +
              kFile + "\n");
    if (c.copy == Copy::RewrittenTheSame) write(user / kFile, "1");
    if (c.copy == Copy::Changed) write(user / kFile, "mine");
    ship({{kFile, c.now}});

    const auto notices = bring();
    EXPECT_EQ(notices.size(), c.beside ? 1u : 0u);
    EXPECT_EQ(read(user / kFile), c.after);
    fs::path beside = user / kFile;
    beside += apps::kShippedSuffix;
    EXPECT_EQ(fs::exists(beside) ? std::optional<std::string>(read(beside)) : std::nullopt, c.beside);

    // One line a file after a comment line, in the last release's fields.
    std::istringstream record(read(user / apps::kInstalledList));
    std::string head, line;
    std::getline(record, head);
    EXPECT_EQ(head.rfind("# ", 0), 0u) << head;
    EXPECT_NE(head.find("XXH64"), std::string::npos) << head;
    ASSERT_TRUE(std::getline(record, line));
    std::istringstream fields(line);
    std::uint64_t shippedPrint = 0, copyPrint = 0;
    long long sizes[2] = {}, times[2] = {};
    std::string name;
    fields >> std::hex >> shippedPrint >> std::dec >> sizes[0] >> times[0] >> std::hex >> copyPrint >> std::dec >>
        sizes[1] >> times[1] >> name;
    EXPECT_TRUE(fields && fields.peek() == EOF) << line;
    EXPECT_EQ(name, kFile);
    EXPECT_EQ(shippedPrint, wordFingerprint.at(c.now)) << line;
    EXPECT_EQ(copyPrint, wordFingerprint.at(c.after)) << line;
    EXPECT_FALSE(std::getline(record, line)) << line;

    // The next start says nothing and changes nothing.
    const auto before = filesBelow(user);
    EXPECT_TRUE(bring().empty());
    EXPECT_EQ(filesBelow(user), before);
  }
}

TEST_F(Bringing, AProgramFollowsTheBuildAndStaysRunnable) {
  ship({{"ini/v1/main/VXUtils/Glyphcode.exe", "build 1"}});
  fs::permissions(shipped / "ini/v1/main/VXUtils/Glyphcode.exe", fs::perms::owner_exec, fs::perm_options::add);
  bring();
  ship({{"ini/v1/main/VXUtils/Glyphcode.exe", "build 2"}});
  fs::permissions(shipped / "ini/v1/main/VXUtils/Glyphcode.exe", fs::perms::owner_exec, fs::perm_options::add);
  bring();
  const fs::path copy = user / "ini/v1/main/VXUtils/Glyphcode.exe";
  EXPECT_EQ(read(copy), "build 2");
  EXPECT_NE(fs::status(copy).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(Bringing, ADamagedOrMissingListOfShippedFilesIsRefusedNamingItAndRemovesNothing) {
  struct Case {
    const char* what;
    std::optional<std::string> list;
    std::string message;
  };
  const std::string file = (shipped / apps::kShippedList).string();
  const std::string damaged = "The list of shipped files \"" + file + "\" is damaged: ";
  const std::string whole = "ini/a.ini\nini/b.ini\n# 2 files listed\n";
  const Case cases[] = {
      {"no list", std::nullopt, file},
      {"an empty list", "", damaged + "it does not end with the number of files it lists."},
      {"a list cut short before its end", "ini/a.ini\nini/b", damaged + "it does not end with the number of files"},
      {"a list cut short in its end", whole.substr(0, whole.size() - 8), damaged + "it lists 2 files, but ends with \"# 2 files\"."},
      {"a list that lost lines", "ini/a.ini\n# 2 files listed\n", damaged + "it lists 1 file, but ends with \"# 2 files listed\"."},
      {"a list with lines after its end", whole + "ini/c.ini\n", damaged + "it does not end with the number"},
      {"a name leaving the folder", "ini/a.ini\n../outside.ini\n# 2 files listed\n",
       "\"" + file + "\", line 2: names no file inside the program folder: \"../outside.ini\""},
      {"an absolute name", "/etc/passwd\n# 1 files listed\n", "\"" + file + "\", line 1: names no file inside the program folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A user's folder brought from a whole list, then the list damaged.
    fs::remove_all(user);
    ship({{"ini/a.ini", "a"}, {"ini/b.ini", "b"}});
    bring();
    const auto before = filesBelow(user);
    if (c.list) write(shipped / apps::kShippedList, *c.list);
    else fs::remove(shipped / apps::kShippedList);
    try {
      bring();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    EXPECT_EQ(filesBelow(user), before);
    EXPECT_FALSE(fs::exists(tmp.path() / "outside.ini"));
  }
}

TEST_F(Bringing, TheBuildsListIsWholeToTheStart) {
  // The list as the build's assembly writes it, for a program folder of one data file, headed by
  // the time of the assembly (here the one a reproducible build gives it).
  std::optional<Environment> epoch;
  epoch.emplace("SOURCE_DATE_EPOCH", "1781654400");
  const fs::path source = tmp.path() / "source";
  write(source / "ini/currentversion.ini", "v1\r\n");
  write(source / "data/fd_Weapons.ini", "1");
  const std::string command = std::string("\"") + ALDEV_CMAKE_COMMAND + "\" -DSOURCE_DIR=\"" + source.string() +
                              "\" -DPROGRAM_DIR=\"" + shipped.string() + "\" -P \"" +
                              testing_support::SourceFolder().string() + "/apps/program_folder.cmake\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_EQ(read(shipped / apps::kShippedList), "# built 2026-06-17 00:00:00 UTC\n"
                                                "ini/currentversion.ini\nini/v1/main/fd_Weapons.ini\n" +
                                                    apps::ShippedListEnd(2) + "\n");
  EXPECT_TRUE(bring().empty());
  EXPECT_EQ(read(user / "ini/v1/main/fd_Weapons.ini"), "1");
  // Assembled again after the data lost a file: the file goes from the program folder, and the
  // list still names every file it ships.
  fs::remove(source / "data/fd_Weapons.ini");
  epoch.reset();
  epoch.emplace("SOURCE_DATE_EPOCH", "1781744523");
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_FALSE(fs::exists(shipped / "ini/v1/main/fd_Weapons.ini"));
  EXPECT_EQ(read(shipped / apps::kShippedList),
            "# built 2026-06-18 01:02:03 UTC\nini/currentversion.ini\n" + apps::ShippedListEnd(1) + "\n");
  EXPECT_TRUE(bring().empty());
  EXPECT_FALSE(fs::exists(user / "ini/v1/main/fd_Weapons.ini"));
}

// A line of the record of what was brought that the start cannot use - one naming a folder,
// one naming something that is no longer a file - is dropped, and the file it named counts as
// not brought yet: the start goes on.
TEST_F(Bringing, ARecordLineTheStartCannotUseIsDropped) {
  ship({{"ini/v1/main/fd_Weapons.ini", "1"}, {"ini/v1/main/map1/Map.ini", "m"}});
  bring();
  const std::string record = read(user / apps::kInstalledList);
  const std::string line = record.substr(record.find('\n') + 1, record.find('\n', record.find('\n') + 1) - record.find('\n'));
  ASSERT_NE(line.find("fd_Weapons.ini"), std::string::npos) << line;
  auto naming = [&](const std::string& name) { return line.substr(0, line.rfind(' ') + 1) + name + "\n"; };
  write(user / "ini/v1/main/rules/note.txt", "the user's");
  write(user / apps::kInstalledList,
        record + naming("ini") + naming("ini/v1/main/map1") + naming("ini/v1/main/rules") + naming("ini/missing.ini"));
  const auto before = filesBelow(user);

  EXPECT_TRUE(bring().empty());
  auto now = filesBelow(user);
  EXPECT_EQ(now.erase(apps::kInstalledList), 1u);
  auto expected = before;
  expected.erase(apps::kInstalledList);
  EXPECT_EQ(now, expected);
  const std::string after = read(user / apps::kInstalledList);
  for (const char* name : {" ini\n", " ini/v1/main/map1\n", " ini/v1/main/rules\n", " ini/missing.ini\n"})
    EXPECT_EQ(after.find(name), std::string::npos) << name;
  // And again: nothing to say, nothing changed.
  EXPECT_TRUE(bring().empty());
  EXPECT_EQ(read(user / "ini/v1/main/rules/note.txt"), "the user's");
}

// A line of the record that names a file through a link leading out of the folder - a link
// inside that points out, a chain of two links whose first stands inside - names a file
// elsewhere, however like the copy brought it is: the start neither removes it as no longer
// shipped nor replaces it with what ships now, nor, where it was changed, writes the new version
// beside it, and drops the line. A link that is itself the file named lies in the folder: it goes,
// what it points to stays, and a new version of a changed one goes beside the link. A folder that
// is itself reached through a link of the user's is the folder. What is left as it was is told.
TEST_F(Bringing, AFileNamedThroughALinkOutOfTheFolderIsNeitherRemovedNorReplaced) {
  constexpr const char* kNotes = "ini/lnk/notes.txt";
  const fs::path outside = tmp.path() / "outside";
  struct Case {
    const char* what;
    std::function<void()> plant;   // after the first start, on the notes it brought
    bool stays;                    // the copy that was brought stays where it is
  };
  const Case cases[] = {
      {"a link inside that points out",
       [&] {
         fs::remove_all(user / "ini/lnk");
         fs::create_directory_symlink(outside, user / "ini/lnk");
       },
       true},
      {"a chain of two links whose first stands inside",
       [&] {
         fs::remove_all(user / "ini/lnk");
         fs::create_directory_symlink(outside, user / "ini/hop");
         fs::create_directory_symlink("hop", user / "ini/lnk");
       },
       true},
      {"the file named a link that points out",
       [&] {
         fs::remove(user / kNotes);
         fs::create_symlink(outside / "notes.txt", user / kNotes);
       },
       false},
      {"the folder itself reached through the user's link",
       [&] {
         fs::rename(user, tmp.path() / "real user");
         fs::create_directory_symlink(tmp.path() / "real user", user);
       },
       false},
  };
  // What the next start finds shipped, and what became of the notes the first one brought.
  enum class Next { NoLongerShipped, NewVersion, NewVersionOfAChangedCopy };
  for (const Next next : {Next::NoLongerShipped, Next::NewVersion, Next::NewVersionOfAChangedCopy}) {
    const bool changed = next == Next::NewVersionOfAChangedCopy;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (next == Next::NoLongerShipped ? ", no longer shipped"
                                          : changed                     ? ", a new version of a changed copy shipped"
                                                                        : ", a new version shipped"));
      for (const fs::path& folder : {user, outside, tmp.path() / "real user"}) fs::remove_all(folder);
      ship({{kNotes, "notes 1"}, {"ini/keep.ini", "k"}});
      bring();
      write(outside / "notes.txt", "notes 1");
      c.plant();
      // Through the links, where the copy is one.
      if (changed) write(user / kNotes, "mine");
      if (next == Next::NoLongerShipped)
        ship({{"ini/keep.ini", "k"}});
      else
        ship({{kNotes, "notes 2"}, {"ini/keep.ini", "k"}});
      const auto outsideBefore = filesBelow(outside);

      const std::vector<std::string> notices = bring();
      EXPECT_EQ(filesBelow(outside), outsideBefore);
      const std::string record = read(user / apps::kInstalledList);
      fs::path beside = user / kNotes;
      beside += apps::kShippedSuffix;
      if (c.stays) {
        // What the start left as it was is told.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("\"" + (user / kNotes).string() + "\" lies behind a link that leads out of"),
                  std::string::npos)
            << notices[0];
        EXPECT_EQ(read(user / kNotes), changed ? "mine" : "notes 1");
        EXPECT_FALSE(fs::exists(fs::symlink_status(beside)));
        // No entry names it; the record keeps only that it was told of.
        std::istringstream lines(record);
        int naming = 0;
        for (std::string line; std::getline(lines, line);) {
          if (line.find(kNotes) == std::string::npos) continue;
          ++naming;
          EXPECT_EQ(line, "# behind a link, told: " + std::string(kNotes));
        }
        EXPECT_EQ(naming, 1) << record;
      } else if (next == Next::NoLongerShipped) {
        EXPECT_TRUE(notices.empty()) << notices[0];
        EXPECT_FALSE(fs::exists(fs::symlink_status(user / kNotes)));
      } else if (changed) {
        EXPECT_EQ(notices.size(), 1u);
        EXPECT_EQ(read(user / kNotes), "mine");
        EXPECT_EQ(read(beside), "notes 2");
        EXPECT_FALSE(fs::is_symlink(beside));
      } else {
        EXPECT_TRUE(notices.empty()) << notices[0];
        EXPECT_EQ(read(user / kNotes), "notes 2");
        EXPECT_FALSE(fs::is_symlink(user / kNotes));
      }
      EXPECT_EQ(read(user / "ini/keep.ini"), "k");
    }
  }
}

// A start broken off at any of its system calls leaves each copy missing or whole, never part of
// one, and whatever else the user's folder held as it was; the next start brings what is missing
// and leaves nothing beside. A missing folder comes whole or not at all. The first start brings
// one file into a folder that is there and the rest into folders that are not; the second brings
// a new version of a file.
TEST_F(Bringing, AStartBrokenOffAnywhereLeavesEachCopyMissingOrWhole) {
  using testing_support::AtCall;
  using testing_support::SystemCall;
  const std::map<std::string, std::optional<std::string>> first{
      {"ini/currentversion.ini", "v1\r\n"},
      {"ini/v1/main/fd_Weapons.ini", std::string(100 * 1024, 'w')},
      {"ini/v1/main/map1/one.mis", "one"}};
  auto second = first;
  second["ini/v1/main/map1/one.mis"] = "one, a new version";
  const std::string game = "C:\\game\\\r\n";
  for (const bool firstStart : {true, false}) {
    const auto& shipping = firstStart ? first : second;
    for (int k = 0;; ++k) {
      SCOPED_TRACE(std::string(firstStart ? "the first start" : "a new version") + ", broken off at its call " +
                   std::to_string(k));
      fs::remove_all(user);
      write(user / "ini/dir_il2location.ini", game);
      if (!firstStart) {
        ship(first);
        bring();
      }
      ship(shipping);
      // Killed before its k-th call that changes the disk: one between them leaves what the one
      // before left.
      int changes = 0;
      const testing_support::TracedEnd end = testing_support::RunTraced(
          [&] {
            bring();
            return 0;
          },
          testing_support::WatchedCalls{testing_support::CallNumbers{SYS_write, SYS_pwrite64, SYS_fchmod, SYS_ftruncate, SYS_rename, SYS_renameat,
                                         SYS_renameat2, SYS_mkdir, SYS_mkdirat, SYS_unlink, SYS_unlinkat, SYS_rmdir,
                                         SYS_open, SYS_openat}},
          [&](const SystemCall& call) {
            const long n = call.number;
            const bool changing =
                n == SYS_write || n == SYS_pwrite64 || n == SYS_fchmod || n == SYS_ftruncate || n == SYS_rename ||
                n == SYS_renameat || n == SYS_renameat2 || n == SYS_mkdir || n == SYS_mkdirat || n == SYS_unlink ||
                n == SYS_unlinkat || n == SYS_rmdir || (n == SYS_open && (call.args[1] & O_CREAT)) ||
                (n == SYS_openat && (call.args[2] & O_CREAT));
            return !call.exit && changing && changes++ == k ? AtCall::Kill : AtCall::Go;
          });
      for (const auto& [name, bytes] : shipping) {
        if (!fs::exists(user / name)) continue;
        const std::string copy = read(user / name);
        EXPECT_TRUE(copy == *bytes || (!firstStart && copy == *first.at(name))) << name;
      }
      EXPECT_EQ(read(user / "ini/dir_il2location.ini"), game);

      EXPECT_TRUE(bring().empty());
      for (const auto& [name, bytes] : shipping) EXPECT_EQ(read(user / name), *bytes) << name;
      for (const auto& entry : fs::recursive_directory_iterator(user))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
      if (!end.killed) break;
    }
  }
}

// A full disk at the start: its box names the file and gives the system's reason in words, as
// every box about a file does, not the library's own text.
TEST_F(Bringing, AFullDiskBoxNamesTheFileAndTheSystemsReasonInWords) {
  const Environment data("XDG_DATA_HOME", (tmp.path() / "data").string());
  const fs::path folder = tmp.path() / "data" / "AldevroneFB";
  ship({{"ini/big.mis", std::string(48 * 1024, 'm')}});
  testing_support::SmallDisk disk(folder, 64 * 1024);
  disk.leave(16 * 1024);
  ui::ScriptedDialogs dialogs;
  dialogs.ok();
  std::ostringstream notices;
  EXPECT_FALSE(apps::PrepareUserProgramFolder(shipped, dialogs, notices));
  disk.clear();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, "AldevroneFB cannot prepare the folder of your files.\n\n" +
                                         std::string(disk.mounted() ? "No space left on device" : "File too large") +
                                         ": " + (folder / "ini/big.mis").string());
}

// ---- A user's session, a rebuild after the shipped data changed, and a rebuild of a deleted build.

// A checkout: a copy of the source's shipped data, and its build's assembly of the program folder.
class Checkout {
public:
  explicit Checkout(const fs::path& folder) : source_(folder / "source"), build_(folder / "build") {
    fs::create_directories(source_ / "ini");
    const fs::path source = testing_support::SourceFolder();
    fs::copy_file(source / "ini" / "currentversion.ini", source_ / "ini" / "currentversion.ini");
    fs::copy(source / "data", source_ / "data", fs::copy_options::recursive);
  }
  fs::path data(const std::string& name) const { return source_ / "data" / name; }
  fs::path programFolder() const { return build_ / "program"; }
  void deleteBuild() const { fs::remove_all(build_); }

  // The build's step that assembles the program folder, then the converters it builds.
  void build(const std::string& converters) const {
    const std::string command = std::string("\"") + ALDEV_CMAKE_COMMAND + "\" -DSOURCE_DIR=\"" + source_.string() +
                                "\" -DPROGRAM_DIR=\"" + programFolder().string() +
                                "\" \"-DTOOLS=Glyphcode.exe;Parasplit.exe\" -P \"" +
                                testing_support::SourceFolder().string() + "/apps/program_folder.cmake\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* tool : {"Glyphcode.exe", "Parasplit.exe"})
      write(programFolder() / "ini" / ALDEV_DATA_VERSION / "main" / "VXUtils" / tool, converters);
  }

private:
  fs::path source_, build_;
};

// A start of the program on the user's folder, as its main function runs it.
class Start {
public:
  Start(const Checkout& checkout, std::vector<std::string>* notices = nullptr) {
    std::ostringstream said;
    ui::ScriptedDialogs boxes;
    prepared = apps::PrepareUserProgramFolder(checkout.programFolder(), boxes, said);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.last().text;
    if (prepared) folder = prepared->path;
    std::istringstream lines(said.str());
    for (std::string line; std::getline(lines, line);)
      if (notices) notices->push_back(line);
  }
  // The program itself on that folder.
  app::frmMain* run() {
    testing_support::ProgramOptions options;
    options.copyProgramFolder = false;
    options.programDir = folder;
    fx.emplace(options);
    fx->host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
    app::frmMain* main = shell_test::start(*fx);
    EXPECT_TRUE(fx->dialogs.shown().empty()) << fx->dialogs.last().text;
    return main;
  }
  template <class Control>
  void click(Control& control) {
    shell_test::userEvent(fx->program(), [&] { control.userClick(); });
  }

  std::optional<apps::UserFolder> prepared;   // held while the start lives
  fs::path folder;
  std::optional<ProgramFixture> fx;
};

// What the user does in one session: a rule set made with the aircraft database's wizard, the tug
// delay set, a mission title stored as the defaults, the set-up saved, the last state switched on
// and kept at the exit.
void aSession(Start& start, app::frmMain& main) {
  ProgramFixture& fx = *start.fx;
  app::frmDB1& db = fx.program().form<app::frmDB1>();
  fx.dialogs.chooseFile(fx.dataFolder + "RandomSets\\rnd_set10000.ini").answer(ui::Answer::No).answer(ui::Answer::No);
  start.click(db.cmdNewRule);
  db.cmdDefault_Click();
  db.cmbAir(2).setListIndex(13);   // Finland
  db.cmbAir(1).setListIndex(0);
  db.cmbSearch.setValue(true);
  fx.dialogs.typed("Finnish Skies").typed("Made at home").answer(ui::Answer::No);
  start.click(db.cmdNewRule);

  fx.dialogs.typed("7");
  start.click(main.mnuAdvancedTugDelay);
  fx.dialogs.typed("Evening over Kuban");
  start.click(main.btnMissionName);
  fx.dialogs.answer(ui::Answer::OK);
  start.click(main.mnuToolsDefaultSave);
  fx.dialogs.chooseFile(fx.dataFolder + "save\\evening.vxmg");
  start.click(main.mnuFileSave);
  fx.dialogs.ok();
  start.click(main.mnuToolsDefaultLast);
  start.click(main.cmdExit);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_TRUE(fx.program().Ended());
}

// A data folder the player keeps on a disk that is away, linked into the user's folder: the start
// leaves the link as it is and says so, and the program comes up on the folder without it.
TEST(UserFolder, TheProgramComesUpWithADataFolderWhoseLinkLeadsNowhere) {
  TempDir tmp;
  Environment xdg("XDG_DATA_HOME", (tmp.path() / "xdg").string());
  const Checkout checkout(tmp.path());
  checkout.build("converters 1");
  fs::path map2;
  {
    const Start first(checkout);
    ASSERT_TRUE(first.prepared);
    map2 = first.folder / "ini" / ALDEV_DATA_VERSION / "main" / "map2";
  }
  const fs::path disk = tmp.path() / "disk";
  fs::create_directories(disk);
  fs::rename(map2, disk / "map2");
  fs::create_directory_symlink(disk / "map2", map2);
  fs::rename(disk, tmp.path() / "away");

  std::vector<std::string> notices;
  Start second(checkout, &notices);
  ASSERT_TRUE(second.prepared);
  EXPECT_EQ(notices, std::vector<std::string>{"AldevroneFB: \"" + map2.string() + "\" is a link to \"" +
                                              (disk / "map2").string() +
                                              "\", a place that is not there: the start leaves the link as it is and "
                                              "brings nothing through it."});
  app::frmMain* main = second.run();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->Visible());
  EXPECT_FALSE(second.fx->program().Ended());
  EXPECT_TRUE(fs::is_symlink(map2));
  EXPECT_FALSE(fs::exists(disk));
}

// ---- What a start asks of the system.

// The system calls of a piece of work run in a traced child: the status calls and the opens of
// each path (a name given from a folder held open counts under the folder's path), the bytes read
// from each file, and the calls that change a folder. Folders held open are not counted as opened.
struct Calls {
  std::map<std::string, int> statuses, opened;
  std::map<std::string, long long> read;
  std::map<std::string, int> changes;   // "writes", "renames", "deletes", "folders made", by kind
};

Calls callsOf(const std::function<void()>& work) {
  using testing_support::ChildString;
  using testing_support::SystemCall;
  Calls calls;
  std::map<long long, std::string> open;   // the child's open files and folders
  std::string path;                        // of the open under way
  // The calls looked at below, the child stopped at nothing else; of the opens, reads and
  // closes also what they gave.
  using testing_support::CallNumbers;
  using testing_support::kDeleteCalls;
  using testing_support::kRenameCalls;
  const CallNumbers results{SYS_openat, SYS_read, SYS_close};
  const CallNumbers writes{SYS_write, SYS_pwrite64}, foldersMade{SYS_mkdir, SYS_mkdirat};
  const CallNumbers statuses{SYS_newfstatat, SYS_statx, SYS_stat, SYS_lstat, SYS_access};
  const testing_support::WatchedCalls watched{{results, statuses, writes, foldersMade, kRenameCalls, kDeleteCalls},
                                              results};
  bool folder = false;                     // whether it opens a folder
  const testing_support::TracedEnd end = testing_support::RunTraced(
      [&] {
        work();
        return 0;
      },
      watched, [&](const SystemCall& call) {
        const long n = call.number;
        auto text = [&](int i) { return ChildString(call.pid, call.args[static_cast<std::size_t>(i)]); };
        // The path a call of the *at kind names: its name, after the folder held open it is given from.
        auto named = [&](int at, int name) {
          const std::string given = text(name);
          const auto held = open.find(static_cast<int>(call.args[static_cast<std::size_t>(at)]));
          return given.rfind('/', 0) == 0 || held == open.end() ? given : held->second + "/" + given;
        };
        if (!call.exit) {
          std::string looked;
          if (n == SYS_newfstatat || n == SYS_statx) looked = named(0, 1);
          if (n == SYS_stat || n == SYS_lstat || n == SYS_access) looked = text(0);
          if (!looked.empty()) ++calls.statuses[looked];
          if (n == SYS_openat) {
            path = named(0, 1);
            folder = (call.args[2] & (O_DIRECTORY | O_PATH)) != 0;
          }
          if (writes.has(n)) ++calls.changes["writes"];
          if (kRenameCalls.has(n)) ++calls.changes["renames"];
          if (kDeleteCalls.has(n)) ++calls.changes["deletes"];
          if (foldersMade.has(n)) ++calls.changes["folders made"];
          return testing_support::AtCall::Go;
        }
        if (n == SYS_openat && call.result >= 0) {
          open[call.result] = path;
          if (!folder) ++calls.opened[path];
        }
        if (n == SYS_close) open.erase(static_cast<long long>(call.args[0]));
        if (n == SYS_read && call.result > 0 && open.count(static_cast<long long>(call.args[0])))
          calls.read[open[static_cast<long long>(call.args[0])]] += call.result;
        return testing_support::AtCall::Go;
      });
  EXPECT_EQ(end.exitCode, 0);
  return calls;
}

// Every file below the folder last written a day ago, as a player's are.
void ageFiles(const fs::path& folder) {
  const auto aDayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) fs::last_write_time(entry.path(), aDayAgo);
}

// The first start reads each shipped file once, for its copy and its fingerprint together, and
// writes the copies into their folder made whole beside its name: one rename for the folder and
// one for the record, none for each file. The second, right after it, and a later start on files
// unchanged for a day make one status call on each shipped file and one on each copy, open only
// the two lists and change nothing: the copies' times, too fresh at the second start to be relied
// on, need not be, as nothing new ships.
TEST(UserFolder, EachStartLooksAtEachFileOnce) {
  TempDir tmp;
  const Checkout checkout(tmp.path());
  checkout.build("converters 1");
  const fs::path shipped = checkout.programFolder(), user = tmp.path() / "user";
  ageFiles(shipped);
  std::vector<std::string> names;
  {
    std::istringstream list(read(shipped / apps::kShippedList));
    for (std::string line; std::getline(list, line);)
      if (line.rfind("#", 0) != 0) names.push_back(line);
  }
  ASSERT_GT(names.size(), 300u);
  auto bring = [&] {
    const apps::Brought brought = apps::BringShippedFiles(shipped, user);
    EXPECT_TRUE(brought.notices.empty());
    EXPECT_TRUE(brought.toldBefore.empty());
  };

  const Calls first = callsOf(bring);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string from = (shipped / name).string();
    EXPECT_EQ(first.opened.count(from) ? first.opened.at(from) : 0, 1);
    EXPECT_EQ(first.read.count(from) ? first.read.at(from) : 0, static_cast<long long>(fs::file_size(from)));
    EXPECT_EQ(read(user / name), read(from));
  }
  EXPECT_EQ(first.changes.at("renames"), 2);

  auto looksOnly = [&](const Calls& calls) {
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      for (const fs::path& file : {shipped / name, user / name})
        EXPECT_EQ(calls.statuses.count(file.string()) ? calls.statuses.at(file.string()) : 0, 1) << file;
    }
    std::map<std::string, int> opened;
    for (const auto& [file, times] : calls.opened)
      if (file.rfind(tmp.path().string(), 0) == 0) opened[file] = times;
    EXPECT_EQ(opened, (std::map<std::string, int>{{(shipped / apps::kShippedList).string(), 1},
                                                  {(user / apps::kInstalledList).string(), 1}}));
    EXPECT_EQ(calls.changes, (std::map<std::string, int>{}));
  };
  const std::string record = read(user / apps::kInstalledList);
  {
    SCOPED_TRACE("the second start");
    looksOnly(callsOf(bring));
  }
  ageFiles(user);
  {
    SCOPED_TRACE("a later start");
    looksOnly(callsOf(bring));
  }
  EXPECT_EQ(read(user / apps::kInstalledList), record);
}

TEST(UserFolder, ARebuildKeepsWhatTheProgramChangedAndMadeAndUpdatesWhatItNeverChanged) {
  TempDir tmp;
  Environment xdg("XDG_DATA_HOME", (tmp.path() / "xdg").string());
  const Checkout checkout(tmp.path());
  const fs::path data = fs::path("ini") / ALDEV_DATA_VERSION / "main";
  auto dataName = [&](const std::string& name) { return (data / name).generic_string(); };
  checkout.build("converters 1");

  // The first start fills the user's folder with what ships.
  std::vector<std::string> notices;
  Start first(checkout, &notices);
  EXPECT_EQ(first.folder, tmp.path() / "xdg" / "AldevroneFB");
  EXPECT_TRUE(notices.empty());
  const auto shipped = filesBelow(fs::path(checkout.programFolder()) / "ini");
  for (const auto& [name, bytes] : shipped) EXPECT_EQ(read(first.folder / "ini" / name), bytes) << name;
  app::frmMain* main = first.run();
  ASSERT_NE(main, nullptr);
  aSession(first, *main);
  first.fx.reset();
  first.prepared.reset();   // the program has ended

  // What the program changed or made.
  auto session = filesBelow(first.folder);
  session.erase(apps::kInstalledList);
  std::vector<std::string> changed, made;
  for (const auto& [name, bytes] : session) {
    const auto it = shipped.find(fs::path(name).lexically_relative("ini").generic_string());
    if (it == shipped.end())
      made.push_back(name);
    else if (it->second != bytes)
      changed.push_back(name);
  }
  EXPECT_EQ(changed, (std::vector<std::string>{dataName("RandomSets/rnd_descriptions.ini"),
                                               dataName("RandomSets/rnd_titles.ini"),
                                               dataName("RandomSets/trans_Set.ini"), dataName("fd_ComboAircraft.ini"),
                                               dataName("missionDefaults/tugDelay.ini")}));
  for (const char* name : {"RandomSets/rnd_set10000.ini", "RandomSets/rnd_titles_cus.ini", "MyMainDefaults.ini",
                           "LoadLastData.ini", "save/evening.vxmg"})
    EXPECT_NE(std::find(made.begin(), made.end(), dataName(name)), made.end()) << name;
  EXPECT_NE(std::find(made.begin(), made.end(), "ini/dir_il2location.ini"), made.end());

  // The source's data changes: a note the user never changed, the combination catalogue the tug
  // delay changed, a shipped rule set added, a file no longer shipped; the converters rebuilt.
  const std::string note = read(checkout.data("RandomSets/rnd_genericnote.ini")) + "A line added later.\r\n";
  write(checkout.data("RandomSets/rnd_genericnote.ini"), note);
  const std::string combos = read(checkout.data("fd_ComboAircraft.ini")) + "\"A\",\"B\",1,0,\"C\",\"D\",1,5\r\n";
  write(checkout.data("fd_ComboAircraft.ini"), combos);
  for (const auto& [name, line] : std::map<std::string, std::string>{
           {"rnd_titles", "Shipped Later"}, {"trans_Set", "6"}, {"rnd_descriptions", "VXMG6\r\nShipped later."}}) {
    for (const std::string& file : {name + ".ini", name + "_sys.ini"})
      write(checkout.data("RandomSets/" + file), read(checkout.data("RandomSets/" + file)) + line + "\r\n");
  }
  write(checkout.data("RandomSets/rnd_set6.ini"), read(checkout.data("RandomSets/rnd_set0.ini")));
  fs::remove(checkout.data("tutorial/VXMGTutorial.txt"));
  checkout.build("converters 2");

  // The next start keeps every file the program changed or made, updates the others, puts the new
  // combination catalogue beside the user's and says so, and has the rule-set catalogue rebuilt.
  notices.clear();
  Start second(checkout, &notices);
  ASSERT_EQ(notices.size(), 1u);
  // Beside it, the version of the build just made, named by the time it was made.
  const std::string list = read(checkout.programFolder() / apps::kShippedList);
  ASSERT_EQ(list.rfind(apps::kShippedListBuilt, 0), 0u) << list;
  const std::string built = list.substr(apps::kShippedListBuilt.size(), list.find('\n') - apps::kShippedListBuilt.size());
  EXPECT_NE(notices[0].find(dataName("fd_ComboAircraft.ini") + "\"; the version shipped with this AldevroneFB (built " +
                            built + ") is beside it"),
            std::string::npos)
      << notices[0];
  auto expected = session;
  expected[dataName("RandomSets/rnd_genericnote.ini")] = note;
  expected[dataName("RandomSets/rnd_titles_sys.ini")] = read(checkout.data("RandomSets/rnd_titles_sys.ini"));
  expected[dataName("RandomSets/trans_Set_sys.ini")] = read(checkout.data("RandomSets/trans_Set_sys.ini"));
  expected[dataName("RandomSets/rnd_descriptions_sys.ini")] =
      read(checkout.data("RandomSets/rnd_descriptions_sys.ini"));
  expected[dataName("RandomSets/rnd_set6.ini")] = read(checkout.data("RandomSets/rnd_set6.ini"));
  expected[dataName("fd_ComboAircraft.ini.shipped")] = combos;
  expected[dataName("VXUtils/Glyphcode.exe")] = expected[dataName("VXUtils/Parasplit.exe")] = "converters 2";
  expected.erase(dataName("tutorial/VXMGTutorial.txt"));
  expected["ini/RuleSetRebuild.ini"] = "";
  auto now = filesBelow(second.folder);
  now.erase(apps::kInstalledList);
  EXPECT_EQ(now, expected);

  // The tests' own program folders still start from what the source ships.
  {
    ProgramFixture fresh;
    EXPECT_EQ(read(fresh.programDir / data / "fd_ComboAircraft.ini"),
              read(testing_support::SourceFolder() / "data" / "fd_ComboAircraft.ini"));
    EXPECT_FALSE(fs::exists(fresh.programDir / data / "MyMainDefaults.ini"));
  }

  // The program starts on the user's state: the last state, the tug delay, both rule sets.
  main = second.run();
  ASSERT_NE(main, nullptr);
  auto expectTheUsersState = [&](Start& start, app::frmMain& m) {
    EXPECT_EQ(m.lblMissionName.Caption(), "Evening over Kuban");
    const std::vector<std::string> sets = start.fx->program().form<app::frmRandom>().cmbPickSet.Items();
    EXPECT_NE(std::find(sets.begin(), sets.end(), "Shipped Later"), sets.end());
    EXPECT_NE(std::find(sets.begin(), sets.end(), "[Custom] Finnish Skies"), sets.end());
    start.fx->dialogs.typed(std::nullopt);
    start.click(m.mnuAdvancedTugDelay);
    EXPECT_NE(start.fx->dialogs.last().text.find("CURRENT DELAY: 7 minutes."), std::string::npos);
  };
  expectTheUsersState(second, *main);
  EXPECT_FALSE(fs::exists(second.folder / "ini" / "RuleSetRebuild.ini"));
  second.fx.reset();
  second.prepared.reset();

  // The build tree deleted and built again: nothing to say, nothing changed.
  auto before = filesBelow(second.folder);
  before.erase(apps::kInstalledList);
  checkout.deleteBuild();
  checkout.build("converters 2");
  notices.clear();
  Start third(checkout, &notices);
  EXPECT_TRUE(notices.empty());
  now = filesBelow(third.folder);
  now.erase(apps::kInstalledList);
  EXPECT_EQ(now, before);
  main = third.run();
  ASSERT_NE(main, nullptr);
  expectTheUsersState(third, *main);
}

} // namespace
