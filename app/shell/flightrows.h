#pragma once
// The plane counts of the main window's flight rows.
#include "app/common/program.h"

namespace app {

// The plane count column flx4 from the flight grid: for rows 1 to 8 the planes times
// (clones + 1), greyed when 0; an empty planes cell becomes "0", and the cells of a flight
// without planes take the grid's background colour as text colour. The flight grid's current
// row stays, selected from column 1 to column 13.
void UpdateFlightCountGrid(Program& program);

} // namespace app
