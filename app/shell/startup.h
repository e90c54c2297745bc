#pragma once
#include "app/common/program.h"

namespace app {

// The program's start: the splash window while the main window loads. The program has ended
// when this returns with program.Ended(); otherwise the main window is up and the event loop
// takes over.
void Main(Program& program);

} // namespace app
