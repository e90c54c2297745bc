#pragma once
// The flight plan table: the hidden window "Planner" and its grid, one row per wing that a
// mission may hold and everything the mission writers need already looked up and encoded.
// Rows 1-4 are the player's side's flights, 5-8 their second parts, 9-12 the other side's
// flights and 13-16 their second parts; columns 1-27 as named below. Every cell is text.
// It is rebuilt by every "Create Mission Now" and never shown.
#include <string>

#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

// Columns of flxTrak.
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

class frmTracker : public ui::Form {
public:
  explicit frmTracker(Program& p);

  static constexpr int kWingRows = 16;
  static constexpr int kColumns = 27;
  // Column headers (empty over the labels) and, after ";", the corner and the row labels.
  static const char* const kFormat;

  ui::Grid flxTrak{*this, "flxTrak"};

  // Sets the grid's shape, headers, row labels, alignments and widths from the format string.
  void ApplyFormat();

  // The wing name of a row: regiment code, squadron digit and flight digit joined.
  std::string WingNameOfRow(int row) const;
};

} // namespace app
