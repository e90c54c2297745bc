// The program with the game's whole fleet and every unit in its data folder: the start to the
// main window beside the smallest window of the same Qt host (Glyphcode's), the flight editor
// opening on a flight and filling its lists, and the mission manager's flight selector on a
// mission of 4,000 lines with 68 wings. The creation of sixteen rows with clones is bench_mission's
// BM_CreateMission/4.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/manager/frmVXMM.h"
#include "app/manager/frmVXMMf.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "app/tools/glyphcode/form1.h"
#include "app/editors/flight/frmFlight.h"
#include "tests/gui/hosted.h"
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
  std::ifstream in(fs::path(ALDEV_REFERENCE_DIR) / "missions" / name, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The game's own line ends.
  std::string out;
  for (char c : text) {
    if (c == '\n' && (out.empty() || out.back() != '\r')) out += '\r';
    out += c;
  }
  return out;
}

std::size_t lineCount(const std::string& text) {
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

// A mission of 4,000 lines as the game writes them: the game's short reference mission with 64
// more wings of aircraft the game has (transports, reconnaissance aircraft and bombers among
// them), each with its route, and the other reference mission's buildings to make up the rest.
std::string missionOf4000Lines() {
  const std::string demo = readReference("demo_sample.mis");
  static const char* const kUnits[] = {"9IAP", "7GvIAP", "16GvIAP", "88GvIAP", "I_KG1", "II_KG1", "I_StG2", "ZG1_I"};
  static const char* const kClasses[] = {"Do217_K1", "JU_52_3MG4E", "FW_189A2", "PE_2SERIES110",
                                         "LI_2",     "YAK_1",       "BF_109G6", "IL_2MLate"};
  std::string list, sections;
  for (int i = 0; i < 64; ++i) {
    const std::string wing = std::string(kUnits[i % 8]) + std::to_string(i / 8 % 4) + std::to_string(i / 32 * 2 + i % 2);
    list += "  " + wing + "\r\n";
    sections += "[" + wing + "]\r\n  Planes 4\r\n  Skill 2\r\n  Class air." + kClasses[i % 8] +
                "\r\n  Fuel 100\r\n  weapons default\r\n[" + wing + "_Way]\r\n";
    const int x = 50000 + 700 * i, y = 150000 + 500 * i;
    sections += "  TAKEOFF " + std::to_string(x) + ".00 " + std::to_string(y) + ".00 0 0\r\n";
    for (int w = 1; w <= 4; ++w)
      sections += "  NORMFLY " + std::to_string(x + 9000 * w) + ".00 " + std::to_string(y - 4000 * w) +
                  ".00 1500.00 350.00\r\n";
    sections += "  LANDING " + std::to_string(x) + ".00 " + std::to_string(y) + ".00 0 0\r\n";
  }
  std::string mission = demo;
  const std::size_t chiefs = mission.find("[Chiefs]");
  mission.insert(chiefs, sections);
  mission.insert(mission.find("[I_JG100]"), list);
  // Buildings of the long reference mission up to the 4,000th line.
  const std::string town = readReference("T_1943_Novorossiysk.mis");
  std::size_t from = town.find("\n", town.find("[Buildings]")) + 1;
  std::string buildings;
  for (std::size_t lines = lineCount(mission); lines < 4000; ++lines) {
    const std::size_t end = town.find('\n', from) + 1;
    buildings += town.substr(from, end - from);
    from = end;
  }
  const std::size_t at = mission.find("\n", mission.find("[Buildings]")) + 1;
  mission.insert(at, buildings);
  return mission;
}

// The manager reads the staged mission's flights into its flight selector, which the player
// closes on the flight it offers, writes the dogfight lists and converts the mission for that
// flight.
void BM_ManagerSelectorOn4000Lines(benchmark::State& state) {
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
  const std::string mission = missionOf4000Lines();
  const std::string staged = fx.dataFolder + "staging\\bench_selector.mis";
  const fs::path host = testing_support::ProgramFixture::hostOf(staged);
  const std::size_t lines = lineCount(mission);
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
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["flights"] = offered;
}
BENCHMARK(BM_ManagerSelectorOn4000Lines)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
