#pragma once
// Time stamps in file names.
#include <string>

#include "app/common/program.h"

namespace app {

// The program clock's date and time as "yyyymmddhhnnss".
std::string MakeTimeStamp(const Program& program);

} // namespace app
