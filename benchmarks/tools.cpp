// The converters over a long briefing text: each is one pass, so time grows with the text.
#include <benchmark/benchmark.h>

#include <string>

#include "app/tools/glyphcode/convert.h"
#include "app/tools/parasplit/convert.h"

namespace {

// About `bytes` of briefing text: French, Russian and plain lines, with line breaks.
std::string briefingText(std::size_t bytes) {
  // The paragraph ends in a blank line (CR LF twice), so the text holds paragraph breaks for the
  // paragraph converters as well as line breaks.
  const std::string paragraph =
      "Mission: escort the bombers to the bridge at Kalach.\r\n"
      "Objectif : d\u00E9truire le pont, \u00E9viter la DCA. Co\u00FBt : 5 \u20AC.\r\n"
      "\u0417\u0430\u0434\u0430\u043D\u0438\u0435: \u0443\u043D\u0438\u0447\u0442\u043E\u0436\u0438\u0442\u044C "
      "\u043C\u043E\u0441\u0442.\r\n\r\n";
  // Whole paragraphs are appended until the size reaches `bytes`, so the text may overshoot by up
  // to one paragraph less a byte. For 0 bytes it stays empty.
  std::string text;
  while (text.size() < bytes) text += paragraph;
  return text;
}

void BM_ConvertToEscaped(benchmark::State& state) {
  // The text is built before the timed loop, so only the conversion is measured.
  const std::string text = briefingText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(glyphcode::ConvertToEscaped(text));
  // Throughput is the iterations times the input size. For the 4096-byte case that is 4096 bytes
  // for each call.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
// 4 << 10 is 4096 bytes and 400 << 10 is 409600 bytes, so two sizes show how time grows with
// length.
BENCHMARK(BM_ConvertToEscaped)->Arg(4 << 10)->Arg(400 << 10)->Unit(benchmark::kMicrosecond);

void BM_ParagraphsToMarks(benchmark::State& state) {
  const std::string text = briefingText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(parasplit::ParagraphsToMarks(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParagraphsToMarks)->Arg(400 << 10)->Unit(benchmark::kMicrosecond);

void BM_MarksToParagraphs(benchmark::State& state) {
  // The input is the marked output of ParagraphsToMarks, made outside the timed loop, so the
  // reverse pass runs on text the forward pass produced.
  const std::string text = parasplit::ParagraphsToMarks(briefingText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(parasplit::MarksToParagraphs(text));
  // Throughput counts the marked text's size, which can differ from range(0).
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_MarksToParagraphs)->Arg(400 << 10)->Unit(benchmark::kMicrosecond);

} // namespace

// Supplies main, which parses the benchmark flags and runs every registered benchmark.
BENCHMARK_MAIN();
