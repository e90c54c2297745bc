#pragma once
// The rule-set tests' program: started as the program starts, on a temporary copy of the
// shipped data folder, with the files of its "RandomSets" folder at hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/random/frmDB1.h"
#include "app/random/frmRandom.h"
#include "app/random/randomsets.h"
#include "app/shell/frmMain.h"
#include "platform/error.h"
#include "tests/shell/shell_support.h"
#include "tests/support/program_fixture.h"

namespace random_test {

using testing_support::ProgramFixture;
using testing_support::TempDir;

// The shipped catalogue, in list order.
inline const std::vector<std::string> kShippedTitles = {
    "(A)(U) Unlimited",   "(F)(U) Unlimited Flyable", "(A)(R) Kuban 1943",
    "(F)(R) Kuban 1943", "(A)(R) Okinawa 1945",      "(F)(R) Okinawa 1945"};

class RuleSetTest : public ::testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* main = nullptr;

  void SetUp() override { startProgram(); }

  void startProgram() {
    main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
  }

  app::frmRandom& window() { return p.form<app::frmRandom>(); }
  app::frmDB1& database() { return p.form<app::frmDB1>(); }

  // A file of the RandomSets folder: its Windows path, its bytes, writing and removing it.
  std::string sets(const std::string& name) const { return fx.dataFolder + "RandomSets\\" + name; }
  std::string read(const std::string& name) const { return TempDir::read(ProgramFixture::hostOf(sets(name))); }
  bool has(const std::string& name) const { return std::filesystem::exists(ProgramFixture::hostOf(sets(name))); }
  void write(const std::string& name, const std::string& bytes) {
    fx.root.write("prog/ini/" ALDEV_DATA_VERSION "/main/RandomSets/" + name, bytes);
  }
  void remove(const std::string& name) { std::filesystem::remove(ProgramFixture::hostOf(sets(name))); }

  // A custom set as the rule-set wizard saves it: its file, then its catalogue entry.
  void addCustomSet(int number, const std::string& title, const std::string& records) {
    write("rnd_set" + std::to_string(number) + ".ini", records);
    app::AddRandomSet(p, title, "Made for a test.", number, true);
  }
};

// Lines joined with CR LF, each ended by one.
inline std::string crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

} // namespace random_test
