// Existence, listing by pattern and the file operations, on a real folder tree.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/error.h"
#include "platform/files/context.h"
#include "platform/files/detail.h"
#include "platform/files/folders.h"
#include "platform/files/resolved.h"
#include "tests/support/file_opens.h"
#include "tests/support/folder_modes.h"
#include "tests/support/tempdir.h"

namespace {
namespace fs = std::filesystem;
using testing_support::TempDir;
using Names = std::vector<std::string>;

class Folders : public testing::Test {
protected:
  void SetUp() override {
    for (const char* f : {"f.mis", "G.MIS", "a_force1.ini", "noext", ".hidden.mis", "sub/in.mis"})
      dir.write(f, "12345");
    fs::create_directory(dir.path() / "Sub2");
    root = dir.win();
  }
  TempDir dir;
  std::string root;
};

TEST_F(Folders, Exists) {
  const std::pair<std::string, bool> cases[] = {
      {"f.mis", true},        {"f.mis\\", false},     {"sub", true},
      {"sub\\", true},        {"none", false},        {"*.mis", true},
      {"a_force*.ini", true}, {"b_force*.ini", false}, {"SU?", true},
      {"s*\\in.mis", false},  {"sub\\*.MIS", true},   {"sub\\*.ini", false},
  };
  for (const auto& [rel, expected] : cases) EXPECT_EQ(files::exists(root + rel), expected) << rel;
  EXPECT_FALSE(files::exists(""));
  EXPECT_FALSE(files::exists("Q:\\"));
  EXPECT_TRUE(files::isFolder(root + "sub\\"));
  EXPECT_FALSE(files::isFolder(root + "f.mis"));
}

// Two names of one folder: as the file layer maps them (a final separator or none, the drive
// letter mapped, case below the game's folder, which a link leads to), and a folder that is not
// there is the one its name leads to.
TEST_F(Folders, SameFolder) {
  files::FileContext context;
  files::FileContext::Use use{context};
  context.paths().setDriveMapping('g', dir.path());
  fs::create_directory(dir.path() / "game");
  fs::create_directory(dir.path() / "game" / "Missions");
  context.paths().addCaseInsensitiveRoot(root + "game\\");
  fs::create_directory_symlink(dir.path() / "sub", dir.path() / "link");
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"sub", "sub\\", true},
      {"sub", "Sub2", false},
      {"sub", "SUB", false},                            // names of the program's folders are exact
      {"game\\Missions", "game\\MISSIONS\\", true},
      {"game\\Missions", "GAME\\missions\\", true},   // the game folder's own name too
      {"link", "sub", true},
      {"link\\", "sub2", false},
      {"none", "none\\", true},
      {"none", "sub", false},
      {"none", "NONE", false},
      {"game\\none", "game\\Missions\\..\\none", true},
  };
  for (const auto& [a, b, same] : cases) {
    EXPECT_EQ(files::sameFolder(root + a, root + b), same) << a << " " << b;
    EXPECT_EQ(files::sameFolder(root + b, root + a), same) << b << " " << a;
  }
  // Through the drive mapping: a folder that is there, and one that is not.
  EXPECT_TRUE(files::sameFolder("G:\\sub", root + "sub\\"));
  EXPECT_TRUE(files::sameFolder("g:\\game\\missions\\", root + "game\\Missions"));
  EXPECT_TRUE(files::sameFolder("G:\\none\\", root + "none"));
  EXPECT_FALSE(files::sameFolder("G:\\none", root + "sub"));
}

// Same bytes: the whole of both files, not their length alone; a missing file or a folder is
// never the same.
TEST_F(Folders, SameBytes) {
  std::string big(40000, 'x');
  dir.write("big1", big);
  big[39999] = 'y';
  dir.write("big2", big);
  dir.write("copy.mis", "12345");
  dir.write("other.mis", "12346");
  dir.write("empty1", "");
  dir.write("empty2", "");
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"f.mis", "copy.mis", true},     {"f.mis", "other.mis", false}, {"f.mis", "big1", false},
      {"big1", "big1", true},          {"big1", "big2", false},       {"empty1", "empty2", true},
      {"f.mis", "none.mis", false},    {"none.mis", "none.mis", false}, {"sub", "sub", false},
  };
  for (const auto& [a, b, same] : cases) EXPECT_EQ(files::sameBytes(root + a, root + b), same) << a << " " << b;
}

// A program compares the same pairs again and again (the menus get the same shipped files on
// every creation). A pair found the same is known without reading it again while both files
// are the ones compared; any change a user or a tool makes to either has it read again, and so
// has a file written so lately that its time may not have moved yet.
TEST_F(Folders, SameBytesReadsAPairAgainOnlyWhenAFileOfItChanged) {
  files::FileContext context;
  files::FileContext::Use use{context};
  const auto aDayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  const auto inPlace = [](const fs::path& file, const std::string& bytes) {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << bytes;
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path& source, const fs::path& target)> change;
    bool same;
    int opens;   // of the two files, by the second compare
  };
  const Case cases[] = {
      {"nothing changed", [](const fs::path&, const fs::path&) {}, true, 0},
      {"the target written in place, same size", [&](const fs::path&, const fs::path& t) { inPlace(t, "12346"); },
       false, 2},
      {"the source written in place and its time put back",
       [&](const fs::path& s, const fs::path&) {
         const auto time = fs::last_write_time(s);
         inPlace(s, "12346");
         fs::last_write_time(s, time);
       },
       false, 2},
      {"the target replaced by a file of the same size and time",
       [&](const fs::path&, const fs::path& t) {
         const fs::path other = dir.write("other.tmp", "12346");
         fs::last_write_time(other, fs::last_write_time(t));
         fs::rename(other, t);
       },
       false, 2},
      {"the target touched",
       [&](const fs::path&, const fs::path& t) { fs::last_write_time(t, aDayAgo + std::chrono::hours(1)); }, true, 2},
  };
  testing_support::FileOpens opens(dir.path());
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string source = "source" + std::to_string(++n), target = "target" + std::to_string(n);
    for (const std::string& name : {source, target}) fs::last_write_time(dir.write(name, "12345"), aDayAgo);
    opens.take();
    ASSERT_TRUE(files::sameBytes(root + source, root + target));
    EXPECT_EQ(opens.take(), (std::map<std::string, int>{{source, 1}, {target, 1}}));
    c.change(dir.path() / source, dir.path() / target);
    opens.take();
    EXPECT_EQ(files::sameBytes(root + source, root + target), c.same);
    int read = 0;
    for (const auto& [name, count] : opens.take()) read += name == source || name == target ? count : 0;
    EXPECT_EQ(read, c.opens);
  }

  // Written just now: read on every compare.
  dir.write("fresh1", "12345");
  dir.write("fresh2", "12345");
  for (int compare = 0; compare < 2; ++compare) {
    opens.take();
    EXPECT_TRUE(files::sameBytes(root + "fresh1", root + "fresh2"));
    EXPECT_EQ(opens.take(), (std::map<std::string, int>{{"fresh1", 1}, {"fresh2", 1}}));
  }
}

TEST_F(Folders, ListNames) {
  EXPECT_EQ(files::listNames(root + "*.mis"), (Names{"f.mis", "G.MIS"}));
  EXPECT_EQ(files::listNames(root + "*"), (Names{"a_force1.ini", "f.mis", "G.MIS", "noext"}));
  EXPECT_EQ(files::listNames(root + "*.*"), (Names{"a_force1.ini", "f.mis", "G.MIS", "noext"}));
  EXPECT_EQ(files::listNames(root), (Names{"a_force1.ini", "f.mis", "G.MIS", "noext"}));
  EXPECT_EQ(files::listNames(root + "?.mis"), (Names{"f.mis", "G.MIS"}));
  EXPECT_EQ(files::listNames(root + "s*", true), (Names{"sub", "Sub2"}));
  EXPECT_EQ(files::listNames(root + "g.mis"), (Names{"G.MIS"}));
  EXPECT_EQ(files::listNames(root + "none\\*.mis"), Names{});
}

// A folder that is not there holds no names; one that is there but whose names cannot be read
// (written, not listed) is an error that names it, not an empty folder. Asking whether a name
// matches there is no error: it does not.
TEST_F(Folders, AFolderWhoseNamesCannotBeReadIsAnErrorNotAnEmptyFolder) {
  const fs::path hidden = dir.path() / "hidden";
  dir.write("hidden/kept.mis", "12345");
  std::optional<int> number;
  std::string told;
  bool found = true;
  const bool bound = testing_support::UnderFolderMode(hidden, fs::perms(0333), [&] {
    EXPECT_EQ(files::listNames(root + "none\\*.mis"), Names{});
    try {
      files::listNames(root + "hidden\\*.*");
    } catch (const platform::FileError& e) {
      number = e.Number();
      told = e.File().string();
    }
    found = files::exists(root + "hidden\\*.mis");
  });
  if (!bound) GTEST_SKIP() << testing_support::kModeDoesNotBind;
  EXPECT_EQ(number, platform::errPermissionDenied);
  EXPECT_EQ(told, hidden.string());
  EXPECT_FALSE(found);
}

TEST_F(Folders, Operations) {
  files::copyFile(root + "f.mis", root + "sub\\in.mis");   // replaces the target
  files::makeFolder(root + "new\\");
  files::copyFile(root + "f.mis", root + "new\\c.mis");
  EXPECT_EQ(files::fileLength(root + "new\\c.mis"), 5);
  files::deleteFile(root + "new\\c.mis");
  files::removeFolder(root + "new");
  EXPECT_FALSE(fs::exists(dir.path() / "new"));
}

TEST_F(Folders, OperationErrors) {
  const std::pair<std::function<void()>, int> cases[] = {
      {[&] { files::copyFile(root + "none", root + "x"); }, platform::errFileNotFound},
      {[&] { files::copyFile(root + "f.mis", root + "no\\x"); }, platform::errPathNotFound},
      {[&] { files::copyFile(root + "f.mis", root + "sub"); }, platform::errPathFileAccess},
      {[&] { files::deleteFile(root + "none"); }, platform::errFileNotFound},
      {[&] { files::deleteFile(root + "sub"); }, platform::errFileNotFound},
      {[&] { files::makeFolder(root + "sub"); }, platform::errPathFileAccess},
      {[&] { files::makeFolder(root + "no\\x"); }, platform::errPathNotFound},
      {[&] { files::removeFolder(root + "sub"); }, platform::errPathFileAccess},
      {[&] { files::removeFolder(root + "none"); }, platform::errPathNotFound},
      {[&] { files::fileLength(root + "none"); }, platform::errFileNotFound},
  };
  int i = 0;
  for (const auto& [op, number] : cases) {
    try {
      op();
      ADD_FAILURE() << "case " << i << ": no error";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.Number(), number) << "case " << i;
    }
    ++i;
  }
  EXPECT_TRUE(fs::exists(dir.path() / "sub/in.mis"));
}

// A failure of the system is told in the run time's words, with the system's reason in brackets
// only where it says more than they do.
TEST(FileFailures, TheSystemsReasonIsSaidOnceWhereItSaysNoMore) {
  struct Case {
    int system;
    int missing;   // the number of a missing file for the call
    std::string told;
  };
  const Case cases[] = {
      {EACCES, platform::errFileNotFound, "Permission denied"},
      {EPERM, platform::errFileNotFound, "Permission denied"},
      {EROFS, platform::errFileNotFound, "Permission denied (Read-only file system)"},
      {ENOENT, platform::errFileNotFound, "File not found"},
      {ENOENT, platform::errPathNotFound, "Path not found"},
      {ENOENT, platform::errPathFileAccess, "Path/File access error (No such file or directory)"},
      {ENOTDIR, platform::errFileNotFound, "Path not found (Not a directory)"},
      {ENOSPC, platform::errFileNotFound, "Disk full (No space left on device)"},
      {ELOOP, platform::errFileNotFound, "Path/File access error (Too many levels of symbolic links)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    try {
      files::detail::fail(std::error_code(c.system, std::generic_category()), "/x/f.ini", c.missing);
    } catch (const platform::FileError& e) {
      EXPECT_EQ(e.Reason(), c.told);
      EXPECT_EQ(std::string(e.what()), c.told + ": /x/f.ini");
    }
  }
}

// The link at a path that a status call found not there or leading round in a circle, as the
// start names a data place that is away; a path that is no link, or another error, is none.
TEST(DanglingLinks, AreNamedWithWhereTheyLead) {
  TempDir dir;
  const fs::path root = dir.path() / "data";
  dir.write("data/map1/way1.ini", "1");
  fs::create_directory_symlink(dir.path() / "away", root / "map2");
  fs::create_symlink("circle.ini", root / "map1" / "circle.ini");

  const auto away = files::danglingLinkAt(root / "map2", ENOENT);
  ASSERT_TRUE(away);
  EXPECT_EQ(away->target, dir.path() / "away");
  EXPECT_FALSE(away->circle);
  EXPECT_EQ(files::described(*away), "\"" + (root / "map2").string() + "\" is a link to \"" +
                                         (dir.path() / "away").string() + "\", a place that is not there");
  const auto circle = files::danglingLinkAt(root / "map1" / "circle.ini", ELOOP);
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->target, root / "map1" / "circle.ini");
  EXPECT_EQ(files::described(*circle), "\"" + (root / "map1" / "circle.ini").string() + "\" is a link to \"" +
                                           (root / "map1" / "circle.ini").string() + "\", which leads round in a circle");
  EXPECT_FALSE(files::danglingLinkAt(root / "map1" / "way1.ini", ENOENT));
  EXPECT_FALSE(files::danglingLinkAt(root / "map2", EACCES));
}

} // namespace
