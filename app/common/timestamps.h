#pragma once
// Time stamps in file names.
#include <string>

#include "platform/clock/clock.h"

namespace app {

// The clock's date and time as "yyyymmddhhnnss".
std::string MakeTimeStamp(platform::Clock& clock);

} // namespace app
