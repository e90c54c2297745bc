#pragma once
// The flight plan table: one row for every wing that a mission may hold, with everything the
// mission writers need already looked up and encoded. Rows 1-4 are the player's side's flights,
// 5-8 their second parts, 9-12 the other side's flights and 13-16 their second parts; columns
// 1-27 as named below. Every cell is text. "Create Mission Now" builds it anew (mwFillTracker);
// the wing writers then leave in it what the ground writer needs.
#include <array>
#include <string>

#include "app/common/flightgrid.h"

namespace app {

// Columns of the table.
enum TrakCol : int {
  kTrakP = 1,             // the player's position, on the player's row only
  kTrakO = 2,             // write order of the [Wing] list
  kTrakA = 3,             // army: "1" red, "2" blue
  kTrakN = 4,             // planes in the wing
  kTrakS = 5,             // skill index 0-3
  kTrakAir = 6,           // aircraft class
  kTrakWep = 7,           // loadout code
  kTrakReg = 8,           // regiment code; empty: no wing
  kTrakSquadron = 9,      // squadron digit 0-3
  kTrakFlight = 10,       // flight digit 0-3
  kTrakTO = 11,           // take-off base
  kTrakLN = 12,           // landing base
  kTrakFlag = 13,         // kind of wing
  kTrakMxT = 14,          // the combination's text value
  kTrakMxN = 15,          // the combination's plane limit
  kTrakDly = 16,          // start delay, minutes
  kTrakGas = 17,          // fuel, per cent
  kTrakTypeOfFlight = 18, // key into the map's flight-assign file
  kTrakHeight = 19,       // flight altitude, metres
  kTrakOrinam = 20,       // template name of the flight
  kTrakTL = 21,           // take-off base the side uses, listed once
  kTrakLL = 22,           // landing base the side uses, listed once
  kTrakW = 23,            // line count of the waypoint block used
  kTrakAirAttack = 24,    // air attack method
  kTrakGrdAttack = 25,    // ground attack method
  kTrakAdd = 26,          // clone flights
  kTrakStart = 27,        // start mode 0-16
};

// Kinds of wing, as column kTrakFlag holds them; empty for a plain aircraft. A combination flies
// as two wings: its first part in rows 1-4 and 9-12, its second part four rows below.
inline constexpr const char* kWingGlider = "Gld";
inline constexpr const char* kWingSeaplane = "Sea";
inline constexpr const char* kWingAce = "Ace";              // the ace, flying alone...
inline constexpr const char* kWingAceWingmen = "AS";        // ...and his wingmen
inline constexpr const char* kWingTug = "Tug";              // the tug...
inline constexpr const char* kWingTowedGlider = "TS";       // ...and the glider it tows
inline constexpr const char* kWingFlownCarrier = "FlyC";    // a carrier aircraft, flown...
inline constexpr const char* kWingCarriedDrone = "D";       // ...and the drone it carries
inline constexpr const char* kWingDroneCarrier = "C";       // the carrier aircraft of...
inline constexpr const char* kWingFlownDrone = "FlyD";      // ...a drone that is flown
inline constexpr const char* kWingMaster = "Master";        // the guide...
inline constexpr const char* kWingSlave = "Slave";          // ...and its remote-controlled craft

// The second part of a combination.
bool IsSecondPartWing(const std::string& flag);
// A second part that its first part tows or carries: the glider and the drones. It takes off
// from the glider base of its slot and names its first part's wing (and clone) as it is.
bool IsCarriedWing(const std::string& flag);

class FlightPlan {
public:
  // Each side's rows: its flights, then their second parts, one of each for a flight of the grid.
  static constexpr int kSideRows = 2 * kSideFlights;
  static constexpr int kWingRows = 2 * kSideRows;
  static constexpr int kColumns = 27;
  // From a flight's row to its second part's, from a row of the player's side to the same row
  // of the other side, and from the player's flight k to the second part of the other side's.
  static constexpr int kSecondPartOffset = kSideFlights;
  static constexpr int kOtherSideOffset = kSideRows;
  static constexpr int kOtherSecondPartOffset = kOtherSideOffset + kSecondPartOffset;

  // A cell of row 1-16, column 1-27; any other is a run-time error.
  const std::string& Cell(int row, int col) const;
  void SetCell(int row, int col, const std::string& text);
  // The wing name of a row: regiment code, squadron digit and flight digit joined.
  std::string WingNameOfRow(int row) const;

  // The player's flight's last waypoint template line, as read: the wing writer leaves it
  // for the ground writer's landing objective.
  std::string playerWayLine;

private:
  // Row 0 and column 0 stay unused, so that rows and columns keep the table's numbers.
  std::array<std::array<std::string, kColumns + 1>, kWingRows + 1> cells_;
};

// Whether a row is the player's side's (1-8), and whether it is a second part (5-8, 13-16).
constexpr bool IsPlayerSideRow(int row) { return row <= FlightPlan::kSideRows; }
constexpr bool IsSecondPartRow(int row) { return (row - 1) % FlightPlan::kSideRows >= kSideFlights; }

// The plan row (1-16) of a flight grid row (1-8): the player's flights keep their rows, the
// other side's flights come after the player's second parts.
constexpr int PlanRowOfGridRow(int gridRow) {
  return gridRow <= kSideFlights ? gridRow : gridRow + FlightPlan::kSecondPartOffset;
}
// And back: the flight grid row that feeds a plan row (a second part is fed by its flight's row),
// and the plan row's flight number 1-4.
constexpr int GridRowOfPlanRow(int planRow) {
  if (planRow <= kSideFlights) return planRow;
  if (planRow <= FlightPlan::kOtherSecondPartOffset) return planRow - FlightPlan::kSecondPartOffset;
  return planRow - FlightPlan::kOtherSideOffset;
}
constexpr int FlightOfPlanRow(int planRow) { return (planRow - 1) % kSideFlights + 1; }

} // namespace app
