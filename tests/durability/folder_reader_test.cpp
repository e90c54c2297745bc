// The reader of the kill tests' folders reads a file again only where the system's account of it
// changed: a change it must not miss is one that leaves the size and the time of writing as they
// were, just after the file was read or long after.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>

#include "tests/support/folder_snapshot.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using testing_support::FolderReader;
using testing_support::TempDir;

Files plain(const FolderReader::Files& files) {
  Files out;
  for (const auto& [name, bytes] : files) out.emplace(name, bytes.str());
  return out;
}

// New bytes of the same length written over a file where it is, its time of writing then set
// back to what it was.
void rewriteInPlace(const fs::path& file, const std::string& bytes) {
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  ASSERT_EQ(static_cast<std::size_t>(before.st_size), bytes.size());
  const int fd = ::open(file.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::futimens(fd, times), 0);
  ::close(fd);
}

TEST(FolderReader, ReadsAgainEveryFileThatChangedHoweverLittleItShows) {
  // Links to files are read as the files they lead to; a link to a folder is not followed, one
  // that leads nowhere is no file.
  const Files first{{"a/b/two.ini", "two"}, {"a/link.ini", "three"}, {"a/one.ini", "one"}, {"three.ini", "three"}};
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> change;
    Files expected;
  };
  const Case cases[] = {
      {"rewritten in place, the same size, its time of writing set back",
       [](const TempDir& dir) { rewriteInPlace(dir.path() / "a/one.ini", "ONE"); },
       {{"a/b/two.ini", "two"}, {"a/link.ini", "three"}, {"a/one.ini", "ONE"}, {"three.ini", "three"}}},
      {"a file of the same size renamed over it",
       [](const TempDir& dir) {
         dir.write("a/b/new", "TWO");
         fs::rename(dir.path() / "a/b/new", dir.path() / "a/b/two.ini");
       },
       {{"a/b/two.ini", "TWO"}, {"a/link.ini", "three"}, {"a/one.ini", "one"}, {"three.ini", "three"}}},
      {"the file a link leads to rewritten in place",
       [](const TempDir& dir) { rewriteInPlace(dir.path() / "three.ini", "THREE"); },
       {{"a/b/two.ini", "two"}, {"a/link.ini", "THREE"}, {"a/one.ini", "one"}, {"three.ini", "THREE"}}},
      {"removed, and another made",
       [](const TempDir& dir) {
         fs::remove(dir.path() / "a/one.ini");
         dir.write("a/b/four.ini", "four");
       },
       {{"a/b/four.ini", "four"}, {"a/b/two.ini", "two"}, {"a/link.ini", "three"}, {"three.ini", "three"}}},
  };
  for (const bool lainStill : {false, true}) {
    std::deque<TempDir> dirs(std::size(cases));
    for (const TempDir& dir : dirs) {
      dir.write("a/one.ini", "one");
      dir.write("a/b/two.ini", "two");
      dir.write("three.ini", "three");
      fs::create_symlink("../three.ini", dir.path() / "a/link.ini");
      fs::create_directory_symlink("a", dir.path() / "folder");
      fs::create_symlink("missing", dir.path() / "nowhere");
    }
    // Long enough for the clock that stamps files to have moved on many times.
    if (lainStill) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      SCOPED_TRACE(std::string(c.what) + (lainStill ? ", long after it was written" : ", just after it was written"));
      FolderReader reader(dirs[i].path());
      EXPECT_EQ(plain(reader.files()), first);
      c.change(dirs[i]);
      EXPECT_EQ(plain(reader.files()), c.expected);
      // And again with nothing changed.
      EXPECT_EQ(plain(reader.files()), c.expected);
    }
  }
}

} // namespace
