/*
 * Stores the flight plan's text cells behind a bounds check, tells the wing flags of the second
 * part of a combination, and joins a row's wing name from three cells.
 */
#include "app/writer/flightplan.h"

#include "platform/error.h"

namespace app {

namespace {

void checkCell(int row, int col) {
  // Row 0 and column 0 exist in the array, but this check refuses them just like any index past
  // the table.
  if (row < 1 || row > FlightPlan::kWingRows || col < 1 || col > FlightPlan::kColumns)
    throw platform::RuntimeError(platform::errInvalidIndex, "Invalid property array index");
}

} // namespace

const std::string& FlightPlan::Cell(int row, int col) const {
  checkCell(row, col);
  return cells_[row][col];
}

void FlightPlan::SetCell(int row, int col, const std::string& text) {
  checkCell(row, col);
  cells_[row][col] = text;
}

bool IsSecondPartWing(const std::string& flag) {
  // Ace wingmen and slave craft are second parts, but only the glider and the drones count as
  // carried.
  return flag == kWingAceWingmen || IsCarriedWing(flag) || flag == kWingSlave;
}

bool IsCarriedWing(const std::string& flag) {
  return flag == kWingTowedGlider || flag == kWingCarriedDrone || flag == kWingFlownDrone;
}

std::string FlightPlan::WingNameOfRow(int row) const {
  // An empty regiment cell leaves only the two digit cells in the joined name.
  return Cell(row, kTrakReg) + Cell(row, kTrakSquadron) + Cell(row, kTrakFlight);
}

} // namespace app
