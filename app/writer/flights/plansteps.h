#pragma once
// What the plan steps share among themselves: quick access to the main window.
#include "app/common/flightgrid.h"
#include "app/shell/frmMain.h"
#include "app/writer/flights/flightplan.h"

namespace app::plan {

inline frmMain& Main(Program& program) { return program.form<frmMain>(); }

} // namespace app::plan
