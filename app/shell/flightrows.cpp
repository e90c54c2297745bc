#include "app/shell/flightrows.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/common/flightgrid.h"
#include "app/common/wholenumber.h"
#include "app/common/windowkit.h"
#include "app/shell/frmMain.h"

namespace app {

std::string BuiltInFlightCell(int row, int column, bool firstInOwnRows, bool playerRed) {
  const bool ownRow = row <= kSideFlights;
  switch (column) {
    case kGridPlanes: return "1";
    case kGridSkill: return "Average";
    case kGridAircraft: return ownRow == firstInOwnRows ? "(F) P-40 E (1941)" : "(F) A6M2 (1940)";
    case kGridLoadout: return "Default";
    // Each flight flies for the country of the side whose rows it fills: a unit of the other
    // side's country would put its aircraft in that side's markings, and the ground editor's
    // matching finds no such country in the side's list.
    case kGridUnit: return ownRow == playerRed ? "[US] USA (No Unit)" : "[Ja] Japan (No Unit)";
    case kGridSquadron: return "1";
    case kGridFlight: return std::to_string((row - 1) % kSideFlights + 1);
    case kGridFuel: return "75";
    default: return "0";
  }
}

void UpdateFlightCountGrid(Program& program) {
  frmMain& main = program.form<frmMain>();
  ui::Grid& flights = main.flxVXMB;
  ui::Grid& counts = main.flx4;

  const int remembered = flights.Row();
  for (int r = 1; r <= kGridFlights; ++r) {
    flights.setRow(r);
    counts.setRow(r);
    if (flights.TextMatrix(r, kGridPlanes).empty()) flights.setTextMatrix(r, kGridPlanes, "0");
    // Only a damaged set-up file holds a cell that is no number; it counts 0. Wide, then kept
    // within the 16 bits that the count is stored in.
    const long planes = PlainWhole(flights.TextMatrix(r, kGridPlanes)).value_or(0);
    const long clones = PlainWhole(flights.TextMatrix(r, kGridClones)).value_or(0);
    const long long count = std::clamp<long long>(static_cast<long long>(planes) * (static_cast<long long>(clones) + 1),
                                                  INT16_MIN, INT16_MAX);
    counts.setTextMatrix(r, kCountCol, std::to_string(count));
    counts.setCol(kCountCol);
    counts.setCellForeColor(counts.TextMatrix(r, kCountCol) != "0" ? flights.ForeColor() : kGreyedText);

    const bool flown = flights.TextMatrix(r, kGridPlanes) != "0";
    for (int c = 1; c <= kGridLastCol; ++c) {
      flights.setCol(c);
      flights.setCellForeColor(flown ? flights.ForeColor() : flights.BackColor());
    }
  }
  flights.setRow(remembered);
  flights.setCol(kGridPlanes);
  flights.setColSel(kGridLastCol);
}

} // namespace app
