/*
 * Formats the clock's current time as a fixed-width, zero-padded string of digits for use in file
 * names.
 */
#include "app/common/timestamps.h"

#include <cstdio>

namespace app {

std::string MakeTimeStamp(platform::Clock& clock) {
  platform::DateTime now = clock.now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  return stamp;
}

} // namespace app
