/*
 * Draws a random index. Each overload narrows to the clock-and-random one, which stirs the source
 * with the current time and scales one draw by count or by the lo and hi bounds.
 */
#include "app/common/randompick.h"

#include <cmath>

namespace app {

std::int16_t RandomIndex(const Program& program, const ui::ListControl& list, int lo, int hi) {
  return RandomIndex(program, list.ListCount(), lo, hi);
}

std::int16_t RandomIndex(const Program& program, int count, int lo, int hi) {
  return RandomIndex(program.clock(), program.random(), count, lo, hi);
}

std::int16_t RandomIndex(platform::Clock& clock, platform::Random& random, int count, int lo, int hi) {
  platform::DateTime now = clock.now();
  random.stir(now.secondsOfDay() + static_cast<double>(now.dayNumber()));
  double r = random.next();
  double result;
  // With r = 0.5: no bounds over 5 entries gives floor(3.5) - 1 = 2, and lo 3 with hi 7 gives
  // floor(5.5) = 5.
  if (lo == 0 && hi == 0) {
    result = std::floor(count * r + 1) - 1;
  } else if (lo != 0 && hi != 0) {
    result = std::floor((hi - lo + 1) * r + lo);
  } else if (lo != 0) {
    result = std::floor(count * r + lo + 1) - 1;
  } else {
    result = std::floor((hi + 1) * r + 1) - 1;
  }
  return static_cast<std::int16_t>(result);
}

} // namespace app
