// The build of the flight plan table: the flight grid's eight flights, looked up and encoded,
// then finished by the plan steps.
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/combinations.h"
#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/writer/flights/plan.h"
#include "app/writer/flights/waypoints.h"
#include "platform/ui/dialogs.h"

namespace app {

namespace {

constexpr long long kLow16 = -32768, kHigh16 = 32767;

// A failing fault (a data file's) is in the fault list; the table is not built further.
struct DataFileFailed : platform::RuntimeError {
  DataFileFailed() : platform::RuntimeError(platform::errPathFileAccess, "a data file failed") {}
};

// A lookup failed; its fault is the plan's, for the top to tell. The table is not built further.
struct LookupFailed : platform::RuntimeError {
  explicit LookupFailed(CreationFault fault)
      : platform::RuntimeError(platform::errPathFileAccess, "a lookup failed"), fault(std::move(fault)) {}
  CreationFault fault;
};

// Calls fill(table row, grid row) for the flights of both sides, flight by flight.
template <class Fill>
void eachFlight(Fill&& fill) {
  for (int k = 1; k <= kSideFlights; ++k)
    for (int gridRow : {k, kSideFlights + k}) fill(PlanRowOfGridRow(gridRow), gridRow);
}

// The player's place: on the flight's own row, or among an ace's wingmen one place lower.
void placePlayer(const MissionRequest& request, FlightPlan& plan) {
  const MainWindowValues& main = request.frmMain;
  const int playerFlight = main.cmbPlayFlight.ListIndex;
  const int position = main.cmbPlayPosition.ListIndex;
  if (playerFlight < 0 || playerFlight > kSideFlights)
    throw PlanError(platform::errInvalidProperty, "No player flight is chosen.");
  if (playerFlight == 0) return;
  if (IsInString(kAceMark, main.flxVXMB(playerFlight, kGridAircraft)))
    plan.SetCell(playerFlight + FlightPlan::kSecondPartOffset, kTrakP, std::to_string(position - 1));
  else
    plan.SetCell(playerFlight, kTrakP, std::to_string(position));
}

// The aircraft, loadout, flag and combination of each flight, and of its second part on the row
// four below when it has one. Stops once a lookup or its data file failed.
void fillAircraft(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                  const std::function<void()>& stopOnFailure) {
  eachFlight([&](int row, int gridRow) {
    const CreationOutcome<AirAndLoadRecord> found = mwGetAirAndLoad(context, request, gridRow);
    if (!found) throw LookupFailed(found.fault());
    stopOnFailure();
    const AirAndLoadRecord& rec = *found;
    auto writePart = [&](int at, const std::string& air, const std::string& wep, const std::string& flag,
                         const std::string& mxt, std::int16_t mxn, std::int16_t dly) {
      plan.SetCell(at, kTrakAir, air);
      plan.SetCell(at, kTrakWep, wep);
      plan.SetCell(at, kTrakFlag, flag);
      plan.SetCell(at, kTrakMxT, mxt);
      plan.SetCell(at, kTrakMxN, std::to_string(mxn));
      plan.SetCell(at, kTrakDly, std::to_string(dly));
    };
    writePart(row, rec.Air, rec.Wep, rec.Flag, rec.MxT, rec.MxN, rec.Dly);
    if (rec.Air2 != "0" && rec.Wep2 != "0")
      writePart(row + FlightPlan::kSecondPartOffset, rec.Air2, rec.Wep2, rec.Flag2, rec.MxT2, rec.MxN2, rec.Dly2);
  });
}

// Squadron and flight "1" to "4" become the digits "0" to "3" of the wing name.
void fillWingDigits(const MissionRequest& request, FlightPlan& plan) {
  const GridCells& grid = request.frmMain.flxVXMB;
  for (int col : {kGridSquadron, kGridFlight}) {
    const char* what = col == kGridSquadron ? "The squadron of " : "The flight number of ";
    eachFlight([&](int row, int gridRow) {
      const long digit = PlanWhole(grid(gridRow, col), what + PlanRowWords(row)) - 1L;
      plan.SetCell(row, col == kGridSquadron ? kTrakSquadron : kTrakFlight,
              std::to_string(PlanInRange(digit, what + PlanRowWords(row) + " less one")));
    });
  }
}

// Template names: side prefix, "0" for a flight or "1" for its second part, flight digit.
void nameTemplates(FlightPlan& plan, bool red) {
  const std::string ownPrefix = red ? "r01" : "g01";
  const std::string otherPrefix = red ? "g01" : "r01";
  for (int k = 1; k <= kSideFlights; ++k) {
    const std::string digit = std::to_string(k - 1);
    plan.SetCell(k, kTrakOrinam, ownPrefix + "0" + digit);
    plan.SetCell(k + FlightPlan::kSecondPartOffset, kTrakOrinam, ownPrefix + "1" + digit);
    plan.SetCell(k + FlightPlan::kOtherSideOffset, kTrakOrinam, otherPrefix + "0" + digit);
    plan.SetCell(k + FlightPlan::kOtherSecondPartOffset, kTrakOrinam, otherPrefix + "1" + digit);
  }
}

// The start modes, and the bases of each flight of both sides.
void fillStartsAndBases(const CreationContext& context, const MissionRequest& request, FlightPlan& plan) {
  const GridCells& grid = request.frmMain.flxVXMB;
  const std::string type = std::to_string(MissionTypeNumber(context, request));
  const std::string folder = context.mapFolder();
  const std::int16_t own = PlayerSide(request);
  const std::int16_t other = own == 1 ? 2 : 1;
  // A map whose mission type has always-groups but no force-groups has no carriers for it:
  // the carrier modes fall back to the matching runway, wave or air-start modes.
  const bool noCarrier = !FileExists(folder + type + "_force*.ini") && FileExists(folder + type + "_always*.ini");
  for (int k = 1; k <= kSideFlights; ++k) {
    for (int gridRow : {k, kSideFlights + k}) {
      std::string start = grid(gridRow, kGridStart);
      if (const std::optional<int> mode = StartModeOf(start); noCarrier && mode) start = std::to_string(WithoutCarrier(*mode));
      plan.SetCell(PlanRowOfGridRow(gridRow), kTrakStart, start);
    }
    const auto flightNo = static_cast<std::int16_t>(k);
    mwAssignBases(context, request, plan, k, own, own, flightNo, plan.Cell(k, kTrakFlag));
    const int enemy = k + FlightPlan::kOtherSideOffset;
    mwAssignBases(context, request, plan, enemy, own, other, flightNo, plan.Cell(enemy, kTrakFlag));
  }
}

void buildTable(const CreationContext& context, const MissionRequest& request, FlightPlan& plan, WriterHost& host) {
  const std::function<void()> stopOnFailure = [&] {
    if (context.faults->holdsFailure()) throw DataFileFailed();
  };
  const GridCells& grid = request.frmMain.flxVXMB;
  // A cell of the flight grid into its column of the table.
  auto copyColumn = [&](int col, int gridCol) {
    eachFlight([&](int row, int gridRow) { plan.SetCell(row, col, grid(gridRow, gridCol)); });
  };

  placePlayer(request, plan);
  const bool red = request.frmMain.optRed;
  for (int row = 1; row <= FlightPlan::kWingRows; ++row) plan.SetCell(row, kTrakA, IsPlayerSideRow(row) == red ? "1" : "2");
  copyColumn(kTrakN, kGridPlanes);
  eachFlight([&](int row, int gridRow) {
    plan.SetCell(row, kTrakS, std::to_string(SkillIndex(grid(gridRow, kGridSkill))));
  });
  fillAircraft(context, request, plan, stopOnFailure);
  eachFlight([&](int row, int gridRow) {
    const CreationOutcome<std::string> regiment = mwGetRegiment(context, request, gridRow);
    if (!regiment) throw LookupFailed(regiment.fault());
    plan.SetCell(row, kTrakReg, *regiment);
    stopOnFailure();
  });
  fillWingDigits(request, plan);
  copyColumn(kTrakGas, kGridFuel);
  mwSetTrackerHeights(request, plan);
  nameTemplates(plan, red);
  copyColumn(kTrakAirAttack, kGridAirAttack);
  copyColumn(kTrakGrdAttack, kGridGroundAttack);
  copyColumn(kTrakAdd, kGridClones);
  fillStartsAndBases(context, request, plan);

  mwSplitMasterSlave(context, request, plan);
  mwSetWingOrder(plan);
  mwClearEmptyTrackerRows(plan);
  CheckPlayerSpawnDelay(context, request, plan, host);
  mwFixSlaveWingNames(plan);
  mwSetUsedBases(plan);
  stopOnFailure();
}

} // namespace

std::int16_t PlanWhole(const std::string& text, const std::string& what) {
  const std::optional<long long> value = RoundedWhole(text);
  if (!value) throw PlanError(platform::errTypeMismatch, what + " ('" + text + "') is not a whole number.");
  if (*value < kLow16 || *value > kHigh16)
    throw PlanError(platform::errOverflow, what + " (" + text + ") is outside the range of -32768 to 32767.");
  return static_cast<std::int16_t>(*value);
}

std::int16_t PlanInRange(long value, const std::string& what) {
  if (value < kLow16 || value > kHigh16)
    throw PlanError(platform::errOverflow,
                    what + " would be " + std::to_string(value) + ", outside the range of -32768 to 32767.");
  return static_cast<std::int16_t>(value);
}

std::string PlanRowWords(int row) {
  const std::string flight = std::string(IsPlayerSideRow(row) ? "your flight " : "enemy flight ") +
                             std::to_string(FlightOfPlanRow(row));
  return IsSecondPartRow(row) ? "the second wing of " + flight : flight;
}

CreationStep mwFillTracker(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                         WriterHost& host) {
  FlightPlan built;
  std::optional<CreationFault> fault;
  const bool done = TrappedWith([&] { buildTable(context, request, built, host); },
                                [&](const std::exception& error) {
                                  if (const auto* lookup = dynamic_cast<const LookupFailed*>(&error))
                                    fault = lookup->fault;
                                  else if (dynamic_cast<const DataFileFailed*>(&error))
                                    fault = StoppedByGathered("the flight plan");
                                  else if (dynamic_cast<const PlanError*>(&error))
                                    fault = NotCreated(error.what());
                                  // A map's file or a table that could not be read, or is
                                  // damaged, is named with its reason.
                                  else if (ConcernsAFile(error))
                                    fault = FileFault(kFileRead, "Main->mwFillTracker", error);
                                  else
                                    fault = NotCreated(std::string("The flight plan could not be built: ") +
                                                       error.what() + ".");
                                });
  if (!done) return *fault;
  plan = std::move(built);
  return StepDone();
}

} // namespace app
