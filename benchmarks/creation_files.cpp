// What one "Create Mission Now" of 64 wings asks of the system, counted in a child process that
// is traced call by call: the files it opens, reads and writes, the flushes, renames, links and
// deletes, the status and space checks. The creation runs as a user makes one: into a game
// folder that holds the menus of an earlier creation, the clock a second on, so every mission
// goes into the menus under a new name. Its time is then set beside a floor that reads the
// creation's inputs once and writes its outputs once, each with one flush to the disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/shell/frmMain.h"
#include "benchmarks/creation_setup.h"
#include "app/writer/mission/create.h"
#include "tests/support/program_fixture.h"
#include "tests/support/traced_child.h"

namespace {

namespace fs = std::filesystem;
using testing_support::SystemCall;

// The program, set up for the creation, with one creation made already; the program's data and
// the menus then as a player has them, written long ago.
class Creation {
public:
  Creation() {
    fx_.setFolders();
    main_ = &bench::SetUpCreation(fx_);
    ok_ = run();
    fx_.ageFiles();
  }

  // One creation, a second after the last one; whether it succeeded without a box.
  bool run() {
    ++second_;
    fx_.clock.set({2004, 3, 5, 14, second_ / 60, second_ % 60, 0});
    const std::size_t boxes = fx_.dialogs.shown().size();
    main_->cmdMakeMission.Press();
    return fx_.dialogs.shown().size() == boxes && !fx_.program().gCacheName.empty();
  }
  bool ok() const { return ok_; }
  const fs::path& game() const { return fx_.gameDir; }

private:
  testing_support::ProgramFixture fx_;
  app::frmMain* main_ = nullptr;
  int second_ = 0;
  bool ok_ = false;
};

// What the traced creation asked of the system.
struct Counts {
  std::map<std::string, long> calls;         // by kind
  std::map<std::string, long> opened;        // files opened, how often
  std::map<std::string, long long> read;     // bytes read from each file
  std::map<std::string, long long> written;  // bytes written to each file
  std::map<std::string, std::string> renamed;   // each name a file had, and the name it got
  std::set<std::string> synced;              // files flushed to the disk under the name they had
  long failedDeletes = 0;                    // of files that were not there
  long total = 0;
};

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

Counts countCreation(Creation& creation) {
  Counts counts;
  std::map<int, std::string> fds;   // the child's open files
  std::string path;                 // of the call under way
  int openFlags = 0;
  // Every call, and what the opens, reads, writes, closes and deletes gave.
  const testing_support::WatchedCalls watched{
      .entries = {},
      .exits = {SYS_openat, SYS_close, SYS_read, SYS_pread64, SYS_write, SYS_pwrite64, SYS_unlink, SYS_unlinkat},
      .everyCall = true};
  testing_support::RunTraced([&] { return creation.run() ? 0 : 1; }, watched,
                             [&](const SystemCall& call) {
                               const long n = call.number;
                               const auto arg = [&](int i) { return call.args[static_cast<std::size_t>(i)]; };
                               if (!call.exit) {
                                 ++counts.total;
                                 path.clear();
                                 if (n == SYS_openat) {
                                   path = testing_support::ChildString(call.pid, arg(1));
                                   openFlags = static_cast<int>(arg(2));
                                 }
                                 if (n == SYS_unlink) path = testing_support::ChildString(call.pid, arg(0));
                                 if (n == SYS_unlinkat) path = testing_support::ChildString(call.pid, arg(1));
                                 if (n == SYS_rename)
                                   counts.renamed[testing_support::ChildString(call.pid, arg(0))] =
                                       testing_support::ChildString(call.pid, arg(1));
                                 if (n == SYS_renameat || n == SYS_renameat2)
                                   counts.renamed[testing_support::ChildString(call.pid, arg(1))] =
                                       testing_support::ChildString(call.pid, arg(3));
                                 if ((n == SYS_fsync || n == SYS_fdatasync) && fds.count(static_cast<int>(arg(0))))
                                   counts.synced.insert(fds[static_cast<int>(arg(0))]);
                                 const char* kind = nullptr;
                                 switch (n) {
                                   case SYS_openat: kind = (openFlags & O_DIRECTORY) ? "folder listings" : "opens"; break;
                                   case SYS_read: case SYS_pread64: kind = "reads"; break;
                                   case SYS_write: case SYS_pwrite64: kind = "writes"; break;
                                   case SYS_fsync: case SYS_fdatasync: kind = "fsyncs"; break;
                                   case SYS_rename: case SYS_renameat: case SYS_renameat2: kind = "renames"; break;
                                   case SYS_link: case SYS_linkat: kind = "links"; break;
                                   case SYS_unlink: case SYS_unlinkat: kind = "deletes"; break;
                                   case SYS_stat: case SYS_lstat: case SYS_fstat: case SYS_newfstatat: case SYS_statx:
                                   case SYS_access: case SYS_faccessat: case SYS_faccessat2:
                                     kind = "status checks"; break;
                                   case SYS_statfs: case SYS_fstatfs: kind = "space checks"; break;
                                   case SYS_getdents64: kind = "folder reads"; break;
                                   default: break;
                                 }
                                 if (kind) ++counts.calls[kind];
                                 return testing_support::AtCall::Go;
                               }
                               if (n == SYS_openat && call.result >= 0 && !(openFlags & O_DIRECTORY)) {
                                 fds[static_cast<int>(call.result)] = path;
                                 ++counts.opened[path];
                               }
                               if (n == SYS_close) fds.erase(static_cast<int>(call.args[0]));
                               if ((n == SYS_read || n == SYS_pread64) && call.result > 0 && fds.count(static_cast<int>(call.args[0])))
                                 counts.read[fds[static_cast<int>(call.args[0])]] += call.result;
                               if ((n == SYS_write || n == SYS_pwrite64) && call.result > 0 &&
                                   fds.count(static_cast<int>(call.args[0])))
                                 counts.written[fds[static_cast<int>(call.args[0])]] += call.result;
                               if ((n == SYS_unlink || n == SYS_unlinkat) && call.result == -ENOENT) ++counts.failedDeletes;
                               return testing_support::AtCall::Go;
                             });
  return counts;
}

// The floor's work: the creation's inputs (the program's files that it read; the game's are
// its outputs) and its outputs (the files it put in place, as they are after the counted
// creation), those that the creation flushes to the disk flushed once each.
struct Floor {
  std::vector<fs::path> inputs;
  struct Output {
    fs::path path;
    std::string bytes;
    bool sync;
  };
  std::vector<Output> outputs;

  Floor(const Counts& counts, const fs::path& game, const fs::path& scratch) {
    // Where a name ends up, through every rename.
    auto finalName = [&](std::string name) {
      for (int hops = 0; hops < 8 && counts.renamed.count(name); ++hops) name = counts.renamed.at(name);
      return name;
    };
    std::set<std::string> outputNames, synced;
    for (const auto& [from, to] : counts.renamed)
      if (fs::is_regular_file(to) && !endsWith(to, ".~old") && !endsWith(to, ".new")) outputNames.insert(to);
    for (const std::string& name : counts.synced) synced.insert(finalName(name));
    for (const auto& [name, bytes] : counts.read) {
      if (outputNames.count(name) || !fs::is_regular_file(name) || name.rfind(game.string(), 0) == 0) continue;
      bool onTheWay = false;
      for (const char* end : {".~new", ".~old", ".new", ".copy", ".cpy"}) onTheWay = onTheWay || endsWith(name, end);
      if (!onTheWay) inputs.emplace_back(name);
    }
    int n = 0;
    for (const std::string& name : outputNames)
      outputs.push_back({scratch / ("out" + std::to_string(n++)),
                         std::string(static_cast<std::size_t>(fs::file_size(name)), 'x'), synced.count(name) != 0});
  }

  void run() const {
    std::vector<char> block(1 << 16);
    for (const fs::path& input : inputs) {
      const int fd = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
      while (::read(fd, block.data(), block.size()) > 0) {
      }
      ::close(fd);
    }
    for (const Output& output : outputs) {
      const int fd = ::open(output.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      benchmark::DoNotOptimize(::write(fd, output.bytes.data(), output.bytes.size()));
      if (output.sync) ::fsync(fd);
      ::close(fd);
    }
  }
};

// The argument is the number of creations made before the counted one since the files were
// written: 0 for the first, which compares the shipped files that go into the menus with their
// copies there, 1 for any later one, which knows them unchanged.
void BM_CreationFiles(benchmark::State& state) {
  Creation creation;
  bool ok = creation.ok();
  for (int64_t made = 0; ok && made < state.range(0); ++made) ok = creation.run();
  if (!ok) {
    state.SkipWithError("the creation did not succeed");
    return;
  }
  Counts counts;
  for (auto _ : state) counts = countCreation(creation);
  long long readBytes = 0, writtenBytes = 0, opens = 0;
  for (const auto& [name, bytes] : counts.read) readBytes += bytes;
  for (const auto& [name, bytes] : counts.written) writtenBytes += bytes;
  for (const auto& [name, times] : counts.opened) opens += times;
  state.counters["calls"] = static_cast<double>(counts.total);
  for (const auto& [kind, number] : counts.calls) state.counters[kind] = static_cast<double>(number);
  state.counters["files opened"] = static_cast<double>(counts.opened.size());
  state.counters["files read"] = static_cast<double>(counts.read.size());
  state.counters["KB read"] = static_cast<double>(readBytes) / 1024.0;
  state.counters["files written"] = static_cast<double>(counts.written.size());
  state.counters["KB written"] = static_cast<double>(writtenBytes) / 1024.0;
  state.counters["deletes of no file"] = static_cast<double>(counts.failedDeletes);
  const testing_support::TempDir scratch;
  const Floor floor(counts, creation.game(), scratch.path());
  state.counters["inputs"] = static_cast<double>(floor.inputs.size());
  long synced = 0;
  for (const Floor::Output& output : floor.outputs) synced += output.sync;
  state.counters["outputs flushed"] = static_cast<double>(synced);
  state.counters["outputs"] = static_cast<double>(floor.outputs.size());
}

// A creation and the floor in turn; the ratio of their times is the median of the rounds'. Beside
// it the processor time of each (the process's own, whatever the disk's waits), which a machine
// shared with others changes less.
void BM_CreationToFloor(benchmark::State& state) {
  Creation creation;
  if (!creation.ok()) {
    state.SkipWithError("the creation did not succeed");
    return;
  }
  const testing_support::TempDir scratch;
  const Floor floor(countCreation(creation), creation.game(), scratch.path());
  using Clock = std::chrono::steady_clock;
  std::vector<double> ratios, creations, floors, creationsCpu, floorsCpu;
  auto cpuMs = [] {
    timespec now {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  };
  for (auto _ : state) {
    const double startCpu = cpuMs();
    const auto start = Clock::now();
    if (!creation.run()) {
      state.SkipWithError("a creation did not succeed");
      return;
    }
    const auto made = Clock::now();
    const double madeCpu = cpuMs();
    floor.run();
    const auto end = Clock::now();
    creationsCpu.push_back(madeCpu - startCpu);
    floorsCpu.push_back(cpuMs() - madeCpu);
    const double c = std::chrono::duration<double, std::milli>(made - start).count();
    const double f = std::chrono::duration<double, std::milli>(end - made).count();
    creations.push_back(c);
    floors.push_back(f);
    ratios.push_back(c / f);
  }
  auto median = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  };
  state.counters["creation ms"] = median(creations);
  state.counters["floor ms"] = median(floors);
  state.counters["ratio"] = median(ratios);
  state.counters["creation CPU ms"] = median(creationsCpu);
  state.counters["floor CPU ms"] = median(floorsCpu);
}

BENCHMARK(BM_CreationFiles)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreationToFloor)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
