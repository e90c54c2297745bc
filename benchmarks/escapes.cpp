// Decoding the escaped text of a briefing whose escapes are all of distinct codes (a damaged or
// hostile file): one pass, so the time grows with the text alone, not with the codes in it.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/files/escapes.h"

namespace {

// About `bytes` of escapes, each code once from `first` up (the UTF-16 halves left out), then
// again. From 0, the escapes of the backslash, "u" and the digits are among them, whose
// characters can complete new escapes.
std::string distinctEscapes(std::size_t bytes, char32_t first) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes + 6);
  for (char32_t c = first; text.size() < bytes; c = c == 0xFFFF ? first : c + 1) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    text += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(c >> shift) & 0xF];
  }
  return text;
}

template <char32_t kFirst>
void BM_DecodeDistinctEscapes(benchmark::State& state) {
  const std::string text = distinctEscapes(static_cast<std::size_t>(state.range(0)), kFirst);
  // Every escape became its one character.
  std::size_t characters = 0;
  for (const char byte : files::DecodeUnicodeEscapes(text)) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  if (characters != text.size() / 6) {
    state.SkipWithError("an escape was not decoded to its character");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(files::DecodeUnicodeEscapes(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DecodeDistinctEscapes<161>)
    ->Arg(24 << 10)->Arg(100 << 10)->Arg(400 << 10)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DecodeDistinctEscapes<0>)
    ->Arg(24 << 10)->Arg(100 << 10)->Arg(400 << 10)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
