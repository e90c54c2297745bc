#pragma once
// The hidden window "Planner": its grid shows the flight plan table of the last creation that
// built one (see flightplan.h), with the table's column headers and row labels. It is never
// shown; the writer keeps the plan itself.
#include <string>

#include "app/common/program.h"
#include "app/writer/flightplan.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmTracker : public ui::Form {
public:
  explicit frmTracker(Program& p);

  static constexpr int kWingRows = FlightPlan::kWingRows;
  static constexpr int kColumns = FlightPlan::kColumns;
  // Column headers (empty over the labels) and, after ";", the corner and the row labels.
  static const char* const kFormat;

  ui::Grid flxTrak{*this, "flxTrak"};

  // Sets the grid's shape, headers, row labels, alignments and widths from the format string.
  void ApplyFormat();

  // The grid anew, holding the plan's cells.
  void ShowPlan(const FlightPlan& plan);
};

} // namespace app
