// The mission manager's three conversions of the largest reference mission (443 KB), and of
// the same mission repeated two and four times, to show how the time grows with the size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/manager/conversions.h"
#include "tests/support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

class Conversion {
public:
  explicit Conversion(int repeat) {
    fx_.setFolders();
    std::ifstream in(fs::path(ALDEV_REFERENCE_DIR) / "missions" / "T_1943_Novorossiysk.mis", std::ios::binary);
    const std::string once(std::istreambuf_iterator<char>(in), {});
    for (int i = 0; i < repeat; ++i) bytes_ += once;
    file_ = fx_.dataFolder + "staging\\mm_bench.mis";
  }
  // The mission as it was, and the born places the flight selector leaves.
  void reset() {
    std::ofstream(host(file_), std::ios::binary | std::ios::trunc) << bytes_;
    std::ofstream(host(fx_.dataFolder + "staging\\mm_DFTemp.mis"), std::ios::binary | std::ios::trunc)
        << "[BornPlace]\r\n  1 3000 1000 2000\r\n[BornPlace0]\r\n  I-16type24\r\n[RED]\r\n  I-16type24\r\n";
  }
  app::Program& program() { return fx_.program(); }
  const std::string& file() const { return file_; }
  std::size_t size() const { return bytes_.size(); }

private:
  static fs::path host(const std::string& winPath) { return testing_support::ProgramFixture::hostOf(winPath); }
  testing_support::ProgramFixture fx_;
  std::string bytes_;
  std::string file_;
};

template <class Convert>
void run(benchmark::State& state, Convert convert) {
  Conversion c(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    c.reset();
    state.ResumeTiming();
    convert(c);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.size()));
  state.SetComplexityN(static_cast<std::int64_t>(c.size()));
}

void SinglePlay(benchmark::State& state) {
  run(state, [](Conversion& c) { app::convert2SPFile(c.program(), c.file(), "r0100", "2", "1", "0", {true, true, false}); });
}
void Cooperative(benchmark::State& state) {
  run(state, [](Conversion& c) { app::convert2CoopFile(c.program(), c.file(), {true, true, true}); });
}
void Dogfight(benchmark::State& state) {
  run(state, [](Conversion& c) { app::convert2DF(c.program(), c.file(), "USSEssexCV9=Tramp", {}); });
}

BENCHMARK(SinglePlay)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Cooperative)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Dogfight)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
