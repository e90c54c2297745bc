#pragma once
// The build of the flight plan table (flightplan.h) from the request's flight grid, the
// aircraft, loadout and regiment catalogues and the map's base files, and the plan steps that
// finish it: bases and flight types, second parts, write order, empty rows, wing names, heights
// and start delays. Each step works on the table as the build leaves it for it.
#include <cstdint>
#include <string>

#include "app/common/flightgrid.h"
#include "app/common/mapfolder.h"
#include "app/writer/creation.h"
#include "app/writer/flightplan.h"
#include "app/writer/request.h"
#include "app/writer/writerhost.h"
#include "platform/error.h"

namespace app {

// A flight plan that cannot be built. The text names the problem in words for the user; the
// build shows it and stops, so that no mission is written from a half-built table.
class PlanError : public platform::RuntimeError {
public:
  using platform::RuntimeError::RuntimeError;
};

// Builds the whole table anew into plan, the creation's first step. A failure leaves plan as it
// was and gives the fault, which the steps have added to the fault list or which names the
// problem in words: the
// caller writes no mission. The host hears when the player's flight loses its start delay.
CreationStep mwFillTracker(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                         WriterHost& host);

// ---- Lookups

// The aircraft lookup of a flight: the first part (the flight's own row) and the second part
// (a combination's other wing, four rows below).
struct AirAndLoadRecord {
  std::string Air;
  std::string Wep;
  std::string Flag;
  std::string MxT;
  std::int16_t MxN = 0;
  std::int16_t Dly = 0;
  std::string Air2;
  std::string Wep2;
  std::string Flag2;
  std::string MxT2;
  std::int16_t MxN2 = 0;
  std::int16_t Dly2 = 0;
};

// Aircraft class, loadout code and combination values of flight grid row r (1-8). A failure
// gives its fault, for the box "Error:  Main->mwGetAirAndLoad": a wing without its aircraft must
// not reach a mission.
CreationOutcome<AirAndLoadRecord> mwGetAirAndLoad(const CreationContext& context, const MissionRequest& request, int r);
// Regiment code of the unit of flight grid row r, on that row's side. A failure gives its fault,
// for the box "Error:  Main->mwGetRegiment".
CreationOutcome<std::string> mwGetRegiment(const CreationContext& context, const MissionRequest& request, int r);
// "Rookie" 0, "Average" 1, "Veteran" 2, "Ace" 3; anything else 0.
std::int16_t SkillIndex(const std::string& skill);

// ---- Bases and flight types

// Take-off and landing base and flight type key of a table row, from the map's base file for
// the mission type; the carrier start modes then put the carrier "0" in place of a base.
void mwAssignBases(const CreationContext& context, const MissionRequest& request, FlightPlan& plan, int row,
                   std::int16_t ownSide, std::int16_t rowSide, std::int16_t flightNo, const std::string& flag);
// Lists each base a side uses once, take-off bases before landing bases (columns 21, 22).
void mwSetUsedBases(FlightPlan& plan);

// ---- Second parts, write order, empty rows, wing names

void mwSplitMasterSlave(const CreationContext& context, const MissionRequest& request, FlightPlan& plan);
void mwSetWingOrder(FlightPlan& plan);
void mwClearEmptyTrackerRows(FlightPlan& plan);
void mwFixSlaveWingNames(FlightPlan& plan);

// ---- Heights and start delays

void mwSetTrackerHeights(const MissionRequest& request, FlightPlan& plan);
void CheckPlayerSpawnDelay(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                           WriterHost& host);

// ---- Shared values of the build

// The player's side number: 1 when the player flies for the red side, else 2.
std::int16_t PlayerSide(const MissionRequest& request);
// "Red" or "Blue": the player's side, and the other one.
std::string OwnWord(const MissionRequest& request);
std::string OtherWord(const MissionRequest& request);
// 2 gives "Blue", any other side number "Red".
std::string SideWord(int side);
// The mission-type number: the map's trans_mission.ini line of the chosen mission type.
int MissionTypeNumber(const CreationContext& context, const MissionRequest& request);
// Whether the mission type is the one without a mission, only the dogfight arena.
bool NoMissionType(const MissionRequest& request);

// A text read as a whole number within the 16-bit range, as the build reads grid cells and
// list texts (RoundedWhole): blanks around it are allowed, a fraction is rounded half to even.
// Anything else raises a PlanError whose text names `what` and the text.
std::int16_t PlanWhole(const std::string& text, const std::string& what);
// A sum or difference kept as a 16-bit value; outside the range a PlanError naming `what`.
std::int16_t PlanInRange(long value, const std::string& what);

// The table row in words for the boxes: "friendly flight 2", "the second part of enemy flight 3".
std::string PlanRowWords(int row);

// ---- Wing names: a regiment code followed by a squadron digit and a flight digit, sixteen
// names to a code, in the order 00, 01, 02, 03, 10, ... 33.

std::string WingName(const std::string& regiment, int squadron, int flight);
// The next squadron and flight after the given ones; from flight 3 to the next squadron's
// flight 0, and from squadron 3 back to squadron 0.
void NextWingSlot(int& squadron, int& flight);

} // namespace app
