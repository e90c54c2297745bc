/*
 * Converts between sides and their colours, and reads a row's side from the colour of its
 * side-column cell.
 */
#include "app/common/rowsides.h"

#include "app/common/flightgrid.h"

namespace app {

Side SideOfColor(ui::Color color) {
  if (color == ui::kRed) return Side::Red;
  if (color == ui::kBlue) return Side::Blue;
  return Side::None;
}

ui::Color SideColor(Side side) {
  switch (side) {
    case Side::Red: return ui::kRed;
    case Side::Blue: return ui::kBlue;
    case Side::None: break;
  }
  return ui::kDefaultColor;
}

Side RowSide(const ui::Grid& grid, int row) {
  // Checked first, so a row outside the grid or a grid without columns reads no cell.
  if (row < 0 || row >= grid.Rows() || grid.Cols() < 1) return Side::None;
  return SideOfColor(grid.CellBackColorAt(row, kSideCol));
}

} // namespace app
