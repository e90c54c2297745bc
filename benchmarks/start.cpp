// The start as a player has it: the first on a user's folder that holds nothing shipped yet, the
// second right after it (the copies too fresh to be known by their times), and a later one on
// files a day old. BM_LaunchToFirstWindow launches the program file as the build ships it, from
// launch to its main window painted, beside Glyphcode's program file to its window painted, as
// pairs on one processor, and BM_LaunchInstructions counts the instructions of both starts;
// BM_StartHeap sets the program beside the same program built without its start heap.
// BM_UserFolderFirstStart times the step of the first start that brings the shipped files into
// the user's folder beside a plain copy of them, and BM_UserFolderSecondStart and
// BM_UserFolderLaterStart the step of the next starts beside a plain walk of both folders. Each
// prints its ratios, in processor time and on the clock (see Pairs). BM_LaterStartWithPlayersFiles
// counts a later start's instructions with many files of the player's in the user's folder.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "apps/userfolder.h"
#include "tests/support/build_paths.h"
#include "tests/support/tempdir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A time on the clock and of the processor, in milliseconds, and the pages the run touched for
// the first time (each costs several microseconds on a virtual machine), where they are known.
struct Timed {
  double wall = -1;
  double cpu = -1;
  double faults = -1;
};

// The times of pairs of runs, a measured one and the one it is set beside: the medians of each
// side as "<name>_ms" and "<name>_cpu_ms", the ratio of the medians as "ratio" and "cpu_ratio",
// and the median of each pair's own ratio as "pair_ratio" and "pair_cpu_ratio", which a machine
// whose load changes from second to second disturbs least; where the runs' first touches of pages
// are known, their medians as "<name>_page_faults".
class Pairs {
public:
  void add(const Timed& measured, const Timed& beside) {
    for (int side = 0; side < 2; ++side) {
      const Timed& t = side == 0 ? measured : beside;
      wall_[side].push_back(t.wall);
      cpu_[side].push_back(t.cpu);
      if (t.faults >= 0) faults_[side].push_back(t.faults);
    }
    wallRatios_.push_back(measured.wall / beside.wall);
    cpuRatios_.push_back(measured.cpu / beside.cpu);
  }
  void report(benchmark::State& state, const std::string& measured, const std::string& beside) const {
    const std::string names[2] = {measured, beside};
    for (int side = 0; side < 2; ++side) {
      state.counters[names[side] + "_ms"] = median(wall_[side]);
      state.counters[names[side] + "_cpu_ms"] = median(cpu_[side]);
      if (!faults_[side].empty()) state.counters[names[side] + "_page_faults"] = median(faults_[side]);
    }
    state.counters["ratio"] = median(wall_[0]) / median(wall_[1]);
    state.counters["cpu_ratio"] = median(cpu_[0]) / median(cpu_[1]);
    state.counters["pair_ratio"] = median(wallRatios_);
    state.counters["pair_cpu_ratio"] = median(cpuRatios_);
  }

private:
  std::vector<double> wall_[2], cpu_[2], faults_[2], wallRatios_, cpuRatios_;
};

// Every file below the folders last written a day ago, as a player's are: a file written just
// now is one that the start cannot yet know again by its size and time.
void ageFiles(const std::vector<fs::path>& folders) {
  const auto aDayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const fs::path& folder : folders)
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) fs::last_write_time(entry.path(), aDayAgo);
}

// A file the build puts beside this benchmark program.
fs::path besideThisProgram(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

// A program file the benchmarks launch, and its main window.
struct Launched {
  const char* file;     // the program file, below the program folder
  const char* window;   // the name of its main window
};
const Launched kProgram{"AldevroneFB", "frmMain"};
const Launched kGlyphcode{"ini/" ALDEV_DATA_VERSION "/main/VXUtils/Glyphcode.exe", "Form1"};
// The program built without its start heap, beside the program file.
const Launched kWithoutStartHeap{"AldevroneFB-without-start-heap", "frmMain"};

// What the build ships, copied into a folder of the benchmark's: the program file, the list of
// shipped files and every file it names. Beside it the user's data folder, a game folder that the
// user's folder names, and an empty Wine prefix.
struct Installation {
  testing_support::TempDir root;
  fs::path program = root.path() / "program";
  fs::path dataHome = root.path() / "data";
  fs::path user = dataHome / "AldevroneFB";
  fs::path game = root.path() / "game";
  fs::path winePrefix = root.path() / "wine";
  std::vector<std::string> shipped;

  Installation() {
    const fs::path build = testing_support::BuiltProgramFolder();
    std::ifstream list(build / apps::kShippedList);
    // The list's last line is its count of files.
    for (std::string line; std::getline(list, line);)
      if (!line.empty() && line[0] != '#') shipped.push_back(line);
    fs::create_directories(program);
    for (const std::string& name : shipped) {
      fs::create_directories((program / name).parent_path());
      fs::copy_file(build / name, program / name);
    }
    fs::copy_file(build / apps::kShippedList, program / apps::kShippedList);
    fs::copy_file(build / "AldevroneFB", program / "AldevroneFB");
    fs::copy_file(besideThisProgram("bench_start_without_heap"), program / kWithoutStartHeap.file);
    // The program file ships without its symbols; callgrind finds them beside it, in ".debug".
    const fs::path symbols = build.parent_path() / "debug" / "AldevroneFB.debug";
    if (fs::exists(symbols)) {
      fs::create_directories(program / ".debug");
      fs::create_symlink(symbols, program / ".debug" / "AldevroneFB.debug");
    }
    fs::create_directories(game);
    fs::create_directories(winePrefix);
    fs::create_directories(user / "ini");
    std::ofstream(user / "ini" / "dir_il2location.ini", std::ios::binary) << game.string() << "\\\r\n";
    ageFiles({program, user});
  }

  // The user's folder as before the first start: only the game folder's name.
  void emptyUserFolder() const {
    for (const auto& entry : fs::directory_iterator(user))
      if (entry.path().filename() != "ini") fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(user / "ini"))
      if (entry.path().filename() != "dir_il2location.ini") fs::remove_all(entry.path());
  }
};

// Which start of the program on a user's folder.
enum class Start { First, Second, Later };

// ---- From launch to the first window painted.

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

// Launches the program file as a player does, with no arguments, on the offscreen window system;
// the paint watch (benchmarks/paint_watch) says "shown" on descriptor 3 once its window painted.
// The time from the launch to that, of the processor the child's user and system time up to its
// end right after; negative when it never said so. A wrapper (a program found on the PATH and
// its arguments) runs the program file.
Timed launch(const Installation& at, const Launched& which, int cpu = -1, std::vector<std::string> wrapper = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const char* name : {"QT_QPA_PLATFORM=", "WINEPREFIX=", "XDG_DATA_HOME=", "LD_PRELOAD=", "ALDEV_"})
      replaced = replaced || entry.rfind(name, 0) == 0;
    if (!replaced) env.push_back(entry);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("WINEPREFIX=" + at.winePrefix.string());
  env.push_back("XDG_DATA_HOME=" + at.dataHome.string());
  env.push_back("LD_PRELOAD=" + besideThisProgram("libaldev_paint_watch.so").string());
  env.push_back(std::string("ALDEV_WATCHED_WINDOW=") + which.window);
  env.push_back("ALDEV_SHOWN_FD=3");
  std::vector<std::string> args = std::move(wrapper);
  args.push_back((at.program / which.file).string());
  auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
  };
  std::vector<char*> argv = pointers(args), envp = pointers(env);

  Timed time;
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return time;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
  // What the programs and Qt say about themselves would fill the report.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const Clock::time_point start = Clock::now();
  int spawned = 0;
  {
    OnProcessor on(cpu);
    spawned = posix_spawnp(&child, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
  }
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned == 0) {
    pollfd ready{pipeEnds[0], POLLIN, 0};
    char said[6] = {};
    const bool shown =
        poll(&ready, 1, 600000) == 1 && read(pipeEnds[0], said, sizeof said) == 6 && std::string(said, 5) == "shown";
    if (shown) time.wall = millisecondsSince(start);
    else kill(child, SIGKILL);
    int status = 0;
    rusage used{};
    if (wait4(child, &status, 0, &used) == child && shown && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
      time.cpu = ms(used.ru_utime) + ms(used.ru_stime);
      time.faults = static_cast<double>(used.ru_minflt + used.ru_majflt);
    }
  }
  close(pipeEnds[0]);
  if (time.cpu < 0) time.wall = -1;
  return time;
}

const char* const kStartName[] = {"first", "second", "later"};

// Readies the user's folder for a start: for the first, it holds only the game folder's name; for
// the second, what a first start brought just now; for a later one, what a first start brought a
// day ago, and a start has looked at it since.
bool readyFor(const Installation& at, Start start) {
  at.emptyUserFolder();
  if (start == Start::First) return true;
  if (launch(at, kProgram).wall < 0) return false;
  if (start == Start::Second) return true;
  ageFiles({at.user});
  return launch(at, kProgram).wall >= 0;
}

// Each iteration launches two program files, one after the other on one processor (the next
// iteration on the next processor: on a virtual machine some processors can be much slower than
// others for minutes), each first in every other iteration; the user's folder is readied for the
// start measured before each launch of a program of the generator. The time is the measured
// one's; the counters are those of Pairs, and "load" the machine's load average over the last
// minute.
void launchPairs(benchmark::State& state, Start start, const Launched& measured, const Launched& beside,
                 const std::string& measuredName, const std::string& besideName) {
  Installation at;
  auto generator = [](const Launched& which) { return std::string(which.window) == kProgram.window; };
  for (const Launched* which : {&measured, &beside}) {
    if ((generator(*which) && !readyFor(at, start)) || launch(at, *which).wall < 0) {
      state.SkipWithError((std::string(which->file) + " did not show its window").c_str());
      return;
    }
  }
  // A later start leaves the folder as it found it: readied once.
  if (start == Start::Later) readyFor(at, start);
  auto run = [&](const Launched& which, int cpu) {
    if (generator(which) && start != Start::Later && !readyFor(at, start)) return Timed{};
    return launch(at, which, cpu);
  };
  Pairs pairs;
  const std::vector<int> processors = allowedProcessors();
  std::size_t turn = 0;
  for (auto _ : state) {
    const int cpu = processors.empty() ? -1 : processors[turn % processors.size()];
    Timed first, second;
    if (turn++ % 2 == 0) {
      first = run(measured, cpu);
      second = run(beside, cpu);
    } else {
      second = run(beside, cpu);
      first = run(measured, cpu);
    }
    if (first.wall < 0 || second.wall < 0) {
      state.SkipWithError("a start did not show its window");
      return;
    }
    state.SetIterationTime(first.wall / 1000.0);
    pairs.add(first, second);
  }
  pairs.report(state, measuredName, besideName);
  double load[1] = {0};
  getloadavg(load, 1);
  state.counters["load"] = load[0];
}

// The program beside Glyphcode, "program" beside "glyphcode".
void BM_LaunchToFirstWindow(benchmark::State& state, Start start) {
  launchPairs(state, start, kProgram, kGlyphcode, "program", "glyphcode");
}
BENCHMARK_CAPTURE(BM_LaunchToFirstWindow, first, Start::First)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LaunchToFirstWindow, second, Start::Second)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LaunchToFirstWindow, later, Start::Later)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);

// What the start heap gains: the program beside the same program built without it,
// "with_start_heap" beside "without_start_heap".
void BM_StartHeap(benchmark::State& state, Start start) {
  launchPairs(state, start, kProgram, kWithoutStartHeap, "with_start_heap", "without_start_heap");
}
BENCHMARK_CAPTURE(BM_StartHeap, first, Start::First)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartHeap, later, Start::Later)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);

// The instructions of a start from launch to the window painted, counted by callgrind
// (valgrind's); only those inside the functions named, where a name is given.
std::optional<double> instructionsOf(const Installation& at, const Launched& which, const std::string& only = "") {
  const fs::path counts = at.root.path() / "callgrind.out";
  std::vector<std::string> wrapper{"valgrind", "--tool=callgrind", "--callgrind-out-file=" + counts.string()};
  if (!only.empty()) wrapper.push_back("--toggle-collect=" + only);
  fs::remove(counts);
  if (launch(at, which, -1, wrapper).wall < 0) return std::nullopt;
  std::ifstream in(counts);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("totals:", 0) == 0) return std::stod(line.substr(7));
  return std::nullopt;
}

// The instructions of each start, whose counts a loaded machine does not disturb: of the first,
// the second and a later start of the program "<start>_instructions", their ratio to
// "glyphcode_instructions" "<start>_ratio", and "<start>_user_folder_instructions" those of the
// step that brings the shipped files into the user's folder, counted in another start of the
// same kind. The time is that of the program's starts under callgrind.
void BM_LaunchInstructions(benchmark::State& state) {
  Installation at;
  std::optional<double> glyphcode;
  std::optional<double> program[3], userFolder[3];
  for (auto _ : state) {
    glyphcode = instructionsOf(at, kGlyphcode);
    double seconds = 0;
    for (Start start : {Start::First, Start::Second, Start::Later}) {
      const auto k = static_cast<std::size_t>(start);
      if (!readyFor(at, start)) {
        state.SkipWithError("AldevroneFB did not show its window");
        return;
      }
      const Clock::time_point began = Clock::now();
      program[k] = instructionsOf(at, kProgram);
      seconds += millisecondsSince(began) / 1000.0;
      readyFor(at, start);
      userFolder[k] = instructionsOf(at, kProgram, "apps::PrepareUserProgramFolder*");
      if (!program[k] || !glyphcode || !userFolder[k]) {
        state.SkipWithError("no count: is valgrind installed?");
        return;
      }
      if (*userFolder[k] <= 0) {
        state.SkipWithError("no instructions in apps::PrepareUserProgramFolder: was it renamed?");
        return;
      }
    }
    state.SetIterationTime(seconds);
  }
  state.counters["glyphcode_instructions"] = *glyphcode;
  for (Start start : {Start::First, Start::Second, Start::Later}) {
    const auto k = static_cast<std::size_t>(start);
    const std::string name = kStartName[k];
    state.counters[name + "_instructions"] = *program[k];
    state.counters[name + "_ratio"] = *program[k] / *glyphcode;
    state.counters[name + "_user_folder_instructions"] = *userFolder[k];
  }
}
BENCHMARK(BM_LaunchInstructions)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The player's own files in the user's folder: "<n> files" made in the folder (relative to the
// data folder), each a small set-up's size, and removed with this.
class PlayersFiles {
public:
  PlayersFiles(const Installation& at, const std::string& folder, int count)
      : folder_(at.user / "ini" / ALDEV_DATA_VERSION / "main" / folder) {
    fs::create_directories(folder_);
    const std::string bytes(4000, 'x');
    for (int i = 0; i < count; ++i) {
      const fs::path file = folder_ / ("players-" + std::to_string(i) + ".vxmg");
      std::ofstream(file, std::ios::binary) << bytes;
      made_.push_back(file);
    }
    ageFiles({folder_});
  }
  ~PlayersFiles() {
    for (const fs::path& file : made_) fs::remove(file);
  }
  PlayersFiles(const PlayersFiles&) = delete;
  PlayersFiles& operator=(const PlayersFiles&) = delete;

private:
  fs::path folder_;
  std::vector<fs::path> made_;
};

// A later start's instructions where the player keeps many files of his own in the user's
// folder, beside the same start without them: "later_instructions" without them, and with 10,000
// set-ups in save/ and with 10,000 files in a map's folder "<case>_instructions" and their ratio
// to it "<case>_ratio". The start looks only at the names that ship, so the ratios stay near 1.
void BM_LaterStartWithPlayersFiles(benchmark::State& state) {
  Installation at;
  std::optional<double> plain, save, map;
  for (auto _ : state) {
    if (!readyFor(at, Start::Later)) {
      state.SkipWithError("AldevroneFB did not show its window");
      return;
    }
    const Clock::time_point began = Clock::now();
    plain = instructionsOf(at, kProgram);
    {
      const PlayersFiles files(at, "save", 10000);
      launch(at, kProgram);   // the folder's files known to the system as at a later start
      save = instructionsOf(at, kProgram);
    }
    {
      const PlayersFiles files(at, "map1", 10000);
      launch(at, kProgram);
      map = instructionsOf(at, kProgram);
    }
    state.SetIterationTime(millisecondsSince(began) / 1000.0);
    if (!plain || !save || !map) {
      state.SkipWithError("no count: is valgrind installed?");
      return;
    }
  }
  state.counters["later_instructions"] = *plain;
  state.counters["save_10000_instructions"] = *save;
  state.counters["save_10000_ratio"] = *save / *plain;
  state.counters["map_folder_10000_instructions"] = *map;
  state.counters["map_folder_10000_ratio"] = *map / *plain;
}
BENCHMARK(BM_LaterStartWithPlayersFiles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The user's folder.

double processorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

template <class Work>
Timed timed(Work&& work) {
  const Clock::time_point start = Clock::now();
  const double cpu = processorMilliseconds();
  work();
  return {millisecondsSince(start), processorMilliseconds() - cpu};
}

// Each iteration times the step and its floor, in turn first; the time is the step's. The
// counters are those of Pairs, "step" beside "floor".
template <class Before, class Step, class Floor>
void pairsOf(benchmark::State& state, Before&& before, Step&& step, Floor&& floor) {
  Pairs pairs;
  std::size_t turn = 0;
  for (auto _ : state) {
    Timed s, f;
    before();
    if (turn++ % 2 == 0) {
      s = timed(step);
      before();
      f = timed(floor);
    } else {
      f = timed(floor);
      before();
      s = timed(step);
    }
    state.SetIterationTime(s.wall / 1000.0);
    pairs.add(s, f);
  }
  pairs.report(state, "step", "floor");
}

// Every entry below the folder, and one status call for each: its size, time and kind.
std::size_t walk(const fs::path& folder) {
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat status {};
    if (lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) ++files;
  }
  return files;
}

// The step that brings the shipped files into the user's folder.
void bring(const Installation& at) { benchmark::DoNotOptimize(apps::BringShippedFiles(at.program, at.user)); }

// The first start: the user's folder holds only the game folder's name. The floor copies each
// shipped file there, reading and writing it once.
void BM_UserFolderFirstStart(benchmark::State& state) {
  Installation at;
  pairsOf(
      state, [&] { at.emptyUserFolder(); }, [&] { bring(at); },
      [&] {
        for (const std::string& name : at.shipped) {
          fs::create_directories((at.user / name).parent_path());
          fs::copy_file(at.program / name, at.user / name);
        }
      });
  state.counters["shipped"] = static_cast<double>(at.shipped.size());
}
BENCHMARK(BM_UserFolderFirstStart)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

// The second start, right after the first: the copies too fresh to be known by their times. The
// floor walks both folders.
void BM_UserFolderSecondStart(benchmark::State& state) {
  Installation at;
  std::size_t files = 0;
  pairsOf(
      state,
      [&] {
        at.emptyUserFolder();
        bring(at);
      },
      [&] { bring(at); }, [&] { files = walk(at.program) + walk(at.user); });
  state.counters["shipped"] = static_cast<double>(at.shipped.size());
  state.counters["files_walked"] = static_cast<double>(files);
}
BENCHMARK(BM_UserFolderSecondStart)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

// A later start: every shipped file and its copy in the user's folder unchanged for a day. The
// floor walks both folders.
void BM_UserFolderLaterStart(benchmark::State& state) {
  Installation at;
  bring(at);
  ageFiles({at.user});
  // This start looks at the copies once they are old.
  bring(at);
  std::size_t files = 0;
  pairsOf(
      state, [] {}, [&] { bring(at); }, [&] { files = walk(at.program) + walk(at.user); });
  state.counters["shipped"] = static_cast<double>(at.shipped.size());
  state.counters["files_walked"] = static_cast<double>(files);
}
BENCHMARK(BM_UserFolderLaterStart)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
