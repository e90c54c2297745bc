#pragma once
// The side of a flight row. The main window marks each row of its flight grids by the
// background colour of the row's column-0 cell: red 255 or blue 16711680. Every reader of a
// row's side asks here.
#include "app/common/side.h"
#include "platform/ui/controls.h"

namespace app {

// The side that a colour marks: 255 red, 16711680 blue, anything else none.
Side SideOfColor(ui::Color color);
// The side colour: 255 for red, 16711680 for blue, the default colour for none.
ui::Color SideColor(Side side);
// The side of a row of flxVXMB, flx2 or flx3; none for a row outside the grid.
Side RowSide(const ui::Grid& grid, int row);

} // namespace app
