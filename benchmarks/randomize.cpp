// Randomize Now on the shipped data with the program started as the player starts it: a click
// with no option box of the rule-set window ticked, and one with every box ticked (the rule set,
// the artillery and the ground objects drawn too). Besides the time of a click, how often a click
// reads each catalogue of the data folder from the disk.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "app/random/frmRandom.h"
#include "app/shell/frmMain.h"
#include "tests/shell/shell_support.h"
#include "tests/support/file_opens.h"
#include "tests/support/program_fixture.h"

namespace {

void BM_RandomizeNow(benchmark::State& state) {
  const bool every = state.range(0) == 1;
  testing_support::ProgramFixture fx;
  app::frmMain* main = shell_test::start(fx);
  if (!main || !fx.dialogs.shown().empty()) {
    state.SkipWithError("the start-up did not bring the main window");
    return;
  }
  fx.host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
  app::frmRandom& rules = fx.program().form<app::frmRandom>();
  rules.chkDupAll.setValue(1);
  if (!every) rules.chkDupAll.setValue(0);
  rules.btnOK.Press();

  testing_support::FileOpens opens(testing_support::ProgramFixture::hostOf(fx.dataFolder));
  std::map<std::string, int> read;
  for (auto _ : state) {
    shell_test::userEvent(fx.program(), [&] { main->cmdRndGen.userClick(); });
    state.PauseTiming();
    for (const auto& [name, count] : opens.take()) read[name] += count;
    state.ResumeTiming();
  }
  if (!fx.dialogs.shown().empty()) state.SkipWithError(("a click showed a box: " + fx.dialogs.last().text).c_str());
  // Reads of each catalogue a click, and of all the data folder's files.
  const double clicks = static_cast<double>(state.iterations());
  for (const char* catalogue : {"fd_Aircraft.ini", "fd_Regiments.ini", "fd_Weapons.ini", "fd_Skins.ini"})
    state.counters[catalogue] = read[catalogue] / clicks;
  double all = 0;
  for (const auto& [name, count] : read) all += count;
  state.counters["data_files"] = all / clicks;
}
BENCHMARK(BM_RandomizeNow)->ArgName("every_box")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
