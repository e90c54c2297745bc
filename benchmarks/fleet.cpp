// The program with the game's whole fleet and every unit in its data folder: the start to the
// main window beside the smallest window of the same Qt host (Glyphcode's), the flight editor
// opening on a flight and filling its lists, and the mission manager's flight selector on
// missions of 500 to 4,000 wings with LF, CR LF and CR line ends. The creation of sixteen rows
// with clones is bench_mission's BM_CreateMission/4; the start of the program files as a player
// launches them is bench_start's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/manager/frmVXMM.h"
#include "app/manager/frmVXMMf.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "app/tools/glyphcode/form1.h"
#include "app/editors/flight/frmFlight.h"
#include "app/common/catalogues.h"
#include "tests/gui/hosted.h"
#include "tests/support/build_paths.h"
#include "tests/support/line_ends.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_program.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each iteration starts the program on a fresh copy of the shipped program folder and waits
// until its main window is drawn; then, in the same Qt host, opens Glyphcode's window. The time
// is the program's; "glyphcode_ms" the other window's, "ratio" the one over the other.
void BM_StartToMainWindow(benchmark::State& state) {
  testing_support::qtApplication("bench_fleet");
  double program = 0, glyphcode = 0;
  for (auto _ : state) {
    auto qt = std::make_unique<testing_support::QtProgram>("bench_fleet");
    Clock::time_point start = Clock::now();
    if (!qt->start()) {
      state.SkipWithError("the start-up ended the program");
      return;
    }
    qt->host.syncNow();
    const double started = millisecondsSince(start);
    qt.reset();

    auto tool = std::make_unique<guitest::Program<ui::ScriptedDialogs>>();
    start = Clock::now();
    ui::guardEvent(tool->app, [&] { glyphcode::Start(tool->app); });
    tool->host.syncNow();
    const double opened = millisecondsSince(start);
    tool.reset();

    state.SetIterationTime(started / 1000.0);
    program += started;
    glyphcode += opened;
  }
  state.counters["glyphcode_ms"] = glyphcode / static_cast<double>(state.iterations());
  state.counters["ratio"] = program / glyphcode;
}
BENCHMARK(BM_StartToMainWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The flight editor loaded afresh on a flight row: its aircraft, loadout, country and unit
// lists filled from the catalogues, the row's aircraft and unit chosen.
void BM_FlightEditorOpensAndFills(benchmark::State& state) {
  testing_support::ProgramFixture fx;
  fx.setFolders();
  app::Program& program = fx.program();
  app::frmMain& main = program.form<app::frmMain>();
  for (int row = 1; row <= 8; ++row) {
    main.flxVXMB.setRow(row);
    main.flxVXMB.setCol(0);
    main.flxVXMB.setCellBackColor(row <= 4 ? ui::kRed : ui::kBlue);
  }
  main.flxVXMB.setRow(5);
  program.gInteractive = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (app::frmFlight* editor = program.loaded<app::frmFlight>()) program.Unload(*editor);
    program.collectUnloaded();
    state.ResumeTiming();
    app::frmFlight& editor = program.form<app::frmFlight>();
    main.flxVXMB_Click();
    benchmark::DoNotOptimize(editor.cmbRegiment.ListCount());
  }
  app::frmFlight& editor = program.form<app::frmFlight>();
  state.counters["aircraft"] = editor.cmbAircraft.ListCount();
  state.counters["units"] = editor.cmbRegiment.ListCount();
  if (!fx.dialogs.shown().empty()) state.SkipWithError("the editor showed a box");
}
BENCHMARK(BM_FlightEditorOpensAndFills)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

std::string readReference(const std::string& name) {
  std::ifstream in(testing_support::ConfiguredReferenceFolder() / "missions" / name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Unit codes of the catalogue for wing names, taken from all over it (a lookup of each goes
// as far into the catalogue whatever the number of wings), red and blue in turn.
std::vector<std::string> unitCodes(app::Program& program, std::size_t count) {
  std::vector<app::RegimentRecord> records;
  for (app::RegimentReader in(program); in.more();) records.push_back(in.next());
  std::vector<std::string> codes;
  for (std::size_t k = 0; codes.size() < count; ++k) {
    const app::RegimentRecord& record = records[(k * 1543 + 1) % records.size()];
    const std::string& code = k % 2 ? record.blueCode : record.redCode;
    if (code.size() > 1 && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  return codes;
}

// A mission as the game's editor writes it (LF line ends): the game's short reference mission
// with `wings` more wings of aircraft the game has (transports, reconnaissance aircraft and
// bombers among them), each with its route; sixteen wings a unit, as the game names them.
std::string missionOfWings(app::Program& program, int wings) {
  static const char* const kClasses[] = {"Do217_K1", "JU_52_3MG4E", "FW_189A2", "PE_2SERIES110",
                                         "LI_2",     "YAK_1",       "BF_109G6", "IL_2MLate"};
  const std::vector<std::string> codes = unitCodes(program, static_cast<std::size_t>(wings + 15) / 16);
  std::string list, sections;
  for (int i = 0; i < wings; ++i) {
    const std::string wing = codes[static_cast<std::size_t>(i / 16)] + std::to_string(i / 4 % 4) + std::to_string(i % 4);
    list += "  " + wing + "\n";
    sections += "[" + wing + "]\n  Planes 4\n  Skill 2\n  Class air." + kClasses[i % 8] +
                "\n  Fuel 100\n  weapons default\n[" + wing + "_Way]\n";
    const int x = 50000 + 70 * (i % 1000), y = 150000 + 50 * (i % 1000);
    sections += "  TAKEOFF " + std::to_string(x) + ".00 " + std::to_string(y) + ".00 0 0\n";
    for (int w = 1; w <= 4; ++w)
      sections += "  NORMFLY " + std::to_string(x + 9000 * w) + ".00 " + std::to_string(y - 4000 * w) +
                  ".00 1500.00 350.00\n";
    sections += "  LANDING " + std::to_string(x) + ".00 " + std::to_string(y) + ".00 0 0\n";
  }
  std::string mission = testing_support::withLineEnds(readReference("demo_sample.mis"), "\n");
  mission.insert(mission.find("[Chiefs]"), sections);
  mission.insert(mission.find("[I_JG100]"), list);
  return mission;
}

// The manager reads the staged mission's flights into its flight selector, which the player
// closes on the flight it offers, writes the dogfight lists and converts the mission for that
// flight: on missions of 500 to 4,000 wings as the game writes them (LF), and their CR LF and
// CR copies. The complexity fitted over the sizes must be linear whatever the line ends.
template <int kEnds>
void BM_ManagerSelector(benchmark::State& state) {
  static const char* const kLineEnd[] = {"\n", "\r\n", "\r"};
  testing_support::ProgramFixture fx;
  fx.setFolders();
  app::Program& program = fx.program();
  program.form<app::frmMain>().Show();
  app::frmVXMM& manager = program.form<app::frmVXMM>();
  fx.host.whenModal("frmTips", [](ui::Form& form) { form.Hide(); });
  int offered = 0;
  fx.host.whenModal("frmVXMMf", [&](ui::Form& form) {
    auto& selector = static_cast<app::frmVXMMf&>(form);
    offered = selector.cmbRegiment.ListCount();
    selector.cmdExit.Press();
  });
  const std::string mission =
      testing_support::withLineEnds(missionOfWings(program, static_cast<int>(state.range(0))), kLineEnd[kEnds]);
  const std::string staged = fx.dataFolder + "staging\\bench_selector.mis";
  const fs::path host = testing_support::ProgramFixture::hostOf(staged);
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(host, std::ios::binary | std::ios::trunc) << mission;
    state.ResumeTiming();
    try {
      if (!manager.AssignPlayer(staged, true) || !fx.dialogs.shown().empty()) {
        state.SkipWithError("the manager refused the mission");
        return;
      }
    } catch (const ui::ScriptError& e) {
      state.SkipWithError(e.what.c_str());
      return;
    }
  }
  state.counters["bytes"] = static_cast<double>(mission.size());
  state.counters["flights"] = offered;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ManagerSelector<0>)->Name("BM_ManagerSelector/LF")->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)
    ->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ManagerSelector<1>)->Name("BM_ManagerSelector/CRLF")->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)
    ->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ManagerSelector<2>)->Name("BM_ManagerSelector/CR")->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)
    ->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
