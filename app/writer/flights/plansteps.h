#pragma once
// What the plan steps share among themselves: quick access to the flight grid and the plan
// table.
#include "app/common/flightgrid.h"
#include "app/shell/frmMain.h"
#include "app/writer/flights/frmTracker.h"

namespace app::plan {

inline ui::Grid& Table(Program& program) { return program.form<frmTracker>().flxTrak; }
inline frmMain& Main(Program& program) { return program.form<frmMain>(); }

// A table cell, read and written.
inline std::string Cell(Program& program, int row, int col) { return Table(program).TextMatrix(row, col); }
inline void SetCell(Program& program, int row, int col, const std::string& text) {
  Table(program).setTextMatrix(row, col, text);
}

} // namespace app::plan
