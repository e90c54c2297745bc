// One whole "Create Mission Now" on the shipped data: the checks, the flight plan and the three
// staged mission files. Every flight is a combination aircraft, so each filled flight row gives
// two wings; with four flights a side all sixteen wing rows are written. Every wing has three
// clones, each a wing of its own with its name search and its sections. The ground sections
// are written as the start-up's boxes ask, or, in the second benchmark, with every ground,
// scenery and objective box ticked and every base of both sides populated.
//
// The clock moves a second between creations, as it does for a player: each creation delivers
// under a new name, so the menus' missions are copied and made durable anew. The game folder is
// one a player has used: the menus made by earlier creations and 50 missions in each saved menu,
// every file of it and of the program's folder written long ago.
//
// The third benchmark gives all sixteen wings more clones, up to the most a creation can name, so
// that a creation's cost is seen against its wings, from 64 to 37,104: it should grow as the wings
// do (its complexity fit; --benchmark_repetitions=3 steadies the times). Beside the time it gives
// the processor time a wing (user and system, as getrusage counts them) and the minor page faults
// of a creation: memory that is given back to the system and asked for again costs a fault a
// page, and shows there before it shows in the time. Under callgrind with
// --toggle-collect='app::mwCreateMission*' and one size in --benchmark_filter, the instructions
// counted are those of two creations, the first one and the one measured.
//
// Beside them each benchmark gives what the process holds once its last creation has ended: the
// memory resident, and of it the heap's blocks still allocated (the rest of the heap is memory
// the allocator holds free), and the most it held resident while the benchmark ran. The
// allocator's free memory depends on all that the process did before: one size in
// --benchmark_filter gives that size's figures in a process of its own.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/common/staging.h"
#include "app/shell/frmMain.h"
#include "app/writer/flights/clones.h"
#include "app/writer/ground/delivery.h"
#include "benchmarks/creation_setup.h"
#include "tests/support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

// A program with the first map, the player red in flight 1 among the ace's wingmen, taking off
// from the field, and `flights` flights on each side (the others without planes), each with
// `clones` clones.
class Creation {
public:
  explicit Creation(int flights, bool everyGround = false, int clones = 3) {
    fx_.setFolders();
    main_ = &bench::SetUpCreation(fx_, flights, clones);
    if (everyGround)
      for (ui::CheckBox* box : {&main_->chkAllGround, &main_->chkGroundTargets, &main_->chkExtraVehicles,
                                &main_->chkExtra, &main_->chkMobilAAA, &main_->chkAAA, &main_->chkBaseVehicles,
                                &main_->chkBases, &main_->chkAll, &main_->chkDenseMove, &main_->chkDense,
                                &main_->chkCameras, &main_->chkScene, &main_->chkFront, &main_->chkTargetLanding})
        box->setValue(1);
  }

  void run() { main_->cmdMakeMission.Press(); }

  // The next second on the clock, so that the next creation is delivered under a name of its own.
  void tick() {
    ++seconds_;
    platform::DateTime at{2004, 3, 5, 14, 7, 9, 0.25};
    const int total = at.hour * 3600 + at.minute * 60 + at.second + seconds_;
    at.hour = total / 3600 % 24;
    at.minute = total / 60 % 60;
    at.second = total % 60;
    fx_.clock.set(at);
  }

  // The game folder as a player has it once the first creation made the menus: 50 missions of
  // earlier days in each saved menu, every file written long ago, as are the program's own.
  void fillSavedMenus() {
    const std::array<std::string, 10> menus = app::GameMenuFolders(app::DeliveryContext(fx_.program()));
    const std::string cacheName = fx_.program().gCacheName;
    for (app::MenuSlot slot : {app::kSingleSaved, app::kCoopSaved, app::kDogfightSaved}) {
      const fs::path folder = testing_support::ProgramFixture::hostOf(menus[slot]);
      for (int day = 1; day <= 50; ++day)
        for (const char* ext : {".mis", ".properties"})
          fs::copy_file(folder / (cacheName + ext), folder / ("200402" + std::to_string(10 + day % 18) +
                                                              std::to_string(100000 + day) + "m01_05" + ext),
                        fs::copy_options::overwrite_existing);
    }
    fx_.ageFiles();
  }

  // Takes the missions of the last creation out of the saved menus, so that the saved menus keep
  // their size from one creation to the next and never overflow the played-mission cache.
  void dropLastSaved() {
    const std::array<std::string, 10> menus = app::GameMenuFolders(app::DeliveryContext(fx_.program()));
    for (app::MenuSlot slot : {app::kSingleSaved, app::kCoopSaved, app::kDogfightSaved})
      for (const char* ext : {".mis", ".properties"})
        fs::remove(testing_support::ProgramFixture::hostOf(menus[slot]) / (fx_.program().gCacheName + ext));
  }

  // Whether the last creation wrote the single file.
  bool wrote() const {
    return !testing_support::TempDir::read(
                testing_support::ProgramFixture::hostOf(fx_.dataFolder + "staging\\" + app::kSingleMissionFile))
                .empty();
  }
  // The wings of the [Wing] list: the seeds and their clones.
  int wings() {
    int count = 0;
    for (const char* list : {app::kSeedsUsedFile, app::kCloneUsedFile}) {
      const std::string file = testing_support::TempDir::read(
          testing_support::ProgramFixture::hostOf(fx_.dataFolder + "staging\\" + list));
      for (char c : file) count += c == '\n';
    }
    return count;
  }
  std::size_t boxes() const { return fx_.dialogs.shown().size(); }
  // The most clones a flight may have.
  int cloneLimit() { return fx_.program().gCloneVar[0]; }

private:
  testing_support::ProgramFixture fx_;
  app::frmMain* main_ = nullptr;
  int seconds_ = 0;   // since the first creation
};

// What the process has used so far: processor time (user and system) and minor page faults.
struct Usage {
  double userMs = 0, systemMs = 0, faults = 0;
  static Usage now() {
    rusage used {};
    ::getrusage(RUSAGE_SELF, &used);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return {ms(used.ru_utime), ms(used.ru_stime), static_cast<double>(used.ru_minflt)};
  }
  Usage operator-(const Usage& before) const {
    return {userMs - before.userMs, systemMs - before.systemMs, faults - before.faults};
  }
  Usage& operator+=(const Usage& more) {
    userMs += more.userMs;
    systemMs += more.systemMs;
    faults += more.faults;
    return *this;
  }
};

// What the process holds of the system's memory, in megabytes: resident now, and the most it held
// since the peak was last set back.
struct Resident {
  double now = 0, peak = 0;
  static Resident read() {
    Resident resident;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmRSS:", 0) == 0) resident.now = std::stod(line.substr(6)) / 1024;
      if (line.rfind("VmHWM:", 0) == 0) resident.peak = std::stod(line.substr(6)) / 1024;
    }
    return resident;
  }
  // The peak starts again from what is resident now, so that each benchmark shows its own.
  static void restartPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
};

// The heap's blocks allocated now, in megabytes.
double heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void createMission(benchmark::State& state, bool everyGround, int clones = 3) {
  Resident::restartPeak();
  Creation creation(static_cast<int>(state.range(0)), everyGround, clones);
  if (clones > creation.cloneLimit()) {
    state.SkipWithError("more clones than the flight editor offers");
    return;
  }
  creation.run();
  if (!creation.wrote() || creation.boxes() != 0) {
    state.SkipWithError("the creation did not succeed");
    return;
  }
  creation.fillSavedMenus();
  Usage used;
  for (auto _ : state) {
    state.PauseTiming();
    creation.dropLastSaved();
    creation.tick();
    const Usage before = Usage::now();
    state.ResumeTiming();
    creation.run();
    used += Usage::now() - before;
  }
  // Read before anything else allocates.
  const Resident resident = Resident::read();
  const double inUse = heapInUse();
  if (creation.boxes() != 0) state.SkipWithError("a creation showed a box");
  const int wings = creation.wings();
  const auto made = static_cast<double>(state.iterations());
  state.counters["wings"] = wings;
  state.counters["CPU us a wing"] = (used.userMs + used.systemMs) * 1e3 / made / wings;
  state.counters["system ms"] = used.systemMs / made;
  state.counters["page faults"] = used.faults / made;
  state.counters["resident MB"] = resident.now;
  state.counters["peak resident MB"] = resident.peak;
  state.counters["heap in use MB"] = inUse;
  state.SetComplexityN(wings);
}

void BM_CreateMission(benchmark::State& state) { createMission(state, false); }
void BM_CreateMissionEveryGroundBox(benchmark::State& state) { createMission(state, true); }
// The arguments are the flights a side and the clones of each of the sixteen wings: 3, 62, 312,
// 624, 1249 and 2318 make 64, 1,008, 5,008, 10,000, 20,000 and 37,104 wings. The flight editor offers up to
// 2320 clones with the shipped regiments, but past 2318 the name search finds no wing name left
// for the last clones, and the creation fails with its box.
void BM_CreateMissionClones(benchmark::State& state) { createMission(state, false, static_cast<int>(state.range(1))); }

BENCHMARK(BM_CreateMission)
    ->DenseRange(1, 4)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_CreateMissionEveryGroundBox)
    ->Arg(4)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateMissionClones)
    ->ArgNames({"flights", "clones"})
    ->Args({4, 3})
    ->Args({4, 62})
    ->Args({4, 312})
    ->Args({4, 624})
    ->Args({4, 1249})
    ->Args({4, 2318})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
