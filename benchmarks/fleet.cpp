// The program with the game's whole fleet and every unit in its data folder: the start to the
// main window beside the smallest window of the same Qt host (Glyphcode's), the flight editor
// opening on a flight and filling its lists, and the mission manager's flight selector on
// missions of 500 to 4,000 wings with LF, CR LF and CR line ends. The creation of sixteen rows
// with clones is bench_mission's BM_CreateMission/4.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThreadPool>
#include <QWidget>

#include "app/manager/frmVXMM.h"
#include "app/manager/frmVXMMf.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "app/tools/glyphcode/form1.h"
#include "app/editors/flight/frmFlight.h"
#include "app/common/catalogues.h"
#include "apps/start_aldevronefb.h"
#include "apps/start_glyphcode.h"
#include "tests/gui/hosted.h"
#include "tests/support/line_ends.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_program.h"

extern char** environ;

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

// ---- The start as the player sees it: from launching the program to its first window painted.
// The benchmark starts itself again with this argument, the program ("aldevronefb" or
// "glyphcode") and the program folder; that child runs the program's own start, as its main
// function does, and says "shown" on its output once the window has painted itself.
constexpr const char* kStartChild = "--start-to-window";

// Counts the paints of a window.
class PaintWatch : public QObject {
public:
  explicit PaintWatch(QWidget* window) { window->installEventFilter(this); }
  bool painted = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

int startChild(int argc, char** argv) {
  const std::string which = argv[2];
  // As each program's main begins.
  QApplication qt(argc, argv);
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  std::unique_ptr<apps::AldevroneFB> aldevrone;
  std::unique_ptr<apps::Glyphcode> glyphcode;
  QWidget* window = nullptr;
  if (which == "aldevronefb") {
    aldevrone = std::make_unique<apps::AldevroneFB>(argv[3]);
    if (!aldevrone->start()) return 2;
    if (app::frmMain* main = aldevrone->program().loaded<app::frmMain>()) window = aldevrone->host().window(*main);
  } else {
    glyphcode = std::make_unique<apps::Glyphcode>();
    glyphcode->start();
    if (auto* form = glyphcode->application().loaded<glyphcode::Form1>()) window = glyphcode->host().window(*form);
  }
  if (!window || !window->isVisible()) return 3;
  PaintWatch watch(window);
  QElapsedTimer waited;
  waited.start();
  while (!watch.painted && waited.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  if (!watch.painted) return 4;
  if (write(STDOUT_FILENO, "shown\n", 6) != 6) return 5;
  // Shown is all that is measured: no clean-up.
  std::_Exit(0);
}

// From launching the child to its "shown": the milliseconds on the clock and those of the
// processor (the child's user and system time, its exit included); negative when it never said so.
struct StartTime {
  double wall = -1;
  double cpu = -1;
};

// The processors this process may run on.
std::vector<int> allowedProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::vector<int> processors;
  if (sched_getaffinity(0, sizeof set, &set) == 0)
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &set)) processors.push_back(cpu);
  return processors;
}

// Runs the child on the one processor given (none: wherever the system puts it). The child takes
// this process's processors at its start, so they are narrowed for the launch and given back.
class OnProcessor {
public:
  explicit OnProcessor(int cpu) {
    if (cpu < 0 || sched_getaffinity(0, sizeof saved_, &saved_) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    narrowed_ = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  ~OnProcessor() {
    if (narrowed_) sched_setaffinity(0, sizeof saved_, &saved_);
  }
  OnProcessor(const OnProcessor&) = delete;
  OnProcessor& operator=(const OnProcessor&) = delete;

private:
  cpu_set_t saved_{};
  bool narrowed_ = false;
};

StartTime timeStart(const std::string& which, const std::string& programFolder, const fs::path& winePrefix,
                    int cpu = -1) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("WINEPREFIX=", 0) != 0) env.push_back(entry);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("WINEPREFIX=" + winePrefix.string());
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> args{self, kStartChild, which, programFolder};
  auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
  };
  std::vector<char*> argv = pointers(args), envp = pointers(env);

  StartTime time;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return time;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  // Qt's notes about the environment would fill the report.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const Clock::time_point start = Clock::now();
  int spawned = 0;
  {
    OnProcessor on(cpu);
    spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data());
  }
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned == 0) {
    pollfd ready{pipeEnds[0], POLLIN, 0};
    char said[6] = {};
    const bool shown =
        poll(&ready, 1, 60000) == 1 && read(pipeEnds[0], said, sizeof said) == 6 && std::string(said, 5) == "shown";
    if (shown) time.wall = millisecondsSince(start);
    else kill(child, SIGKILL);
    int status = 0;
    rusage used{};
    if (wait4(child, &status, 0, &used) == child && shown) {
      auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
      time.cpu = ms(used.ru_utime) + ms(used.ru_stime);
    }
  }
  close(pipeEnds[0]);
  if (time.cpu < 0) time.wall = -1;
  return time;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each iteration launches the program on a copy of the shipped program folder whose game folder
// is known, then Glyphcode, each until its window has painted. The time is the program's;
// "program_ms" and "glyphcode_ms" are the medians on the clock, "ratio" the one over the other;
// "program_cpu_ms", "glyphcode_cpu_ms" and "cpu_ratio" the same for the processor time; "pair_ratio"
// and "pair_cpu_ratio" the medians of each iteration's own ratio, of two starts made one after the
// other, which a machine whose load changes from second to second disturbs less; "load" is the
// machine's load average over the last minute. The two starts of an iteration run on one
// processor, the next iteration's on the next one: on a virtual machine some processors can be
// much slower than others for minutes, and where the system put each child the starts of one
// program could land on a slow one throughout a run and those of the other not.
void BM_LaunchToMainWindow(benchmark::State& state) {
  testing_support::ProgramFixture fx;
  // Once each first, so that neither pays for files read the first time.
  if (timeStart("aldevronefb", fx.programFolder, fx.winePrefix).wall < 0 ||
      timeStart("glyphcode", fx.programFolder, fx.winePrefix).wall < 0) {
    state.SkipWithError("a start did not show its window");
    return;
  }
  std::vector<double> program, glyphcode, programCpu, glyphcodeCpu, pairs, cpuPairs;
  const std::vector<int> processors = allowedProcessors();
  std::size_t turn = 0;
  for (auto _ : state) {
    const int cpu = processors.empty() ? -1 : processors[turn++ % processors.size()];
    const StartTime started = timeStart("aldevronefb", fx.programFolder, fx.winePrefix, cpu);
    const StartTime opened = timeStart("glyphcode", fx.programFolder, fx.winePrefix, cpu);
    if (started.wall < 0 || opened.wall < 0) {
      state.SkipWithError("a start did not show its window");
      return;
    }
    state.SetIterationTime(started.wall / 1000.0);
    program.push_back(started.wall);
    glyphcode.push_back(opened.wall);
    programCpu.push_back(started.cpu);
    glyphcodeCpu.push_back(opened.cpu);
    pairs.push_back(started.wall / opened.wall);
    cpuPairs.push_back(started.cpu / opened.cpu);
  }
  double load[1] = {0};
  getloadavg(load, 1);
  state.counters["program_ms"] = median(program);
  state.counters["glyphcode_ms"] = median(glyphcode);
  state.counters["ratio"] = median(program) / median(glyphcode);
  state.counters["program_cpu_ms"] = median(programCpu);
  state.counters["glyphcode_cpu_ms"] = median(glyphcodeCpu);
  state.counters["cpu_ratio"] = median(programCpu) / median(glyphcodeCpu);
  state.counters["pair_ratio"] = median(pairs);
  state.counters["pair_cpu_ratio"] = median(cpuPairs);
  state.counters["load"] = load[0];
}
BENCHMARK(BM_LaunchToMainWindow)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);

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

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == kStartChild) return startChild(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
