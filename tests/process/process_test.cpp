// Starting real programs: an argument list reaches the program unchanged, with no shell.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/wait.h>

#include "platform/error.h"
#include "platform/process/process.h"
#include "tests/doubles/launcher.h"
#include "tests/support/tempdir.h"

namespace {
namespace fs = std::filesystem;
using testing_support::TempDir;

// Writes its arguments, one a line, to out.txt beside itself, all at once.
const char* kEchoScript =
    "#!/bin/sh\n"
    "PATH=/usr/bin:/bin\n"
    "d=$(dirname \"$0\")\n"
    "printf '%s\\n' \"$@\" > \"$d/out.tmp\" && mv \"$d/out.tmp\" \"$d/out.txt\"\n";

// Each test gets its own temporary folder with a tools folder under it, and keeps the PATH it
// started with; TearDown puts that PATH back, so a test that narrows PATH with fakeTools does not
// affect later tests.
class Launch : public testing::Test {
protected:
  void SetUp() override {
    // An unset PATH is saved as an empty string.
    const char* path = std::getenv("PATH");
    savedPath = path ? path : "";
    tools = dir.path() / "tools";
  }
  void TearDown() override { ::setenv("PATH", savedPath.c_str(), 1); }

  // The file is given as a path under dir and written relative to it; owner_all makes it
  // executable, so it can be started directly or found on PATH as a tool.
  fs::path script(const fs::path& file) {
    fs::path p = dir.write(fs::relative(file, dir.path()).string(), kEchoScript);
    fs::permissions(p, fs::perms::owner_all);
    return p;
  }
  // Only the fake tools are on PATH.
  void fakeTools() {
    // The folder is made before PATH names it.
    fs::create_directories(tools);
    ::setenv("PATH", tools.string().c_str(), 1);
  }
  std::string output(const fs::path& folder) {
    // Started programs are not waited for, so this polls up to 500 times at 10 ms (about 5 s). The
    // script writes out.tmp and then renames it, so out.txt only ever appears complete.
    for (int i = 0; i < 500 && !fs::exists(folder / "out.txt"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return TempDir::read(folder / "out.txt");
  }
  // Returns the RuntimeError's Number, or 0 when f returns normally; any other exception passes
  // through.
  static int errorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const platform::RuntimeError& e) {
      return e.Number();
    }
    return 0;
  }

  TempDir dir;
  fs::path tools;
  std::string savedPath;
};

TEST_F(Launch, StartsANativeProgramWithItsArgumentsAsGiven) {
  const auto prog = script(dir.path() / "prog/run.sh");
  // A blank, a command substitution, a separator and an empty argument each arrive as one line,
  // and the empty one gives the last "\n". If no "pwned" file appears in either folder, no shell
  // read the arguments.
  platform::SystemLauncher().start(dir.win() + "prog\\run.sh", {"a b", "$(touch pwned)", ";x", ""});
  EXPECT_EQ(output(prog.parent_path()), "a b\n$(touch pwned)\n;x\n\n");
  EXPECT_FALSE(fs::exists(dir.path() / "prog/pwned"));
  EXPECT_FALSE(fs::exists("pwned"));

  // The finished child is reaped without our waiting: no zombie stays.
  bool childrenLeft = true;
  for (int i = 0; i < 500 && childrenLeft; ++i) {
    siginfo_t info{};
    // With WNOHANG this returns 0 while any child remains and -1 once none is left. WNOWAIT leaves
    // the child unreaped, so the test itself reaps nothing.
    childrenLeft = ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
    if (childrenLeft) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(childrenLeft);
}

TEST_F(Launch, StartsAWindowsProgramThroughWine) {
  fakeTools();
  script(tools / "wine");
  dir.write("game/QMT.exe", "MZ\x90");
  // The wine script is called with the program's host path first, then the argument unchanged.
  platform::SystemLauncher().start(dir.win() + "game\\QMT.exe", {"C:\\x\\y ,Z_VXMGSingleReset,no"});
  EXPECT_EQ(output(tools), (dir.path() / "game/QMT.exe").string() + "\nC:\\x\\y ,Z_VXMGSingleReset,no\n");
}

TEST_F(Launch, OpensDocumentsAndAddressesWithTheDesktopOpener) {
  fakeTools();
  script(tools / "xdg-open");
  // A leading "-" reaches the opener only inside an absolute host path.
  dir.write("-readme.txt", "x");
  platform::SystemLauncher().open(dir.win() + "-readme.txt");
  EXPECT_EQ(output(tools), (dir.path() / "-readme.txt").string() + "\n");
  // Removing the first output makes output() wait for the second call's file.
  fs::remove(tools / "out.txt");
  platform::SystemLauncher().open("https://example.org/a?b=1&c");
  EXPECT_EQ(output(tools), "https://example.org/a?b=1&c\n");
}

TEST_F(Launch, FailuresAreError53) {
  fakeTools();   // neither wine nor xdg-open
  dir.write("game/il2fb.exe", "MZ");
  dir.write("plain.txt", "#!/bin/sh\n");
  fs::create_directory(dir.path() / "folder");
  platform::SystemLauncher launcher;
  // Each case must fail with errFileNotFound: a missing file, a folder, a file that is not
  // executable, an .exe with no wine on PATH, and a document with no xdg-open.
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"missing", [&] { launcher.start(dir.win() + "none.exe", {}); }},
      {"a folder", [&] { launcher.start(dir.win() + "folder", {}); }},
      {"not executable", [&] { launcher.start(dir.win() + "plain.txt", {}); }},
      {"no wine", [&] { launcher.start(dir.win() + "game\\il2fb.exe", {}); }},
      {"no opener", [&] { launcher.open(dir.win() + "plain.txt"); }},
  };
  for (const auto& [name, f] : cases) EXPECT_EQ(errorOf(f), platform::errFileNotFound) << name;

  script(tools / "xdg-open");
  EXPECT_EQ(errorOf([&] { launcher.open(dir.win() + "none.txt"); }), platform::errFileNotFound);
}

TEST_F(Launch, RecordingLauncherRecordsAndFailsOnMissingPrograms) {
  dir.write("VXUtils/Glyphcode.exe", "MZ");
  // A start of a missing program throws and is not recorded, which leaves two records. open
  // records "readme.ini" even though no such file is written.
  platform::RecordingLauncher launcher;
  launcher.start(dir.win() + "VXUtils\\Glyphcode.exe", {"x"});
  launcher.open("readme.ini");
  EXPECT_EQ(errorOf([&] { launcher.start(dir.win() + "VXUtils\\Parasplit.exe", {}); }),
            platform::errFileNotFound);
  ASSERT_EQ(launcher.started().size(), 2u);
  EXPECT_EQ(launcher.started()[0].args, std::vector<std::string>{"x"});
  EXPECT_FALSE(launcher.started()[0].document);
  EXPECT_TRUE(launcher.started()[1].document);
}

} // namespace
