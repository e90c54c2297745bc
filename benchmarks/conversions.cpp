// The mission manager's three conversions. First of the largest reference mission (443 KB), as
// the game's editor wrote it (LF line ends) and as its CR LF and CR copies, and of the same
// mission repeated two, four and eight times. Then of missions that "Create Mission Now" made,
// from 512 wings (about 250 KB) to 16,384 (about 8 MB), with LF line ends as the game's editor
// leaves a mission it saved and with the CR LF that the program writes. Each reports the
// complexity it fits over its sizes, which must be linear whatever the line ends, and beside the
// time the minor page faults of a conversion: memory given back to the system and asked for again
// costs a fault a page, and shows there before it shows in the time. Before the timing each
// conversion is run once and its result checked, so that a run that does no work is no figure.
//
// And what a play button does before them: the manager's check of the mission and its three
// staged copies, of the game's demo mission (alone, and repeated, so that every section stands
// again alike) and of the created ones. Each reports the most heap it held above what it started
// with ("heap peak KB") and the blocks it asked for ("allocations"): figures that a busy machine
// does not change, to set beside those of an earlier build of the program. Instructions are
// counted as repeatably under valgrind --tool=callgrind, with one benchmark filtered.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <new>
#include <stdexcept>
#include <string>

#include "app/common/staging.h"
#include "app/manager/conversions.h"
#include "app/manager/missionlookups.h"
#include "app/shell/frmMain.h"
#include "benchmarks/creation_setup.h"
#include "platform/files/textfile.h"
#include "tests/support/build_paths.h"
#include "tests/support/line_ends.h"
#include "tests/support/program_fixture.h"

// The heap the program holds, counted at each block asked for and given back: the most it held
// since a mark, and the blocks asked for.
namespace {
std::atomic<std::size_t> heapHeld{0}, heapMost{0}, heapBlocks{0};
}

// Not inlined where a block is given back: the compiler would see free() take a block of new.
[[gnu::noinline]] void* operator new(std::size_t asked) {
  void* block = std::malloc(asked ? asked : 1);
  if (!block) throw std::bad_alloc();
  const std::size_t size = malloc_usable_size(block);
  const std::size_t held = heapHeld.fetch_add(size, std::memory_order_relaxed) + size;
  for (std::size_t most = heapMost.load(std::memory_order_relaxed);
       held > most && !heapMost.compare_exchange_weak(most, held, std::memory_order_relaxed);) {
  }
  heapBlocks.fetch_add(1, std::memory_order_relaxed);
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (!block) return;
  heapHeld.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace {

namespace fs = std::filesystem;

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The line ends of the copies, by the benchmarks' template argument.
enum Ends { kLf, kCrLf, kCr };
const char* const kLineEnd[] = {"\n", "\r\n", "\r"};

// The wings of the created missions: 512 to 16,384.
constexpr int kCreatedWings[] = {512, 1024, 2048, 4096, 8192, 16384};

// The single mission that a creation of so many wings writes: all sixteen wing rows, each with
// as many clones as make the wings. All are made at the first call, before any is timed, so that
// no conversion is timed right after a creation of its own size and another one not.
const std::string& createdMission(int wings) {
  static const std::map<int, std::string> made = [] {
    std::map<int, std::string> missions;
    for (const int count : kCreatedWings) {
      testing_support::ProgramFixture fx;
      fx.setFolders();
      app::frmMain& main = bench::SetUpCreation(fx, 4, count / 16 - 1);
      main.cmdMakeMission.Press();
      std::string mission =
          readFile(testing_support::ProgramFixture::hostOf(fx.dataFolder + "staging\\" + app::kSingleMissionFile));
      if (!fx.dialogs.shown().empty() || countOf(mission, "_Way]\r\n") != static_cast<std::size_t>(count))
        throw std::runtime_error("the creation of " + std::to_string(count) + " wings did not succeed");
      missions.emplace(count, std::move(mission));
    }
    return missions;
  }();
  return made.at(wings);
}

class Conversion {
public:
  // The mission's bytes, with the line ends given. result: the file whose text the conversion
  // leaves as its result, in the staging folder; "": the mission's own.
  Conversion(const std::string& mission, Ends ends, const std::string& result = "") {
    fx_.setFolders();
    bytes_ = testing_support::withLineEnds(mission, kLineEnd[ends]);
    lines_ = countOf(bytes_, kLineEnd[ends]);
    file_ = fx_.dataFolder + "staging\\mm_bench.mis";
    result_ = result.empty() ? file_ : fx_.dataFolder + "staging\\" + result;
  }
  // The mission as it was, and the born places and aircraft lists the flight selector leaves.
  void reset() {
    std::ofstream(host(file_), std::ios::binary | std::ios::trunc) << bytes_;
    std::ofstream(host(fx_.dataFolder + "staging\\mm_DFTemp.mis"), std::ios::binary | std::ios::trunc)
        << "[BornPlace]\r\n  1 3000 1000 2000\r\n[BornPlace0]\r\n  I-16type24\r\n[RED]\r\n  I-16type24\r\n";
  }
  std::string result() const { return readFile(host(result_)); }
  app::Program& program() { return fx_.program(); }
  const std::string& file() const { return file_; }
  std::size_t size() const { return bytes_.size(); }
  std::size_t lines() const { return lines_; }

private:
  static fs::path host(const std::string& winPath) { return testing_support::ProgramFixture::hostOf(winPath); }
  testing_support::ProgramFixture fx_;
  std::string bytes_;
  std::size_t lines_ = 0;
  std::string file_, result_;
};

// What a conversion must have done to the mission, "" when it did: every line on its own with
// the game's CR LF, and the conversion's own changes. `mission` is the mission converted, `source`
// the one given (with CR LF), `copies` how often the source stands in the mission.
using Check = std::function<std::string(const std::string& mission, const std::string& source, std::size_t copies)>;

// The minor page faults of the process so far.
double pageFaults() {
  rusage used {};
  ::getrusage(RUSAGE_SELF, &used);
  return static_cast<double>(used.ru_minflt);
}

// How a benchmark runs: the conversions keep every line of the mission in their result; the
// staging leaves out what it holds twice.
struct Run {
  const char* result = "";    // Conversion's
  bool keepsEveryLine = true;
};

void run(benchmark::State& state, const std::string& source, std::size_t copies, Ends ends,
         const std::function<app::Done(Conversion&)>& convert, const Check& check, Run how = {}) {
  std::string mission;
  for (std::size_t i = 0; i < copies; ++i) mission += source;
  Conversion c(mission, ends, how.result);
  c.reset();
  const app::Done done = convert(c);
  const std::string converted = c.result();
  std::string fault =
      testing_support::onlyCrLf(converted) ? check(converted, source, copies) : "a line end other than CR LF";
  if (!done) fault = done.fault().text();
  if (fault.empty() && how.keepsEveryLine && countOf(converted, "\r\n") < c.lines()) fault = "lines were lost";
  if (!fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  double faults = 0, heap = 0, blocks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    c.reset();
    const double before = pageFaults();
    const std::size_t heapBefore = heapHeld.load(), blocksBefore = heapBlocks.load();
    heapMost.store(heapBefore);
    state.ResumeTiming();
    if (!convert(c)) state.SkipWithError("a conversion failed");
    faults += pageFaults() - before;
    heap += static_cast<double>(heapMost.load() - heapBefore);
    blocks += static_cast<double>(heapBlocks.load() - blocksBefore);
  }
  const auto perRun = static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.size()));
  state.SetComplexityN(static_cast<std::int64_t>(c.size()));
  state.counters["KB"] = static_cast<double>(c.size()) / 1024.0;
  state.counters["page faults"] = faults / perRun;
  state.counters["heap peak KB"] = heap / perRun / 1024.0;
  state.counters["allocations"] = blocks / perRun;
}

// The largest reference mission, as often as the argument says.
void runReference(benchmark::State& state, Ends ends, const std::function<app::Done(Conversion&)>& convert,
                  const Check& check) {
  static const std::string mission = testing_support::withLineEnds(
      readFile(testing_support::ConfiguredReferenceFolder() / "missions" / "T_1943_Novorossiysk.mis"), "\r\n");
  run(state, mission, static_cast<std::size_t>(state.range(0)), ends, convert, check);
}

// A created mission of as many wings as the argument says.
void runCreated(benchmark::State& state, Ends ends, const std::function<app::Done(Conversion&)>& convert,
                const Check& check, Run how = {}) {
  const std::string* mission = nullptr;
  try {
    mission = &createdMission(static_cast<int>(state.range(0)));
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  state.counters["wings"] = static_cast<double>(state.range(0));
  run(state, *mission, 1, ends, convert, check, how);
}

// Lines of the source that the conversions follow with the time and load constants: the single
// form's test is on "time " in the line's lower case, the cooperative form's on "TIME", "Time" or
// "time" (the constants' own lines go).
std::size_t timeLines(const std::string& source, bool singlePlay) {
  std::size_t n = 0;
  for (std::size_t from = 0; from < source.size();) {
    const std::size_t end = std::min(source.find("\r\n", from), source.size());
    const std::string line = source.substr(from, end - from);
    from = end + 2;
    if (line.find("CONSTANT") != std::string::npos) continue;
    if (singlePlay) {
      std::string lower = line;
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      n += lower.find("time ") != std::string::npos;
    } else {
      n += line.find("TIME") != std::string::npos || line.find("Time") != std::string::npos ||
           line.find("time") != std::string::npos;
    }
  }
  return n;
}

const auto kSinglePlay = [](Conversion& c) {
  return app::convert2SPFile(c.file(), "r0100", "1", "2", "0", {true, true, false});
};
const auto kSinglePlayCheck = [](const std::string& mission, const std::string& source,
                                 std::size_t copies) -> std::string {
  // One player, in the first head of the file.
  if (countOf(mission, "  player r0100\r\n  army 1\r\n  playerNum 0\r\n") != 1 || countOf(mission, "  player ") != 1)
    return "no player for the other side";
  if (countOf(mission, "\r\n  TIMECONSTANT 1\r\n  WEAPONSCONSTANT 1\r\n") != copies * timeLines(source, true))
    return "no frozen time";
  return "";
};

const auto kCooperative = [](Conversion& c) { return app::convert2CoopFile(c.file(), {true, true, true}); };
const auto kCooperativeCheck = [](const std::string& mission, const std::string& source,
                                  std::size_t copies) -> std::string {
  if (countOf(mission, "  player ") != 0) return "a player left";
  if (countOf(mission, "\r\n  TIMECONSTANT 1\r\n  WEAPONSCONSTANT 1\r\n") != copies * timeLines(source, false))
    return "no frozen time";
  return "";
};

const auto kDogfight = [](Conversion& c) { return app::convert2DF(c.program(), c.file(), "USSEssexCV9=Tramp", {}); };

// The manager's check and the three staged copies, in one span of kept reads as a play button
// has them; the staged dogfight copy is the result.
const auto kStaging = [](Conversion& c) -> app::Done {
  files::KeptReads readOnce(c.program().fileContext());
  if (app::MyDFCode(c.program(), c.file())) return app::Fault{c.file(), "", "the manager refused the mission"};
  const std::string staging = app::StagingFolder(c.program());
  for (const char* form : {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile})
    if (app::Done done = app::StageMissionCopy(c.file(), staging + form); !done) return done;
  return app::Succeeded();
};
// A mission is staged line for line; of alike copies, as its first copy and the mod's sections
// ("[MDS...]") of the others, which the game does not read and which pass as they stand.
const auto kStagingCheck = [](const std::string& mission, const std::string& source,
                              std::size_t copies) -> std::string {
  std::string mods;
  bool mod = false;
  for (std::size_t from = 0; from < source.size();) {
    const std::size_t end = std::min(source.find("\r\n", from), source.size()) + 2;
    const std::string line = source.substr(from, end - from);
    if (line[0] == '[') mod = line.rfind("[MDS", 0) == 0;
    if (mod) mods += line;
    from = end;
  }
  std::string staged = source;
  for (std::size_t i = 1; i < copies; ++i) staged += mods;
  return mission == staged ? "" : "not staged as the game reads it";
};
constexpr Run kStaged{app::kDogfightMissionFile, false};

template <Ends kEnds>
void SinglePlay(benchmark::State& state) {
  runReference(state, kEnds, kSinglePlay, kSinglePlayCheck);
}

template <Ends kEnds>
void Cooperative(benchmark::State& state) {
  runReference(state, kEnds, kCooperative, kCooperativeCheck);
}

template <Ends kEnds>
void Dogfight(benchmark::State& state) {
  runReference(state, kEnds, kDogfight, [](const std::string& mission, const std::string&, std::size_t repeat) {
    // The arena's own born places (twelve in each copy) stay the only ones; its six transports
    // become stationary ships, each with a born place after them.
    if (countOf(mission, "\r\n[BornPlace]\r\n") != repeat) return "born places doubled";
    if (countOf(mission, "_df ships.Ship$Tramp 2 ") < 6) return "no stationary ships";
    if (mission.find("\r\n[BornPlace" + std::to_string(12 * repeat) + "]\r\n") == std::string::npos)
      return "no born places on the ships";
    return "";
  });
}

// The game's demo mission, as often as the argument says.
template <Ends kEnds>
void Staging(benchmark::State& state) {
  static const std::string mission =
      readFile(testing_support::ConfiguredReferenceFolder() / "missions" / "demo_sample.mis");
  run(state, mission, static_cast<std::size_t>(state.range(0)), kEnds, kStaging, kStagingCheck, kStaged);
}

template <Ends kEnds>
void CreatedStaging(benchmark::State& state) {
  runCreated(state, kEnds, kStaging, kStagingCheck, kStaged);
}

template <Ends kEnds>
void CreatedSinglePlay(benchmark::State& state) {
  runCreated(state, kEnds, kSinglePlay, kSinglePlayCheck);
}

template <Ends kEnds>
void CreatedCooperative(benchmark::State& state) {
  runCreated(state, kEnds, kCooperative, kCooperativeCheck);
}

template <Ends kEnds>
void CreatedDogfight(benchmark::State& state) {
  runCreated(state, kEnds, kDogfight, [](const std::string& mission, const std::string&, std::size_t) {
    // A created mission has no born places of its own: the flight selector's join it at its end.
    if (countOf(mission, "\r\n[BornPlace]\r\n  1 3000 1000 2000\r\n[BornPlace0]\r\n  I-16type24\r\n") != 1 ||
        mission.find("[RED]") != std::string::npos)
      return "not the selector's born places";
    if (countOf(mission, "  player ") != 0) return "a player left";
    return "";
  });
}

// The LF file as the game's editor wrote it, its CR LF and CR copies; the mission once, twice
// four and eight times in the file.
#define REFERENCE(name) \
  BENCHMARK(name)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->Complexity()
REFERENCE(SinglePlay<kLf>);
REFERENCE(SinglePlay<kCrLf>);
REFERENCE(SinglePlay<kCr>);
REFERENCE(Cooperative<kLf>);
REFERENCE(Cooperative<kCrLf>);
REFERENCE(Cooperative<kCr>);
REFERENCE(Dogfight<kLf>);
REFERENCE(Dogfight<kCrLf>);
REFERENCE(Dogfight<kCr>);
REFERENCE(Staging<kLf>);
REFERENCE(Staging<kCrLf>);

// Created missions of 512 to 16,384 wings, with LF line ends and with CR LF.
#define CREATED(name)                                                                                                  \
  BENCHMARK(name)                                                                                                      \
      ->ArgName("wings")                                                                                               \
      ->Apply([](benchmark::internal::Benchmark* b) {                                                                  \
        for (const int wings : kCreatedWings) b->Arg(wings);                                                          \
      })                                                                                                               \
      ->Repetitions(3)                                                                                                 \
      ->ReportAggregatesOnly(true)                                                                                     \
      ->Unit(benchmark::kMillisecond)                                                                                  \
      ->Complexity(benchmark::oN)
CREATED(CreatedSinglePlay<kLf>);
CREATED(CreatedSinglePlay<kCrLf>);
CREATED(CreatedCooperative<kLf>);
CREATED(CreatedCooperative<kCrLf>);
CREATED(CreatedDogfight<kLf>);
CREATED(CreatedDogfight<kCrLf>);
CREATED(CreatedStaging<kLf>);
CREATED(CreatedStaging<kCrLf>);

} // namespace

BENCHMARK_MAIN();
