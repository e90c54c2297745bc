// Second parts of the combination aircraft, the write order of the wings, the emptying of rows
// without planes, and wing names that no two wings of a side share.
#include <utility>

#include "app/writer/flights/plan.h"

namespace app {

namespace {

void copyCells(FlightPlan& plan, int from, int to, std::initializer_list<int> cols) {
  for (int col : cols) plan.SetCell(to, col, plan.Cell(from, col));
}

// The row's side number: the player's for rows 1-8, the other one for rows 9-16.
std::int16_t rowSide(int row, std::int16_t own, std::int16_t other) { return IsPlayerSideRow(row) ? own : other; }

} // namespace

void mwSplitMasterSlave(const CreationContext& context, const MissionRequest& request, FlightPlan& plan) {
  const std::int16_t own = PlayerSide(request);
  const std::int16_t other = own == 1 ? 2 : 1;

  for (int k = 1; k <= kSideFlights; ++k) {
    for (int s : {k + FlightPlan::kSecondPartOffset, k + FlightPlan::kOtherSecondPartOffset}) {
      const int m = s - FlightPlan::kSecondPartOffset;
      const std::string flag = plan.Cell(s, kTrakFlag);
      const std::int16_t side = rowSide(s, own, other);

      if (flag == kWingAceWingmen) {
        // The ace flies alone in its wing; its wingmen form the second wing.
        const std::string count = plan.Cell(m, kTrakN);
        if (count != "0") {
          const int planes = PlanWhole(count, "The number of planes of " + PlanRowWords(m));
          plan.SetCell(s, kTrakN, std::to_string(PlanInRange(planes - 1L, "The number of wingmen of " + PlanRowWords(m))));
          plan.SetCell(m, kTrakN, "1");
        } else {
          plan.SetCell(s, kTrakN, "0");
        }
        plan.SetCell(s, kTrakS, plan.Cell(m, kTrakS));
        plan.SetCell(m, kTrakS, "3");
        copyCells(plan, m, s, {kTrakReg, kTrakSquadron, kTrakFlight, kTrakGas});
        const int height = PlanWhole(plan.Cell(m, kTrakHeight), "The altitude of " + PlanRowWords(m));
        plan.SetCell(s, kTrakHeight,
                std::to_string(PlanInRange(height + 10L, "The altitude of the wingmen of " + PlanRowWords(m) + " (" +
                                                             std::to_string(height + 10L) + " m)")));
        copyCells(plan, m, s, {kTrakTO, kTrakLN, kTrakAirAttack, kTrakGrdAttack, kTrakAdd, kTrakStart});
        mwAssignBases(context, request, plan, s, own, side, static_cast<std::int16_t>(k), kWingAceWingmen);
      }

      if (IsCarriedWing(flag) || flag == kWingSlave) {
        plan.SetCell(s, kTrakN, plan.Cell(m, kTrakN) != "0" ? plan.Cell(s, kTrakMxN) : "0");
        copyCells(plan, m, s,
                  {kTrakS, kTrakReg, kTrakSquadron, kTrakFlight, kTrakGas, kTrakHeight, kTrakTO, kTrakLN, kTrakAdd,
                   kTrakStart});
        if (flag != kWingSlave) {
          // Gliders and drones start from the glider base of their slot.
          mwAssignBases(context, request, plan, s, own, side, static_cast<std::int16_t>(k), kWingTowedGlider);
        } else {
          // The remote takes its master's keys and attack orders.
          mwAssignBases(context, request, plan, s, own, side, static_cast<std::int16_t>(k), "");
          copyCells(plan, m, s, {kTrakAirAttack, kTrakGrdAttack});
        }
      }
    }
  }
}

void mwSetWingOrder(FlightPlan& plan) {
  for (int row = 1; row <= FlightPlan::kWingRows; ++row) {
    const int k = FlightOfPlanRow(row);
    const std::string flag = plan.Cell(row, kTrakFlag);
    int order;
    if (flag == kWingAce)
      order = 10 + 20 * (k - 1);
    else if (flag == kWingAceWingmen)
      order = 20 + 20 * (k - 1);
    else if (flag == kWingTug)
      order = 130 + 10 * (k - 1);
    else if (flag == kWingTowedGlider)
      order = 170 + 10 * (k - 1);
    else if (flag == kWingGlider)
      order = 210 + 10 * (k - 1);
    else
      order = 90 + 10 * (k - 1);
    plan.SetCell(row, kTrakO, std::to_string(order));
  }
}

void mwClearEmptyTrackerRows(FlightPlan& plan) {
  for (int row = 1; row <= FlightPlan::kWingRows; ++row) {
    const std::string planes = plan.Cell(row, kTrakN);
    if (planes != "0" && !planes.empty()) continue;
    // The template name, the used bases and the block length stay.
    for (int col = 1; col <= kTrakHeight; ++col) plan.SetCell(row, col, "");
    for (int col = kTrakAirAttack; col <= kTrakStart; ++col) plan.SetCell(row, col, "");
  }
}

std::string WingName(const std::string& regiment, int squadron, int flight) {
  return regiment + std::to_string(squadron) + std::to_string(flight);
}

void NextWingSlot(int& squadron, int& flight) {
  if (flight + 1 <= 3) {
    ++flight;
    return;
  }
  squadron = squadron + 1 <= 3 ? squadron + 1 : 0;
  flight = 0;
}

namespace {

// Moves the wing in row r on to the next name of its regiment whenever one of the compared rows
// has its name.
void moveOffTakenNames(FlightPlan& plan, int r, std::initializer_list<std::pair<int, int>> compared) {
  const std::string regiment = plan.Cell(r, kTrakReg);
  std::string squadron = plan.Cell(r, kTrakSquadron);
  std::string flight = plan.Cell(r, kTrakFlight);

  auto compareWith = [&](int other) {
    if (other == r) return;
    if (plan.Cell(other, kTrakReg) != regiment || plan.Cell(other, kTrakSquadron) != squadron ||
        plan.Cell(other, kTrakFlight) != flight)
      return;
    int sq = PlanWhole(squadron, "The squadron of " + PlanRowWords(r));
    int fl = PlanWhole(flight, "The flight of " + PlanRowWords(r));
    NextWingSlot(sq, fl);
    squadron = std::to_string(sq);
    flight = std::to_string(fl);
    plan.SetCell(r, kTrakSquadron, squadron);
    plan.SetCell(r, kTrakFlight, flight);
  };
  for (auto [from, to] : compared)
    for (int other = from; other <= to; ++other) compareWith(other);
}

} // namespace

void mwFixSlaveWingNames(FlightPlan& plan) {
  // Enough passes for a name to run through all sixteen names of its regiment.
  for (int pass = 0; pass < 17; ++pass) {
    for (int first : {1, 1 + FlightPlan::kOtherSideOffset}) {
      // A flight whose name an earlier flight of its side has moves on, so that no two wings of
      // a side share a name; then the second parts move past every wing of their side.
      const int parts = first + FlightPlan::kSecondPartOffset;
      for (int r = first + 1; r < parts; ++r)
        if (!plan.Cell(r, kTrakReg).empty()) moveOffTakenNames(plan, r, {{first, r - 1}});
      for (int r = parts; r < parts + kSideFlights; ++r)
        if (IsSecondPartWing(plan.Cell(r, kTrakFlag)))
          moveOffTakenNames(plan, r, {{parts, parts + kSideFlights - 1}, {first, parts - 1}});
    }
  }
}

} // namespace app
