// Rewriting in place: a failure at any point leaves the original file byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/error.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"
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

TEST(WriteReplacing, TheFileIsEitherAsItWasOrComplete) {
  TempDir dir;
  const auto file = dir.write("set.vxmg", kOriginal);
  const fs::path fresh = file.string() + ".new";
  const auto fail = [&](TextOutput& out) {
    out.writeLine("half");
    EXPECT_EQ(TempDir::read(file), kOriginal);   // the file is untouched while writing
    throw platform::RuntimeError(platform::errPathFileAccess, "disk");
  };
  EXPECT_THROW(files::writeReplacing(dir.win() + "set.vxmg", fail), platform::RuntimeError);
  EXPECT_EQ(TempDir::read(file), kOriginal);
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_THROW(files::writeReplacing(dir.win() + "other.vxmg", fail), platform::RuntimeError);
  EXPECT_FALSE(fs::exists(dir.path() / "other.vxmg"));

  // A read-only file is refused as writing it in place is.
  fs::permissions(file, fs::perms::owner_read);
  try {
    files::writeReplacing(dir.win() + "set.vxmg", [](TextOutput& out) { out.writeLine("x"); });
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.Number(), platform::errPermissionDenied);
  }
  EXPECT_EQ(TempDir::read(file), kOriginal);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

  files::writeReplacing(dir.win() + "set.vxmg", [](TextOutput& out) { out.writeLine("whole"); });
  EXPECT_EQ(TempDir::read(file), "whole\r\n");
  EXPECT_FALSE(fs::exists(fresh));
}

} // namespace
