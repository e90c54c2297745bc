// The mission manager's three conversions of the largest reference mission (443 KB), as the
// game's editor wrote it (LF line ends) and as its CR LF and CR copies, and of the same mission
// repeated two and four times; each reports the complexity it fits over the three sizes, which
// must be linear whatever the line ends. Before the timing each conversion is run once and its
// result checked, so that a run that does no work is no figure.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/manager/conversions.h"
#include "tests/support/build_paths.h"
#include "tests/support/line_ends.h"
#include "tests/support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The line ends of the copies, by the benchmarks' template argument.
enum Ends { kLf, kCrLf, kCr };
const char* const kLineEnd[] = {"\n", "\r\n", "\r"};

class Conversion {
public:
  // repeat: how many times the mission stands in the file, with the line ends given.
  Conversion(int repeat, Ends ends) {
    fx_.setFolders();
    std::ifstream in(testing_support::ConfiguredReferenceFolder() / "missions" / "T_1943_Novorossiysk.mis",
                     std::ios::binary);
    const std::string once(std::istreambuf_iterator<char>(in), {});
    for (int i = 0; i < repeat; ++i) bytes_ += once;
    bytes_ = testing_support::withLineEnds(bytes_, kLineEnd[ends]);
    lines_ = countOf(bytes_, kLineEnd[ends]);
    file_ = fx_.dataFolder + "staging\\mm_bench.mis";
  }
  // The mission as it was, and the born places and aircraft lists the flight selector leaves.
  void reset() {
    std::ofstream(host(file_), std::ios::binary | std::ios::trunc) << bytes_;
    std::ofstream(host(fx_.dataFolder + "staging\\mm_DFTemp.mis"), std::ios::binary | std::ios::trunc)
        << "[BornPlace]\r\n  1 3000 1000 2000\r\n[BornPlace0]\r\n  I-16type24\r\n[RED]\r\n  I-16type24\r\n";
  }
  std::string result() const {
    std::ifstream in(host(file_), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  app::Program& program() { return fx_.program(); }
  const std::string& file() const { return file_; }
  std::size_t size() const { return bytes_.size(); }
  std::size_t lines() const { return lines_; }

private:
  static fs::path host(const std::string& winPath) { return testing_support::ProgramFixture::hostOf(winPath); }
  testing_support::ProgramFixture fx_;
  std::string bytes_;
  std::size_t lines_ = 0;
  std::string file_;
};

// What a conversion must have done to the mission, "" when it did: every line on its own with
// the game's CR LF, and the conversion's own changes (the mission repeated as often as given).
using Check = std::function<std::string(const std::string& mission, std::size_t repeat)>;

void run(benchmark::State& state, Ends ends, const std::function<void(Conversion&)>& convert, const Check& check) {
  const auto repeat = static_cast<std::size_t>(state.range(0));
  Conversion c(static_cast<int>(repeat), ends);
  c.reset();
  convert(c);
  const std::string converted = c.result();
  std::string fault = testing_support::onlyCrLf(converted) ? check(converted, repeat) : "a line end other than CR LF";
  if (fault.empty() && countOf(converted, "\r\n") < c.lines()) fault = "lines were lost";
  if (!fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    c.reset();
    state.ResumeTiming();
    convert(c);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.size()));
  state.SetComplexityN(static_cast<std::int64_t>(c.size()));
}

template <Ends kEnds>
void SinglePlay(benchmark::State& state) {
  run(
      state, kEnds,
      [](Conversion& c) { app::convert2SPFile(c.file(), "r0100", "1", "2", "0", {true, true, false}); },
      [](const std::string& mission, std::size_t repeat) -> std::string {
        // One player, in the first head of the file.
        if (countOf(mission, "\r\n  CloudHeight 1200.0\r\n  player r0100\r\n  army 1\r\n  playerNum 0\r\n") != 1 ||
            countOf(mission, "  player ") != 1)
          return "no player for the other side";
        if (countOf(mission, "\r\n  TIME 10.59\r\n  TIMECONSTANT 1\r\n  WEAPONSCONSTANT 1\r\n") != repeat)
          return "no frozen time";
        return "";
      });
}

template <Ends kEnds>
void Cooperative(benchmark::State& state) {
  run(
      state, kEnds, [](Conversion& c) { app::convert2CoopFile(c.file(), {true, true, true}); },
      [](const std::string& mission, std::size_t repeat) -> std::string {
        if (countOf(mission, "\r\n  TIME 10.59\r\n  TIMECONSTANT 1\r\n  WEAPONSCONSTANT 1\r\n") != repeat)
          return "no frozen time";
        return "";
      });
}

template <Ends kEnds>
void Dogfight(benchmark::State& state) {
  run(
      state, kEnds, [](Conversion& c) { app::convert2DF(c.program(), c.file(), "USSEssexCV9=Tramp", {}); },
      [](const std::string& mission, std::size_t repeat) -> std::string {
        // The arena's own born places (twelve in each copy) stay the only ones; its six
        // transports become stationary ships, each with a born place after them.
        if (countOf(mission, "\r\n[BornPlace]\r\n") != repeat) return "born places doubled";
        if (countOf(mission, "_df ships.Ship$Tramp 2 ") < 6) return "no stationary ships";
        if (mission.find("\r\n[BornPlace" + std::to_string(12 * repeat) + "]\r\n") == std::string::npos)
          return "no born places on the ships";
        return "";
      });
}

// The LF file as the game's editor wrote it, its CR LF and CR copies; the mission once, twice
// four and eight times in the file.
BENCHMARK(SinglePlay<kLf>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(SinglePlay<kCrLf>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(SinglePlay<kCr>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Cooperative<kLf>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Cooperative<kCrLf>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Cooperative<kCr>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Dogfight<kLf>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Dogfight<kCrLf>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(Dogfight<kCr>)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
