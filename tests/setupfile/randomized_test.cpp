// Set-ups made by Randomize Now with every option ticked, as a new user makes them: saved,
// opened in a fresh program and saved again, they give the same bytes; kept at exit with the
// last-state option and read at the next start, too.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>

#include "app/common/flightgrid.h"
#include "app/random/frmRandom.h"
#include "app/shell/startup.h"
#include "tests/doubles/headless_host.h"
#include "tests/setupfile/setup_support.h"

namespace {

using setup_test::userAction;
using testing_support::ProgramFixture;
using testing_support::TempDir;
namespace fs = std::filesystem;

constexpr int kSetUps = 10;

// A fixture whose draws come from a seeded generator, as many as a run may take.
std::unique_ptr<ProgramFixture> seededProgram(unsigned seed) {
  auto fx = std::make_unique<ProgramFixture>(testing_support::ProgramOptions{true, true, true});
  std::mt19937 draws(seed);
  std::uniform_real_distribution<double> unit(0.0, 0.999999);
  for (int i = 0; i < 50000; ++i) fx->scripted.push(unit(draws));
  fx->host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
  return fx;
}

// Every option box of the rule-set window ticked and stored, then Randomize Now.
void randomizeEverything(app::Program& p, app::frmMain& main) {
  app::frmRandom& rules = p.form<app::frmRandom>();
  userAction(p, [&] {
    rules.chkDupAll.setValue(1);
    rules.btnOK.Press();
  });
  userAction(p, [&] { main.cmdRndGen.userClick(); });
}

// File > Save into the file given.
void saveAs(ProgramFixture& fx, app::frmMain& main, const fs::path& file) {
  fx.dialogs.chooseFile(file.string());
  userAction(fx.program(), [&] { main.mnuFileSave.userClick(); });
  ASSERT_TRUE(fs::exists(file));
}

// The fuel of the eight flights, as the file holds them (line 6 + 11 (r - 1) + 7).
std::string fuelOf(const std::string& bytes) {
  const std::vector<std::string> lines = setup_test::linesOf(bytes);
  std::string fuel;
  for (int r = 1; r <= app::kGridFlights; ++r) fuel += lines.at(5 + 11 * (r - 1) + app::kGridFuel - 1) + " ";
  return fuel;
}

TEST(RandomizedSetUps, SavedOpenedInAFreshProgramAndSavedAgainGiveTheSameBytes) {
  std::set<std::string> fuels;
  for (unsigned seed = 1; seed <= kSetUps; ++seed) {
    SCOPED_TRACE("set-up " + std::to_string(seed));
    std::string first;
    {
      std::unique_ptr<ProgramFixture> fx = seededProgram(seed);
      app::frmMain* main = shell_test::start(*fx);
      ASSERT_NE(main, nullptr);
      randomizeEverything(fx->program(), *main);
      const fs::path file = fx->root.path() / "random.vxmg";
      saveAs(*fx, *main, file);
      first = TempDir::read(file);
      EXPECT_EQ(fx->dialogs.pending(), 0u);
    }
    fuels.insert(fuelOf(first));
    ProgramFixture fx;
    app::frmMain* main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    const fs::path file = fx.root.write("random.vxmg", first);
    fx.dialogs.chooseFile(file.string());
    userAction(fx.program(), [&] { main->mnuFileOpen.userClick(); });
    const fs::path again = fx.root.path() / "again.vxmg";
    saveAs(fx, *main, again);
    EXPECT_EQ(TempDir::read(again), first);
    EXPECT_EQ(fx.dialogs.shown().size(), 2u) << fx.dialogs.last().text;   // the two file dialogs
  }
  // The runs drew the fuel, so the take-off boxes' rule did not decide it.
  EXPECT_GT(fuels.size(), 1u);
}

TEST(RandomizedSetUps, KeptAtExitAndReadAtTheNextStartTheyGiveTheSameBytes) {
  for (unsigned seed = 11; seed < 11 + kSetUps; ++seed) {
    SCOPED_TRACE("set-up " + std::to_string(seed));
    std::unique_ptr<ProgramFixture> fx = seededProgram(seed);
    std::string saved;
    {
      app::frmMain* main = shell_test::start(*fx);
      ASSERT_NE(main, nullptr);
      fx->dialogs.ok("From now on");
      userAction(fx->program(), [&] { main->mnuToolsDefaultLast.userClick(); });
      randomizeEverything(fx->program(), *main);
      const fs::path file = fx->root.path() / "before exit.vxmg";
      saveAs(*fx, *main, file);
      saved = TempDir::read(file);
      userAction(fx->program(), [&] { main->cmdExit.userClick(); });
      ASSERT_TRUE(fx->program().Ended());
    }
    // The next start of the program in the same folder.
    ui::HeadlessHost host;
    host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
    fx->dialogs.clear();
    app::Program next(app::Services{host, fx->dialogs, fx->clock, fx->systemRandom, fx->launcher, *fx->registry},
                      fx->programFolder);
    app::Main(next);
    app::frmMain* main = next.loaded<app::frmMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(fx->dialogs.shown().empty()) << fx->dialogs.last().text;
    const fs::path file = fx->root.path() / "after start.vxmg";
    fx->dialogs.chooseFile(file.string());
    userAction(next, [&] { main->mnuFileSave.userClick(); });
    EXPECT_EQ(TempDir::read(file), saved);
  }
}

} // namespace
