#pragma once
// Random picks from a list.
#include <cstdint>

#include "app/common/program.h"
#include "platform/ui/controls.h"

namespace app {

std::int16_t RandomIndex(const Program& program, const ui::ListControl& list, int lo, int hi);
// The same over a list of `count` entries.
std::int16_t RandomIndex(const Program& program, int count, int lo, int hi);
// The same drawn from a random source stirred with the clock's time.
std::int16_t RandomIndex(platform::Clock& clock, platform::Random& random, int count, int lo, int hi);

} // namespace app
