// The two buttons that work on all eight flights at once: the aircraft calculator, which counts
// the planes the created mission will hold, and Clear Grid.
#include <string>

#include "app/briefing/frmBrief.h"
#include "app/common/combinations.h"
#include "app/common/flightgrid.h"
#include "app/common/wholenumber.h"
#include "app/common/text.h"
#include "app/editors/ground/frmGround.h"
#include "app/shell/flightrows.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "app/shell/tips.h"

namespace app {

// Walks all eight flight rows, adding one report line per flight and summing total, delayed and
// flyable planes, then shows the report in the tips window under its own title.
void frmMain::cmdCalc_Click() {
  Program& p = program_;
  cmdCalc.setValue(false);
  const std::string br = "\r\n";
  std::string report = "F=Friend Flight / E=Enemy Flight" + br + br;
  // Wide sums: a damaged cell must not overflow them.
  long long delayedTotal = 0, total = 0, flyable = 0;

  for (int row = 1; row <= kGridFlights; ++row) {
    const bool own = row <= kSideFlights;
    // r numbers the flight within its side, so row 6 is reported as E2.
    const int r = own ? row : row - kSideFlights;
    // Each read is widened to long long before it enters the sums.
    auto number = [&](ui::Grid& grid, int c) { return static_cast<long long>(LeadingWhole(grid.TextMatrix(row, c))); };
    const std::string aircraft = flxVXMB.TextMatrix(row, kGridAircraft);
    const long long delay = number(flxVXMB, kGridDelay);
    const long long clones = number(flxVXMB, kGridClones);
    const long long mode = number(flxVXMB, kGridStart);
    const long long wave = number(flx2, kClonePerWave);
    const bool aiOnly = flx3.TextMatrix(row, kAdvAIOnly) == "1";

    long long planes;
    // For a combination the planes cell only tells zero from non-zero; the count comes from the
    // name, and the checks run in order, so a name holding both "2x" and "4x" counts 5.
    if (FliesAlone(aircraft)) {
      // A combination of craft flown as one.
      if (flxVXMB.TextMatrix(row, kGridPlanes) == "0") {
        planes = 0;
      } else {
        planes = 2;
        if (IsInString("2x", aircraft)) planes = 3;
        if (IsInString("3x", aircraft)) planes = 4;
        if (IsInString("4x", aircraft)) planes = 5;
      }
    } else {
      planes = number(flxVXMB, kGridPlanes);
    }

    // Planes times one plus the clones: 4 planes with 2 clones give 12.
    const long long flightTotal = planes * clones + planes;
    long long delayed;
    // Nothing is delayed when the flight has no delay and either has no clones or its start mode
    // lies outside 0 to kLastStartMode or is no calculator wave mode.
    if (delay < 1 && (clones < 1 || !(mode >= 0 && mode <= kLastStartMode && IsCalculatorWaveMode(static_cast<int>(mode)))))
      delayed = 0;
    else if (own)
      delayed = (cmbPlayFlight.ListIndex() == r || delay < 1) ? flightTotal - wave * planes : flightTotal;
    else
      delayed = delay < 1 ? flightTotal - wave * planes : flightTotal;

    report += (own ? "F" : "E") + std::to_string(r) + ": " + std::to_string(planes) + " planes + " +
              std::to_string(clones) + "x" + std::to_string(planes) + " clones = " + std::to_string(flightTotal) +
              " planes, " + std::to_string(delayed) + " delayed" + br;
    delayedTotal += delayed;
    total += flightTotal;

    // Only rows not marked AI-only in flx3 and carrying the flyable mark count here.
    if (!aiOnly && IsInString(kFlyableMark, aircraft)) {
      if (IsInString(kAceMark, aircraft)) {
        // The ace himself is not flyable.
        if (planes > 1) flyable += (planes - 1) * (clones + 1);
      } else if (IsInString(kSpecialMark, aircraft)) {
        flyable += 1 + clones;
      } else {
        // Planes that start late cannot be taken by players.
        flyable += flightTotal - delayed;
      }
    }
  }

  report += br + "Player Aircraft: " + "\t\t";
  // List index 0 is the AI mission; otherwise the index is the flight number, and the position
  // index counts from 0.
  if (cmbPlayFlight.ListIndex() == 0)
    report += "none - AI mission";
  else
    report += "Plane " + std::to_string(cmbPlayPosition.ListIndex() + 1) + " of F" +
              std::to_string(cmbPlayFlight.ListIndex());
  report += br;
  report += "Planes at start of mission: \t" + std::to_string(total - delayedTotal) + br;
  report += "Planes with delayed start: \t" + std::to_string(delayedTotal) + br;
  report += "Total Planes in Mission: \t" + std::to_string(total) + br + br;
  report += "Flyable Planes in Coop: \t" + std::to_string(flyable) + br;
  report += "AI Planes in Coop: \t\t" + std::to_string(total - flyable) + br + br;
  report +=
      "* NOTE: Flyable planes with delayed start are not available for players in Coop. Glider delay due to takeoff "
      "is not accounted for; all craft in the Tug/Glider combos are calculated together. If you randomize clones, the "
      "calculation between Flyable and AI planes will not be correct.";

  frmTips& help = p.form<frmTips>();
  // The title holds only while this report is shown, and the standard caption is set back after.
  help.Entitle("VXMG Aircraft Calculator:  Total Number of Aircraft in This Mission");
  ShowTipText(p, report, "");
  help.Entitle(frmTips::kCaption);
}

void frmMain::btnClearGrid_Click() {
  chkShowClone.setValue(0);
  // Side 1 is taken when red is chosen, otherwise side 2.
  SetDefaultFlights(optRed.Value() ? 1 : 2);
  cmbPlayFlight.setListIndex(0);
  // Row 1 gets its single plane before flight 1 is chosen as the player's flight.
  for (int r = 1; r <= kGridFlights; ++r) flxVXMB.setTextMatrix(r, kGridPlanes, "0");
  flxVXMB.setTextMatrix(1, kGridPlanes, "1");
  cmbPlayFlight.setListIndex(1);
  lblMissionName.setCaption("Enter Mission Title Here");
  frmBrief& brief = program_.form<frmBrief>();
  brief.txtBrief.setText("");
  brief.txtDeposit.setText("");
  // The briefing date and the ground editor's year are both set to 1939.
  brief.dtpDate.setValueText("9/1/1939");
  program_.form<frmGround>().lblYear.setCaption("1939");
  brief.chkAutoHeader.setValue(1);
  UpdateFlightCountGrid(program_);
}

} // namespace app
