#pragma once
// A mission request: everything the mission writer takes from the windows, read once when
// "Create Mission Now" is pressed. The writer works from it alone and never looks at a window.
// Each member bears the name of the window it was read from, and each field the name of the
// control it holds, so that every value leads back to what the player set.
#include <array>
#include <string>
#include <vector>

#include "app/common/side.h"

namespace app {

// A list or an editable list as it stood: the chosen item's index (-1 when none) and its text.
struct ListChoice {
  int ListIndex = -1;
  std::string Text;
};

// A list the writer draws from or searches: its items, in order, and the chosen one.
struct ListItems {
  std::vector<std::string> List;
  int ListIndex = -1;
  std::string Text;
};

// The cells of a flight grid as text, with the side each row's colour marks. Rows and columns
// are numbered as the grid numbers them: row 0 holds the headings, rows 1-8 the flights.
struct GridCells {
  std::vector<std::vector<std::string>> cells;
  std::vector<Side> sides;   // by row

  // The cell's text; a cell outside the grid is a run-time error, as it is in the grid.
  const std::string& operator()(int row, int col) const;
  Side side(int row) const;
};

// The main window (frmMain): the mission's settings, the player's side, flight and position, the
// ground, scenery, objective and dogfight boxes, and the three flight grids.
struct MainWindowValues {
  ListChoice cmbMap, cmbMissionType, cmbHour, cmbMinute, cmbWeather, cmbClouds, cmbHeight, cmbSpeed, cmbAdvantage,
      cmbAltitudeFactor, cmbPlayFlight, cmbPlayPosition, cmbGroundWin;
  bool optRed = true, optBlue = false;
  std::string lblMissionName;
  // Check boxes: 0 clear, 1 ticked, 2 greyed.
  int chkAirfield = 0, chkEnemyField = 0;                              // take-off
  int chkFreezeTime = 0, chkNoLoad = 0, chkBrief = 0;                  // mission settings
  int chkTargets = 0, chkTargets2 = 0, chkTargets3 = 0, chkTargetLanding = 0;   // objectives
  int chkAAA = 0, chkMobilAAA = 0, chkFront = 0, chkScene = 0, chkGroundTargets = 0, chkAllGround = 0,
      chkBases = 0, chkAll = 0, chkBaseVehicles = 0, chkExtra = 0, chkExtraVehicles = 0, chkDense = 0,
      chkDenseMove = 0, chkCameras = 0;                                 // custom scenery
  int chkMatch = 0, chkMatch2 = 0;                                      // ground editors
  int chkNoRule = 0, chkNPF = 0, chkNPE = 0, chkNoAi = 0, chkSpawnAll = 0;   // dogfight arena
  GridCells flxVXMB, flx2, flx3;
  int gMapNo = 0;       // the number of the map chosen in cmbMap, as choosing it set it
  int mapLine = 0;      // the line of the map list file naming it, which the map's other lists share
  bool mBusy = false;   // the silent creation of the first start
};

// The flight editor (frmFlight): the lists whose entries the writer draws or looks up.
struct FlightEditorValues {
  ListItems cmbAircraft;   // the aircraft catalogue as the editor lists it
  ListItems cmbSkill;
  ListChoice cmbMuxFltSep;   // the flight separation of fly-over starts
};

// The advanced features window (frmSkin): what random skins, pilots and nose art draw from.
struct SkinWindowValues {
  int chkNoVoid = 0;
  std::vector<std::string> cmbNose;    // the nose-art list (every aircraft's holds the same)
  std::vector<std::string> cmbPilot;   // the pilot list
};

// The aircraft database (frmDB1): the current rule set's aircraft of each side, as
// LoadRandomSetAircraft leaves them in cmbResults, for the sides whose clones fly random aircraft.
struct DatabaseValues {
  std::vector<std::string> cmbResultsRed, cmbResultsBlue;
  // The list of a side: 1 red, 2 blue.
  std::vector<std::string>& cmbResults(int side) { return side == 1 ? cmbResultsRed : cmbResultsBlue; }
  const std::vector<std::string>& cmbResults(int side) const { return side == 1 ? cmbResultsRed : cmbResultsBlue; }
};

// The rockets editor (frmRockets): each rocket group's controls (0 red, 1 blue), and the hidden
// list of the rocket types' codes.
struct RocketGroupValues {
  int chkEnable = 0;
  std::array<int, 4> chkpos{};   // launch positions 1-4
  ListChoice cmbType;
  int chkRandRocket = 0;
  ListChoice cmbNumber, cmbDelay, cmbInterval, cmbCloneNo, cmbX, cmbY;
  ListItems cmbTarget;
  int chkRandTarget = 0;
};
struct RocketsEditorValues {
  std::array<RocketGroupValues, 2> groups;
  std::vector<std::string> cmbCode;
};

// The artillery and ship-gunner editor (frmArtAI): its mode and each side's settings (0 red,
// 1 blue).
struct ArtillerySideValues {
  ListChoice cmbType, cmbHSsleep, cmbMSsleep, cmbSkill, cmbROF1, cmbROF2, cmbHAsleep, cmbMAsleep, cmbER1, cmbER2;
};
struct ArtilleryEditorValues {
  bool optCustom = false;
  std::array<ArtillerySideValues, 2> sides;
};

// The ground objects editor (frmGround): its mode, each side's country, and for every category
// of objects its hidden catalogue lists (class codes, kinds, names) and its slots.
struct GroundSlotValues {
  std::string Text;   // the slot's choice: "Default", "Remove" or an object's name
  std::string Tag;    // the slot's kind, as the catalogue's kinds name it
  int ListIndex = -1;   // the entry chosen: the slot lists hold the category's cmbText
};
struct GroundCategoryValues {
  std::string file;   // the category's catalogue, as the data folder names it
  std::vector<std::string> cmbCode, cmbType, cmbText;
  // The category's slot lists (cmbT0 to cmbT13, one array a category): the red half, then the
  // blue half; a single slot serves both sides.
  std::vector<GroundSlotValues> cmbT;
};
struct GroundEditorValues {
  bool optCustom = false;
  std::array<ListItems, 2> cmbCountry;
  std::vector<GroundCategoryValues> categories;
  // What the matching and the suggestions read besides: "Use selected countries for Matching",
  // the mission year, and the hidden lists with the entry each used last: the units' prefixes
  // and their countries (cmbCSub(0) and (1)), the set lines of tabs 0 to 7 (cmbGSet; tab 4's are
  // cmbCSub(2)), and the static aircraft last looked up in their catalogue (cmbText(4)).
  int chkMatch = 0;
  std::string lblYear;
  ListItems unitPrefixes, prefixCountries;
  std::array<ListItems, 8> sets;
  int aircraftLookedUp = -1;
};

// The custom briefing window (frmBrief).
struct BriefWindowValues {
  std::string txtBrief;
  int chkAutoHeader = 0;
  // The typical header that cmdStat writes for a created mission; read only when the briefing
  // takes it (no custom text, or the automatic header ticked).
  std::string cmdStatHeader;
};

// The rule-set window (frmRandom).
struct RuleSetWindowValues {
  ListChoice cmbPickSet;
};

struct MissionRequest {
  MainWindowValues frmMain;
  FlightEditorValues frmFlight;
  SkinWindowValues frmSkin;
  DatabaseValues frmDB1;
  RocketsEditorValues frmRockets;
  ArtilleryEditorValues frmArtAI;
  GroundEditorValues frmGround;
  BriefWindowValues frmBrief;
  RuleSetWindowValues frmRandom;
};

} // namespace app
