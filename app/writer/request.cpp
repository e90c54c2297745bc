/*
 * Bounds-checked reading of a flight grid's text cells, plus each row's side, where a row outside
 * the grid gives Side::None rather than an error.
 */
#include "app/writer/request.h"

#include "platform/error.h"

namespace app {

const std::string& GridCells::operator()(int row, int col) const {
  // Each row may have its own length, so the column is checked against that row's size.
  if (row < 0 || row >= static_cast<int>(cells.size()) || col < 0 || col >= static_cast<int>(cells[row].size()))
    throw platform::RuntimeError(platform::errInvalidIndex, "Invalid property array index");
  return cells[row][col];
}

Side GridCells::side(int row) const {
  return row >= 0 && row < static_cast<int>(sides.size()) ? sides[row] : Side::None;
}

} // namespace app
