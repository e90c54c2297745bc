#include "app/shell/flightrows.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/common/flightgrid.h"
#include "app/common/wholenumber.h"
#include "app/common/windowkit.h"
#include "app/shell/frmMain.h"

namespace app {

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
