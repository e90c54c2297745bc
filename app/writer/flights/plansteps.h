#pragma once
// What the plan steps share among themselves: the flight grid's columns as the build reads
// them, and quick access to the two grids.
#include "app/shell/frmMain.h"
#include "app/writer/flights/frmTracker.h"

namespace app::plan {

// Columns of the flight grid frmMain.flxVXMB.
enum GridCol : int {
  kGridPlanes = 1,
  kGridSkill = 2,
  kGridAircraft = 3,
  kGridLoadout = 4,
  kGridUnit = 5,
  kGridSquadron = 6,
  kGridFlight = 7,
  kGridFuel = 8,
  kGridDelay = 9,
  kGridAirAttack = 10,
  kGridGroundAttack = 11,
  kGridClones = 12,
  kGridStart = 13,
};

inline ui::Grid& Table(Program& program) { return program.form<frmTracker>().flxTrak; }
inline frmMain& Main(Program& program) { return program.form<frmMain>(); }

// A table cell, read and written.
inline std::string Cell(Program& program, int row, int col) { return Table(program).TextMatrix(row, col); }
inline void SetCell(Program& program, int row, int col, const std::string& text) {
  Table(program).setTextMatrix(row, col, text);
}

} // namespace app::plan
