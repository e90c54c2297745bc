#pragma once
// The side of a flight row. The main window marks each row of its flight grids by the
// background colour of the row's column-0 cell: red 255 or blue 16711680. Every reader of a
// row's side asks here.
#include "app/shell/program.h"
#include "platform/ui/controls.h"

namespace app {

class Program;

enum class Side { None, Red, Blue };

// The side that a colour marks: 255 red, 16711680 blue, anything else none.
Side SideOfColor(ui::Color color);
// The side colour: 255 for red, 16711680 for blue, the default colour for none.
ui::Color SideColor(Side side);
// The side of a row of flxVXMB, flx2 or flx3; none for a row outside the grid.
Side RowSide(const ui::Grid& grid, int row);

// The plane count column flx4 from the flight grid: for rows 1 to 8 the planes times
// (clones + 1), greyed when 0; an empty planes cell becomes "0", and the cells of a flight
// without planes take the grid's background colour as text colour. The flight grid's current
// row stays, selected from column 1 to column 13.
void UpdateFlightCountGrid(Program& program);

} // namespace app
