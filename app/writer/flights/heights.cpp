// Heights and start delays: the altitude of each flight, with the side's advantage and a
// stagger within the side, and each wing's start delay after the mission's start, the
// player's own flight starting at once.
#include "app/writer/flights/plan.h"
#include "platform/ui/dialogs.h"

namespace app {

namespace {
// Heights are 16-bit values in the mission's table.
constexpr long kHighestAltitude = 32767;
} // namespace

void mwSetTrackerHeights(const MissionRequest& request, FlightPlan& plan) {
  const MainWindowValues& main = request.frmMain;
  // The difference is read only for an advantage: the first item of its list is no number.
  long ownExtra = 0, otherExtra = 0;
  const int advantage = main.cmbAdvantage.ListIndex;
  if (advantage == 1 || advantage == 2) {
    const long difference = PlanWhole(main.cmbAltitudeFactor.Text, "The altitude difference");
    (advantage == 1 ? ownExtra : otherExtra) = difference;
  }
  const long altitude = PlanWhole(main.cmbHeight.Text, "The altitude");

  // Flights 1-4 of a side fly 0, 50, 25 and 75 metres above the side's base height.
  static constexpr int kStagger[4] = {0, 50, 25, 75};
  for (int k = 1; k <= kSideFlights; ++k) {
    for (int row : {k, k + FlightPlan::kOtherSideOffset}) {
      const long extra = IsPlayerSideRow(row) ? ownExtra : otherExtra;
      const long height = altitude + extra + kStagger[k - 1];
      if (height > kHighestAltitude)
        throw PlanError(platform::errOverflow,
                        "The altitude of " + PlanRowWords(row) + " would be " + std::to_string(height) + " m (" +
                            std::to_string(altitude) + " m, " + std::to_string(extra) +
                            " m for the altitude advantage and " + std::to_string(kStagger[k - 1]) +
                            " m for its place), more than the highest altitude of " +
                            std::to_string(kHighestAltitude) +
                            " m.  Please choose a lower altitude or a smaller height difference.");
      plan.SetCell(row, kTrakHeight, std::to_string(height));
    }
  }
}

namespace {

// A wing's start delay counted on from the delay it starts after; its own "0" takes that delay
// as it stands. Rows without a wing keep theirs.
void startAfter(FlightPlan& plan, int row, const std::string& before, const std::string& whatBefore) {
  if (plan.Cell(row, kTrakReg).empty()) return;
  const std::string own = plan.Cell(row, kTrakDly);
  if (own == "0") {
    plan.SetCell(row, kTrakDly, before);
    return;
  }
  const long sum = static_cast<long>(PlanWhole(before, whatBefore)) +
                   PlanWhole(own, "The aircraft's own start delay of " + PlanRowWords(row));
  plan.SetCell(row, kTrakDly, std::to_string(PlanInRange(sum, "The start delay of " + PlanRowWords(row))));
}

} // namespace

void CheckPlayerSpawnDelay(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                           WriterHost& host) {
  const GridCells& grid = request.frmMain.flxVXMB;

  // A combination's own delay counts from the flight's start delay.
  for (int k = 1; k <= kSideFlights; ++k)
    for (int row : {k, k + FlightPlan::kOtherSideOffset})
      startAfter(plan, row, grid(GridRowOfPlanRow(row), kGridDelay),
                 "The start delay of " + PlanRowWords(row));

  // A towed glider starts its own delay after its tug.
  for (int k = 1; k <= kSideFlights; ++k)
    for (int s : {k + FlightPlan::kSecondPartOffset, k + FlightPlan::kOtherSecondPartOffset}) {
      const int tug = s - FlightPlan::kSecondPartOffset;
      startAfter(plan, s, plan.Cell(tug, kTrakDly), "The start delay of " + PlanRowWords(tug));
    }

  for (int r = 1; r <= FlightPlan::kSideRows; ++r) {
    if (plan.Cell(r, kTrakP).empty() || plan.Cell(r, kTrakDly) == "0") continue;
    context.faults->add(TextFault(
               "The Player Flight Group must be created at the time the mission starts.  The Time Delay for your "
               "group will be reset to '0' (zero).\r\n\r\nPlease also note that if you wish to play this mission in "
               "Coop mode, any Flyable aircraft that has Start/Spawn Time Delay GREATER than ZERO WILL NOT be "
               "available for player selection.  To fix this you should set delay to zero for any Flyable craft "
               "you wish to be selectable by human players.",
               ui::Icon::Information, "Player Spawn Time Warning"));
    plan.SetCell(r, kTrakDly, "0");
    // The player's flight keeps no start delay in the set-up from now on.
    host.PlayerDelayCleared(request.frmMain.cmbPlayFlight.ListIndex);
    // Flying among the ace's wingmen: the ace starts at once too.
    if (IsSecondPartRow(r) && plan.Cell(r, kTrakFlag) == kWingAceWingmen)
      plan.SetCell(r - FlightPlan::kSecondPartOffset, kTrakDly, "0");
  }
}

} // namespace app
