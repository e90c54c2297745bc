#pragma once
// The main window's flight grids by name: the columns of flxVXMB (the flights), flx2 (clones and
// waves), flx3 (the advanced features) and flx4 (the plane counts), and what the start mode of
// a flight (flxVXMB's last column, 0-16, the flight editor's cmbCloneTakeOff) means. Every
// reader and writer of those cells asks here.
#include <optional>
#include <string>

namespace app {

// Rows 1-4 of each flight grid are one side's flights, 5-8 the other side's.
constexpr int kGridFlights = 8;
constexpr int kSideFlights = 4;
// Every flight grid has a heading row and a row for each flight.
constexpr int kGridRows = kGridFlights + 1;

// Column 0 of flxVXMB, flx2 and flx3: the flight's number in its side, on the side's colour.
constexpr int kSideCol = 0;

// Columns of the flight grid frmMain.flxVXMB.
enum GridCol : int {
  kGridPlanes = 1,
  kGridSkill = 2,
  kGridAircraft = 3,
  kGridLoadout = 4,
  kGridUnit = 5,
  kGridSquadron = 6,
  kGridFlight = 7,
  kGridFuel = 8,
  kGridDelay = 9,
  kGridAirAttack = 10,   // air attack method, index
  kGridGroundAttack = 11,// ground attack method, index
  kGridClones = 12,      // clone flights, index
  kGridStart = 13,       // start mode 0-16, index
  kGridLastCol = kGridStart,
};
constexpr int kGridCols = kGridLastCol + 1;

// Columns of the clone grid frmMain.flx2.
enum CloneCol : int {
  kCloneRandom = 1,        // random aircraft and loadout, "1" on
  kCloneX = 2,             // spacing east-west, metres
  kCloneY = 3,             // spacing north-south
  kCloneH1 = 4,            // height step within a ring
  kCloneH2 = 5,            // height step from ring to ring
  kCloneRunwayHeight = 6,  // fly-over height above the field
  kClonePerWave = 7,       // flights per wave
  kCloneWaveMinutes = 8,   // minutes between waves
  kCloneWaveAdd = 9,       // the minutes once more for each flight number, "1" on
  kCloneWaveSkill = 10,    // "0" unchanged, "1" increment, "2" random
  kCloneLastCol = kCloneWaveSkill,
};
constexpr int kCloneCols = kCloneLastCol + 1;

// Columns of the advanced grid frmMain.flx3; k = 0-3 is the aircraft of the flight.
enum AdvCol : int {
  kAdvAIOnly = 1,          // "1": the flight is the computer's only
  kAdvRandomSkill = 18,    // random per-plane skills, "1" on
  kAdvRandomSkin = 19,
  kAdvRandomPilot = 20,
  kAdvRandomNose = 21,
  kAdvSilence = 22,        // radio silence, "1" on
  kAdvNoParachutes = 23,
  kAdvLastCol = 27,
};
constexpr int kAdvCols = kAdvLastCol + 1;
constexpr int advSkill(int k) { return 2 + 4 * k; }
constexpr int advSkin(int k) { return 3 + 4 * k; }
constexpr int advPilot(int k) { return 4 + 4 * k; }
constexpr int advMarkings(int k) { return 5 + 4 * k; }
constexpr int advNose(int k) { return 24 + k; }
constexpr int advRandom(int i) { return kAdvRandomSkill + i; }   // i = 0 skill, 1 skin, 2 pilot, 3 nose art
// The plane count grid frmMain.flx4 has one column: planes times (clones + 1).
constexpr int kCountCol = 0;
constexpr int kCountCols = kCountCol + 1;

// ---- Start modes

// The highest start mode; 9-16 are the carrier modes.
constexpr int kLastStartMode = 16;

// The start mode a cell holds: a plain whole number 0-16 written as the grid writes it ("7",
// never "07" or " 7"); anything else is none.
std::optional<int> StartModeOf(const std::string& cell);

// The wing starts in the air at the combat zone, whatever the take-off boxes say: 7, 8, 11, 12.
constexpr bool IsAirStart(int mode) { return mode == 7 || mode == 8 || mode == 11 || mode == 12; }
// Waves: the clones start a wave at a time: 1, 4, 6, 8, 10, 12, 14, 16.
constexpr bool IsWaveMode(int mode) {
  return mode == 1 || mode == 4 || mode == 6 || (mode >= 8 && mode <= kLastStartMode && mode % 2 == 0);
}
// The aircraft calculator's waves: 1, 4, 6, 8, 10, 12. It counts the clones of modes 14 and 16
// as starting at once, though the writer sends them a wave at a time: the calculator's figures
// stay the ones its players know, so the two rules differ on purpose.
constexpr bool IsCalculatorWaveMode(int mode) { return IsWaveMode(mode) && mode != 14 && mode != 16; }
// A carrier takes part, depending on the map: 9-16.
constexpr bool IsCarrierMode(int mode) { return mode >= 9 && mode <= kLastStartMode; }
// The wing takes off from a carrier: 9-12, 15, 16.
constexpr bool StartsOnCarrier(int mode) { return IsCarrierMode(mode) && mode != 13 && mode != 14; }
// The wing lands on a carrier: 9-14.
constexpr bool LandsOnCarrier(int mode) { return IsCarrierMode(mode) && mode != 15 && mode != 16; }
// The original flight flies over the field instead of taking off: 3, 4, 5, 6.
constexpr bool OriginalFliesOver(int mode) { return mode >= 3 && mode <= 6; }
// The clones fly over the field instead of taking off: 0, 3, 4.
constexpr bool ClonesFlyOver(int mode) { return mode == 0 || mode == 3 || mode == 4; }
// The runway, wave or air-start mode that stands in for a carrier mode where the map has no
// carrier: 9, 13, 15 become 2; 10, 14, 16 become 1; 11 becomes 7 and 12 becomes 8. Other modes
// stay.
constexpr int WithoutCarrier(int mode) {
  switch (mode) {
    case 9:
    case 13:
    case 15: return 2;
    case 10:
    case 14:
    case 16: return 1;
    case 11: return 7;
    case 12: return 8;
    default: return mode;
  }
}
// The fly-over mode that replaces a mode starting aircraft on a runway or on the water: 0, 2
// and 5 become 3, 1 and 6 become 4. Other modes stay.
constexpr int FlyOverMode(int mode) {
  switch (mode) {
    case 0:
    case 2:
    case 5: return 3;
    case 1:
    case 6: return 4;
    default: return mode;
  }
}

// The same questions of a cell; a cell that holds no start mode answers no.
bool IsAirStart(const std::string& cell);
bool IsWaveMode(const std::string& cell);
bool StartsOnCarrier(const std::string& cell);
bool LandsOnCarrier(const std::string& cell);
bool OriginalFliesOver(const std::string& cell);
bool ClonesFlyOver(const std::string& cell);

} // namespace app
