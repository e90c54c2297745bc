// The game's registry key read from a Wine prefix's registry files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/files/context.h"
#include "platform/files/paths.h"
#include "platform/registry/registry.h"
#include "tests/support/tempdir.h"

namespace {
namespace fs = std::filesystem;
using platform::Hive;
using testing_support::TempDir;

// A Wine registry file: key paths double their backslashes, "\x" escapes carry non-ASCII
// characters, str(2) marks an expandable string, dword a number, and "@" the key's default value.
// The test expects the Wow6432Node key to be found through the path without that segment.
const char* kSystemReg =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "#arch=win64\n"
    "\n"
    "[Software\\\\Ubi Soft\\\\IL-2 Sturmovik Forgotten Battles] 1234567890\n"
    "#time=1d2e3f4a5b6c7d8\n"
    "\"directory\"=\"C:\\\\Program Files\\\\Ubi Soft\\\\IL-2 Sturmovik Forgotten Battles\"\n"
    "\"Quote\"=\"say \\\"hi\\\"\"\n"
    "\"Unicode\"=\"\\x430\\x431-\\xe4\"\n"
    "\"Expand\"=str(2):\"%ProgramFiles%\\\\x\"\n"
    "\"Number\"=dword:00000001\n"
    "@=\"default\"\n"
    "\n"
    "[Software\\\\Ubi Soft\\\\IL-2 Sturmovik Forgotten Battles\\\\Sub] 1234567890\n"
    "\"other\"=\"sub\"\n"
    "\n"
    "[Software\\\\Wow6432Node\\\\Ubi Soft\\\\IL-2 Sturmovik] 1234567890\n"
    "\"directory\"=\"C:\\\\Games\\\\IL2\"\n";

class Registry : public testing::Test {
protected:
  void SetUp() override {
    dir.write("system.reg", kSystemReg);
    // The user hive uses CRLF line endings, so the reader must also accept "\r\n".
    dir.write("user.reg", "WINE REGISTRY Version 2\r\n\r\n[Software\\\\Me] 1\r\n\"v\"=\"user\"\r\n");
  }
  TempDir dir;
  // Members are initialised in declaration order, so context must come before use and paths, which
  // both refer to it.
  files::FileContext context;
  files::FileContext::Use use{context};
  files::PathMap& paths = context.paths();
};

TEST_F(Registry, ReadsStringValues) {
  const std::string fb = "SOFTWARE\\Ubi Soft\\IL-2 Sturmovik Forgotten Battles";
  struct Case {
    Hive hive;
    std::string key, value;
    std::optional<std::string> expected;
  };
  // Key paths and value names match regardless of case and a trailing backslash, and "" names the
  // default value. A dword, a sub key's value, a missing value or key, and a machine key asked of
  // the user hive all give nullopt.
  const Case cases[] = {
      {Hive::LocalMachine, fb, "directory", "C:\\Program Files\\Ubi Soft\\IL-2 Sturmovik Forgotten Battles"},
      {Hive::LocalMachine, "software\\ubi soft\\il-2 sturmovik forgotten battles\\", "DIRECTORY",
       "C:\\Program Files\\Ubi Soft\\IL-2 Sturmovik Forgotten Battles"},
      {Hive::LocalMachine, fb, "Quote", "say \"hi\""},
      {Hive::LocalMachine, fb, "Unicode", "\u0430\u0431-\u00e4"},
      {Hive::LocalMachine, fb, "Expand", "%ProgramFiles%\\x"},
      {Hive::LocalMachine, fb, "", "default"},
      {Hive::LocalMachine, fb, "Number", std::nullopt},
      {Hive::LocalMachine, fb, "other", std::nullopt},   // a value of a sub key
      {Hive::LocalMachine, fb, "missing", std::nullopt},
      {Hive::LocalMachine, "SOFTWARE\\Ubi Soft\\IL-2 Sturmovik", "directory", "C:\\Games\\IL2"},
      {Hive::LocalMachine, "SOFTWARE\\Nobody", "directory", std::nullopt},
      {Hive::CurrentUser, "Software\\Me", "v", "user"},
      {Hive::CurrentUser, fb, "directory", std::nullopt},
  };
  const platform::WineRegistry registry(dir.path());
  for (const auto& c : cases)
    EXPECT_EQ(registry.readString(c.hive, c.key, c.value), c.expected) << c.key << " " << c.value;

  // A prefix without registry files reads as empty and does not fail.
  const platform::WineRegistry none(dir.path() / "no-prefix");
  EXPECT_EQ(none.readString(Hive::LocalMachine, fb, "directory"), std::nullopt);
}

TEST_F(Registry, DriveLettersComeFromDosdevices) {
  const auto exe = dir.write("drive_c/Program Files/IL2/il2fb.exe", "MZ");
  fs::create_directories(dir.path() / "dosdevices");
  // Each dosdevices link maps its drive letter to the link's target, relative or absolute; "c::"
  // is not a drive letter and must not change the C: mapping.
  fs::create_directory_symlink("../drive_c", dir.path() / "dosdevices/c:");
  fs::create_directory_symlink("/", dir.path() / "dosdevices/z:");
  fs::create_symlink("/dev/null", dir.path() / "dosdevices/c::");
  platform::WineRegistry(dir.path()).mapDrives(paths);
  // The file is found despite the case difference (IL2FB.exe against il2fb.exe on disk).
  EXPECT_EQ(files::hostPath("C:\\Program Files\\IL2\\IL2FB.exe"), exe);
  EXPECT_EQ(files::hostPath("Z:\\tmp\\"), fs::path("/tmp/"));
}

TEST(RegistryPrefix, WinePrefixElseHomeWine) {
  // The environment is shared by the whole process, so WINEPREFIX is restored afterwards. It is
  // copied into keep because setenv may invalidate the pointer that getenv returned.
  const char* saved = std::getenv("WINEPREFIX");
  const std::string keep = saved ? saved : "";
  ::setenv("WINEPREFIX", "/opt/prefix", 1);
  EXPECT_EQ(platform::WineRegistry::defaultPrefix(), fs::path("/opt/prefix"));
  ::unsetenv("WINEPREFIX");
  EXPECT_EQ(platform::WineRegistry::defaultPrefix(), fs::path(std::getenv("HOME")) / ".wine");
  if (saved) ::setenv("WINEPREFIX", keep.c_str(), 1);
}

} // namespace
