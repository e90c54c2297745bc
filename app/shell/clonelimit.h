#pragma once
// The clone limit, read at the start from the regiment catalogue.
#include <cstdint>

#include "app/common/program.h"

namespace app {

// The clone limit (the program keeps it in gCloneVar[0]) from the number n of records of the
// regiment catalogue up to its end record: 10 x round(0.8 x round(n / 4 - 1)), halves to even.
// 340 when the file is missing; an unreadable file, or a limit beyond the 16-bit range, shows
// "Error:  Module1->getCloneVar" and gives 340 too.
std::int16_t getCloneVar(Program& program);

} // namespace app
