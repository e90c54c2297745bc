// Rewriting in place: a failure at any point leaves the original file byte for byte.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"
#include "tests/support/small_disk.h"
#include "tests/support/tempdir.h"

namespace {
namespace fs = std::filesystem;
using files::TextInput;
using files::TextOutput;
using testing_support::TempDir;

// Odd bytes on purpose: a lone LF, bytes above 0x7F, no final line end.
const std::string kOriginal = "\"one\",1\r\nline\ntwo\r\n\x80\xFF\x81 end";

TEST(RewriteThroughCopy, WritesAnewFromTheCopyAndRemovesIt) {
  TempDir dir;
  const auto file = dir.write("fd_Combo.ini", "a\r\nb\r\n");
  files::rewriteThroughCopy(dir.win() + "fd_Combo.ini", ".cpy", [&file](TextInput& in, TextOutput& out) {
    EXPECT_TRUE(fs::exists(fs::path(file.string() + ".cpy")));
    while (!in.atEnd()) out.writeLine(in.readLine() + "!");
  });
  EXPECT_EQ(TempDir::read(file), "a!\r\nb!\r\n");
  EXPECT_FALSE(fs::exists(fs::path(file.string() + ".cpy")));
}

TEST(RewriteThroughCopy, FailureMidwayRestoresTheOriginal) {
  struct Case {
    const char* name;
    std::function<void(TextInput&, TextOutput&)> write;
    int error;   // 0: another exception, -2: the program's end
  };
  const std::vector<Case> cases = {
      {"writer throws after writing",
       [](TextInput& in, TextOutput& out) {
         out.writeLine(in.readLine());
         out.writeLine("half");
         throw std::runtime_error("midway");
       },
       0},
      {"reading past the end",
       [](TextInput& in, TextOutput& out) {
         for (;;) out.writeLine(in.readText());
       },
       platform::errPastEndOfFile},
      {"the program ends",
       [](TextInput&, TextOutput& out) {
         out.write(std::string(100000, 'x'));
         throw platform::EndProgram{};
       },
       -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto file = dir.write("data.ini", kOriginal);
    int error = -1;
    try {
      files::rewriteThroughCopy(dir.win() + "data.ini", ".copy", c.write);
    } catch (const platform::RuntimeError& e) {
      error = e.Number();
    } catch (const std::runtime_error&) {
      error = 0;
    } catch (const platform::EndProgram&) {
      error = -2;
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(TempDir::read(file), kOriginal);
    EXPECT_FALSE(fs::exists(dir.path() / "data.ini.copy"));
  }
}

TEST(RewriteThroughCopy, MissingFileIsError53AndMakesNothing) {
  TempDir dir;
  bool ran = false;
  try {
    files::rewriteThroughCopy(dir.win() + "none.ini", ".copy", [&](TextInput&, TextOutput&) { ran = true; });
    FAIL() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.Number(), platform::errFileNotFound);
  }
  EXPECT_FALSE(ran);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(RewriteWhole, FailureBringsBackThePreviousContentOrNothing) {
  TempDir dir;
  const auto file = dir.write("last.ini", kOriginal);
  const auto fail = [](TextOutput& out) {
    out.writeLine("new");
    throw platform::RuntimeError(platform::errPathFileAccess, "disk");
  };
  EXPECT_THROW(files::rewriteWhole(dir.win() + "last.ini", fail), platform::RuntimeError);
  EXPECT_EQ(TempDir::read(file), kOriginal);
  EXPECT_THROW(files::rewriteWhole(dir.win() + "new.ini", fail), platform::RuntimeError);
  EXPECT_FALSE(fs::exists(dir.path() / "new.ini"));

  files::rewriteWhole(dir.win() + "last.ini", [](TextOutput& out) { out.writeLine("5"); });
  EXPECT_EQ(TempDir::read(file), "5\r\n");
}

TEST(RewriteWhole, TheFileIsEitherAsItWasOrComplete) {
  TempDir dir;
  const auto file = dir.write("set.vxmg", kOriginal);
  const fs::path fresh = file.string() + ".new";
  const auto fail = [&](TextOutput& out) {
    out.writeLine("half");
    EXPECT_EQ(TempDir::read(file), kOriginal);   // the file is untouched while writing
    throw platform::RuntimeError(platform::errPathFileAccess, "disk");
  };
  EXPECT_THROW(files::rewriteWhole(dir.win() + "set.vxmg", fail), platform::RuntimeError);
  EXPECT_EQ(TempDir::read(file), kOriginal);
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_THROW(files::rewriteWhole(dir.win() + "other.vxmg", fail), platform::RuntimeError);
  EXPECT_FALSE(fs::exists(dir.path() / "other.vxmg"));

  // A read-only file is refused as writing it in place is.
  fs::permissions(file, fs::perms::owner_read);
  try {
    files::rewriteWhole(dir.win() + "set.vxmg", [](TextOutput& out) { out.writeLine("x"); });
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.Number(), platform::errPermissionDenied);
  }
  EXPECT_EQ(TempDir::read(file), kOriginal);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

  files::rewriteWhole(dir.win() + "set.vxmg", [](TextOutput& out) { out.writeLine("whole"); });
  EXPECT_EQ(TempDir::read(file), "whole\r\n");
  EXPECT_FALSE(fs::exists(fresh));
}

} // namespace

namespace {

// Every name in the folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int errorOf(const std::function<void()>& body, std::string* text = nullptr) {
  try {
    body();
  } catch (const platform::RuntimeError& error) {
    if (text) *text = error.what();
    return error.Number();
  }
  return 0;
}

} // namespace

// Work files, which are not flushed to the disk, change in the same one step.
TEST(FileSet, TheFilesChangeTogetherOrNotAtAll) {
  for (const files::Durability durability : {files::Durability::Kept, files::Durability::Work}) {
    SCOPED_TRACE(durability == files::Durability::Work ? "work files" : "kept files");
    TempDir dir;
    dir.write("a.ini", "old a\r\n");
    dir.write("b.ini", kOriginal);
    dir.write("gone.ini", "old gone\r\n");
    const std::vector<std::string> before = namesIn(dir.path());
    {
      // The writing fails midway: nothing changed, nothing left beside.
      files::FileSet set(durability);
      set.write(dir.win() + "a.ini").writeLine("new a");
      set.write(dir.win() + "c.ini").writeLine("new c");
      set.remove(dir.win() + "gone.ini");
      TextOutput& b = set.write(dir.win() + "b.ini");
      b.writeLine("half of b");
      EXPECT_EQ(TempDir::read(dir.path() / "a.ini"), "old a\r\n");
    }
    EXPECT_EQ(namesIn(dir.path()), before);
    EXPECT_EQ(TempDir::read(dir.path() / "a.ini"), "old a\r\n");
    EXPECT_EQ(TempDir::read(dir.path() / "b.ini"), kOriginal);

    files::FileSet set(durability);
    set.write(dir.win() + "a.ini").writeLine("new a");
    set.write(dir.win() + "c.ini").writeLine("new c");
    set.write(dir.win() + "b.ini", TextOutput::Mode::Append).writeLine("more");
    set.copy(dir.win() + "a.ini", dir.win() + "copy of a.ini");   // the bytes of a as they are now
    set.remove(dir.win() + "gone.ini");
    set.remove(dir.win() + "never there.ini");
    set.commit();
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.ini", "b.ini", "c.ini", "copy of a.ini"}));
    EXPECT_EQ(TempDir::read(dir.path() / "a.ini"), "new a\r\n");
    EXPECT_EQ(TempDir::read(dir.path() / "b.ini"), kOriginal + "more\r\n");
    EXPECT_EQ(TempDir::read(dir.path() / "c.ini"), "new c\r\n");
    EXPECT_EQ(TempDir::read(dir.path() / "copy of a.ini"), "old a\r\n");
  }
}

TEST(FileSet, AFileThatCannotBeReplacedBringsBackTheOnesReplacedBefore) {
  TempDir dir;
  dir.write("a.ini", "old a\r\n");
  dir.write("b.ini", "old b\r\n");
  dir.write("gone.ini", "old gone\r\n");
  files::FileSet set;
  set.write(dir.win() + "a.ini").writeLine("new a");
  set.write(dir.win() + "new.ini").writeLine("new file");
  set.write(dir.win() + "b.ini").writeLine("new b");
  set.write(dir.win() + "c.ini").writeLine("new c");
  set.remove(dir.win() + "gone.ini");
  // Between the writing and the replacing, a folder takes the last file's name.
  fs::create_directories(dir.path() / "c.ini" / "inside");
  std::string text;
  EXPECT_EQ(errorOf([&] { set.commit(); }, &text), platform::errPathFileAccess);
  EXPECT_NE(text.find((dir.path() / "c.ini").string()), std::string::npos) << text;
  EXPECT_EQ(TempDir::read(dir.path() / "a.ini"), "old a\r\n");
  EXPECT_EQ(TempDir::read(dir.path() / "b.ini"), "old b\r\n");
  EXPECT_EQ(TempDir::read(dir.path() / "gone.ini"), "old gone\r\n");
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.ini", "b.ini", "c.ini", "gone.ini"}));
}

TEST(FileSet, AFileIsChangedNeverInPlace) {
  // The old file's own bytes never change: whoever has it open reads it whole, and the new
  // content is another file under the name.
  TempDir dir;
  const fs::path file = dir.write("data.ini", kOriginal);
  std::ifstream held(file, std::ios::binary);
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  files::rewriteWhole(dir.win() + "data.ini", [](TextOutput& out) { out.writeLine("new"); });
  files::copyFile(dir.win() + "data.ini", dir.win() + "data.ini");
  files::rewriteThroughCopy(dir.win() + "data.ini", ".copy", [](TextInput& in, TextOutput& out) {
    out.writeLine(in.readLine() + "er");
  });
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(TempDir::read(file), "newer\r\n");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(held), {}), kOriginal);
}

// A copy whose target holds its bytes already leaves the target as it was (its own file, its
// time), and the set does not remove it; any other target gets the copy.
TEST(FileSet, ACopyToAFileThatHoldsItsBytesLeavesTheFileAsItWas) {
  TempDir dir;
  dir.write("from.mis", kOriginal);
  const fs::path same = dir.write("same.mis", kOriginal);
  const fs::path other = dir.write("other.mis", kOriginal + "!");
  const fs::path shorter = dir.write("shorter.mis", kOriginal.substr(1));
  struct stat before {};
  ASSERT_EQ(::stat(same.c_str(), &before), 0);
  files::FileSet set;
  const std::string from = dir.win() + "from.mis";
  EXPECT_FALSE(set.copyUnlessSame(from, dir.win() + "same.mis"));
  EXPECT_TRUE(set.copyUnlessSame(from, dir.win() + "other.mis"));
  EXPECT_TRUE(set.copyUnlessSame(from, dir.win() + "shorter.mis"));
  EXPECT_TRUE(set.copyUnlessSame(from, dir.win() + "new.mis"));
  for (const char* name : {"same.mis", "other.mis", "new.mis"}) set.remove(dir.win() + name);
  set.commit();
  struct stat after {};
  ASSERT_EQ(::stat(same.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  for (const fs::path& file : {same, other, shorter, dir.path() / "new.mis"}) EXPECT_EQ(TempDir::read(file), kOriginal) << file;
}

TEST(FileSet, TheFileKeepsItsPermissionsAndLinksAndACopyIsWritable) {
  TempDir dir;
  const fs::path own = dir.write("own.ini", "x\r\n");
  fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write);
  files::rewriteWhole(dir.win() + "own.ini", [](TextOutput& out) { out.writeLine("y"); });
  EXPECT_EQ(fs::status(own).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);

  // A name that points to the file: the file gets the new content, the name stays a link.
  const fs::path real = dir.write("real/file.ini", "x\r\n");
  fs::create_symlink(real, dir.path() / "link.ini");
  files::rewriteWhole(dir.win() + "link.ini", [](TextOutput& out) { out.writeLine("through the link"); });
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.ini"));
  EXPECT_EQ(TempDir::read(real), "through the link\r\n");

  // A copy of a read-only file is the program's to write again.
  const fs::path shipped = dir.write("shipped.mis", "x\r\n");
  fs::permissions(shipped, fs::perms::owner_read);
  files::copyFile(dir.win() + "shipped.mis", dir.win() + "staged.mis");
  files::rewriteWhole(dir.win() + "staged.mis", [](TextOutput& out) { out.writeLine("changed"); });
  EXPECT_EQ(TempDir::read(dir.path() / "staged.mis"), "changed\r\n");
}

TEST(FileSet, WhatAStoppedProgramLeftBesideAFileIsNoHindrance) {
  TempDir dir;
  dir.write("data.ini", "old\r\n");
  dir.write("data.ini.~new", "cut ne");
  dir.write("data.ini.~old", "old\r\n");
  dir.write("data.ini.copy", "cut co");
  files::rewriteThroughCopy(dir.win() + "data.ini", ".copy", [](TextInput& in, TextOutput& out) {
    out.writeLine(in.readLine() + "!");
  });
  EXPECT_EQ(TempDir::read(dir.path() / "data.ini"), "old!\r\n");
  EXPECT_FALSE(fs::exists(dir.path() / "data.ini.~new"));
  EXPECT_FALSE(fs::exists(dir.path() / "data.ini.copy"));
}

// Whatever stands at a name the program writes on the way - a link to a file elsewhere, a second
// name of a file elsewhere, a pipe - goes, and the program's file is made new there: nothing is
// written through it, and nothing waits on it.
TEST(FileSet, WhatStandsAtATemporaryNameIsNeverWrittenThrough) {
  TempDir dir, elsewhere;
  const fs::path linked = elsewhere.write("linked.txt", "linked\n");
  const fs::path named = elsewhere.write("named twice.txt", "named twice\n");
  const fs::path old = elsewhere.write("old.txt", "old\n");
  const fs::path copied = elsewhere.write("copied.txt", "copied\n");
  dir.write("data.ini", "data\r\n");
  dir.write("other.ini", "other\r\n");
  dir.write("third.ini", "third\r\n");
  fs::create_symlink(linked, dir.path() / "data.ini.~new");
  fs::create_symlink(copied, dir.path() / "data.ini.copy");
  ASSERT_EQ(::link(named.c_str(), (dir.path() / "other.ini.~new").c_str()), 0);
  ASSERT_EQ(::mkfifo((dir.path() / "third.ini.~new").c_str(), 0644), 0);
  fs::create_symlink(old, dir.path() / "other.ini.~old");

  files::rewriteThroughCopy(dir.win() + "data.ini", ".copy", [](TextInput& in, TextOutput& out) {
    out.writeLine(in.readLine() + " again");
  });
  // Two files replaced together: the first one's old content waits beside it for a moment.
  files::FileSet set;
  set.write(dir.win() + "other.ini").writeLine("other again");
  set.write(dir.win() + "third.ini").writeLine("third again");
  set.commit();

  EXPECT_EQ(TempDir::read(dir.path() / "data.ini"), "data again\r\n");
  EXPECT_EQ(TempDir::read(dir.path() / "other.ini"), "other again\r\n");
  EXPECT_EQ(TempDir::read(dir.path() / "third.ini"), "third again\r\n");
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"data.ini", "other.ini", "third.ini"}));
  for (const auto& [file, bytes] : std::vector<std::pair<fs::path, std::string>>{
           {linked, "linked\n"}, {named, "named twice\n"}, {old, "old\n"}, {copied, "copied\n"}})
    EXPECT_EQ(TempDir::read(file), bytes) << file;
}

// The new content's name stays within the system's limits on a name, so that a file whose own
// name is as long as the system allows can be written.
TEST(FileSet, NamesUpToTheSystemsLimitCanBeWritten) {
  TempDir dir;
  std::string twoByteName;
  while (twoByteName.size() + 2 <= 250) twoByteName += "\xC3\xA4";   // ä
  for (const std::string& name :
       {std::string("a.ini"), std::string(246, 'n') + ".vxmg", std::string(250, 'n') + ".vxmg",
        std::string(251, 'n') + ".ini", std::string(255, 'n'), twoByteName + ".vxmg"}) {
    SCOPED_TRACE(std::to_string(name.size()) + " bytes");
    ASSERT_LE(name.size(), 255u);
    files::rewriteWhole(dir.win() + name, [](TextOutput& out) { out.writeLine("first"); });
    files::FileSet set;
    set.write(dir.win() + name).writeLine("second");
    set.write(dir.win() + "other.ini").writeLine("other");
    set.commit();
    EXPECT_EQ(TempDir::read(dir.path() / name), "second\r\n");
    std::vector<std::string> both{name, "other.ini"};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(namesIn(dir.path()), both);
    fs::remove(dir.path() / name);
    fs::remove(dir.path() / "other.ini");
  }
  // Past the limit the system's reason is given.
  std::string text;
  EXPECT_EQ(errorOf([&] { files::rewriteWhole(dir.win() + std::string(256, 'n'), [](TextOutput&) {}); }, &text),
            platform::errPathFileAccess);
  EXPECT_NE(text.find("File name too long"), std::string::npos) << text;
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(FileSet, AFullDiskLeavesEveryFileAsItWasAndSaysSo) {
  TempDir dir;
  testing_support::SmallDisk disk(dir.path() / "disk", 64 * 1024);
  const std::string folder = dir.win() + "disk\\";
  const fs::path host = dir.path() / "disk";
  std::ofstream(host / "a.ini", std::ios::binary) << "old a\r\n";
  std::ofstream(host / "b.ini", std::ios::binary) << kOriginal;
  const std::vector<std::string> before = namesIn(host);
  const std::string big(40000, 'x');
  std::ofstream(dir.path() / "big.mis", std::ios::binary) << big;
  disk.leave(16 * 1024);

  std::string text;
  // One file: the error names it, and the description with the system's reason apart from it.
  try {
    files::rewriteWhole(folder + "b.ini", [&](TextOutput& out) { out.writeLine(big); });
    ADD_FAILURE() << "a full disk took the file";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.Number(), platform::errDiskFull);
    EXPECT_EQ(error.File(), host / "b.ini");
    EXPECT_EQ(files::FailureReason(error),
              disk.mounted() ? "Disk full (No space left on device)" : "Disk full (File too large)");
    EXPECT_EQ(std::string(error.what()), files::FailureReason(error) + ": " + (host / "b.ini").string());
  }
  // Files that must agree: the first is whole, the second meets the full disk; work files alike.
  for (const files::Durability durability : {files::Durability::Kept, files::Durability::Work})
    EXPECT_EQ(errorOf([&] {
                files::FileSet set(durability);
                set.write(folder + "a.ini").writeLine("new a");
                set.write(folder + "b.ini").writeLine(big);
                set.commit();
              }),
              platform::errDiskFull);
  // A copy, and a rewrite through a copy.
  EXPECT_EQ(errorOf([&] { files::copyFile(dir.win() + "big.mis", folder + "b.ini"); }), platform::errDiskFull);
  EXPECT_EQ(errorOf([&] {
              files::rewriteThroughCopy(folder + "a.ini", ".copy", [&](TextInput&, TextOutput& out) { out.write(big); });
            }),
            platform::errDiskFull);
  disk.clear();
  EXPECT_EQ(namesIn(host), before);
  EXPECT_EQ(TempDir::read(host / "a.ini"), "old a\r\n");
  EXPECT_EQ(TempDir::read(host / "b.ini"), kOriginal);
}

// Every failure about a file is told by its reason in words and the file: the standard library's
// file system errors too, never with the library's own text.
TEST(FailureText, NamesTheFileAndTheSystemsReasonInWords) {
  const fs::path file = "/home/player/Documents/mine.vxmg";
  const std::error_code full(ENOSPC, std::generic_category());
  struct Case {
    const char* what;
    std::function<void()> fail;
    std::string reason, told;
  };
  const Case cases[] = {
      {"the file layer's", [&] { throw platform::FileError(platform::errDiskFull, "Disk full (No space left on device)", file); },
       "Disk full (No space left on device)", "Disk full (No space left on device): " + file.string()},
      {"the library's, one file", [&] { throw fs::filesystem_error("cannot write", file, full); },
       "No space left on device", "No space left on device: " + file.string()},
      {"the library's, two files: the first", [&] { throw fs::filesystem_error("cannot copy", file, "/b", full); },
       "No space left on device", "No space left on device: " + file.string()},
      {"no file", [] { throw std::runtime_error("The list of shipped files is damaged."); },
       "The list of shipped files is damaged.", "The list of shipped files is damaged."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.fail();
    } catch (const std::exception& error) {
      EXPECT_EQ(files::FailureReason(error), c.reason);
      EXPECT_EQ(files::FailureNamingFile(error), c.told);
    }
  }
}
