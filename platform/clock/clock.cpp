#include "platform/clock/clock.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

namespace platform {
namespace {

// Days from 1 January 1970 of a date of the proleptic Gregorian calendar.
long daysFromCivil(long y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

} // namespace

long DateTime::dayNumber() const { return daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30); }

DateTime SystemClock::now() const {
  using namespace std::chrono;
  const auto at = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  DateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  const auto sinceSecond = at - system_clock::from_time_t(seconds);
  t.fraction = duration<double>(sinceSecond).count();
  if (t.fraction < 0 || t.fraction >= 1) t.fraction = 0;
  return t;
}

SystemRandom::SystemRandom() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
  engine_.seed(seed);
}

// The seed is mixed with the generator's own output, so the same seed twice in a row does not
// give the same draws again.
void SystemRandom::stir(double seed) {
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof seed);
  std::memcpy(&bits, &seed, sizeof bits);
  std::vector<std::uint32_t> words{std::uint32_t(bits), std::uint32_t(bits >> 32)};
  for (int i = 0; i < 8; ++i) {
    const std::uint64_t r = engine_();
    words.push_back(std::uint32_t(r));
    words.push_back(std::uint32_t(r >> 32));
  }
  std::seed_seq mixed(words.begin(), words.end());
  engine_.seed(mixed);
}

double SystemRandom::next() {
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace platform
