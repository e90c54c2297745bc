// Existence, listing by pattern and the file operations, on a real folder tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <tuple>

#include "platform/error.h"
#include "platform/files/folders.h"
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

} // namespace
