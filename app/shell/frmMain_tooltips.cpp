// The tool-tips of the settings controls, switched on and off together.
#include "app/shell/frmMain.h"

#include <iterator>

namespace app {

namespace {

// One row of the tool-tip table: the window by the name it is looked up under among loaded
// windows, the control's name on that window, and the text it shows while tips are on. A row with
// no index keeps -1; only the chkDup rows give one, 0 to 10.
struct ToolTip {
  const char* window;
  const char* control;
  const char* text;
  // Passed to Find together with the name, so the eleven chkDup rows each reach their own member.
  int index = -1;   // the member of a control array
};

// One row a control, in this order. The aircraft database's row joins the table with its window.
const ToolTip kToolTips[] = {
    {"frmMain", "cmbPlayFlight", "Select Player flight group.  Choose 'None' if you wish to only watch the mission."},
    {"frmMain", "cmbPlayPosition", "Select your position in the Player flight group."},
    {"frmMain", "lblChooseSide", "Choose the side/army you will fly for."},
    {"frmMain", "optRed", "Fly for the Allied/Red side."},
    {"frmMain", "optBlue", "Fly for the Axis/Blue side."},
    {"frmMain", "fraMissionSettings", "You may disable ToolTip help in the 'Help' Menu.  Use 'Ctrl-T' to toggle it."},
    {"frmMain", "cmbHeight", "Select the flight altitude in meters."},
    {"frmMain", "cmbAdvantage", "Select whether the enemy flies above or below you."},
    {"frmMain", "cmbMap", "Select the map of the mission."},
    {"frmMain", "cmbMissionType", "Select the mission type.  The types offered depend on the map."},
    {"frmMain", "cmbWeather", "Select the mission weather."},
    {"frmMain", "cmbHour", "Select Mission Time Hour."},
    {"frmMain", "cmbMinute", "Select Nission Time Minute."},
    {"frmMain", "cmbClouds", "Select the cloud height in meters."},
    {"frmMain", "cmbAltitudeFactor", "Select by how many meters the enemy flies above or below you."},
    {"frmMain", "chkAAA", "Include static AA and artillery for both teams."},
    {"frmMain", "chkTargets", "Use the default objectives, which suit any mission type."},
    {"frmMain", "chkCameras", "Place static external cameras in the mission; view them with Ctrl+F2."},
    {"frmMain", "chkBases", "Place static objects on the airfields."},
    {"frmMain", "cmbSpeed", "Select the flight speed in Km/h."},
    {"frmMain", "chkBaseVehicles", "Place vehicles on the airfields."},
    {"frmMain", "cmdRndGen", "Click to make a random mission set-up from the current rule set."},
    {"frmMain", "cmdMakeMission",
     "Click to Create mission based on your data. 3 versions created: Single, Coop & Dogfight."},
    {"frmMain", "chkMobilAAA", "Include moving AA and artillery for both teams."},
    {"frmMain", "chkAllGround", "Include all ground and naval targets of the map."},
    {"frmMain", "chkAirfield", "Friendly flights take off from their airfield."},
    {"frmMain", "chkEnemyField", "Enemy flights take off from their airfield."},
    {"frmMain", "fraTakeoff", "Choose which teams take off from their airfields."},
    {"frmMain", "btnClearGrid",
     "Click here to 'Clean' Grid for a fresh start.  If you want Defaults, press 'Ctrl-D'."},
    {"frmMain", "cmdInstructions", "Show the instructions for the selected mission type."},
    {"frmMain", "btnSwitchArmy", "Change sides: fly for the enemy team and take over its flights."},
    {"frmMain", "cmdChangeSet", "Choose the random rule set and the random options."},
    {"frmMain", "btnMissionName", "Enter a title for the mission."},
    {"frmMain", "chkScene", "Include objects and buildings."},
    {"frmMain", "chkExtra", "Include extra static objects."},
    {"frmMain", "chkExtraVehicles", "Include extra vehicles."},
    {"frmMain", "chkGroundTargets", "Include the ground and naval targets of the mission."},
    {"frmMain", "chkRules", "Offer the current rule set's aircraft when editing a flight."},
    {"frmMain", "btnDefault", "Click to return every setting to its default."},
    {"frmMain", "chkFront", "Show the front line markers."},
    {"frmMain", "chkAll", "Place objects on every base of the map, not only on the bases in use."},
    {"frmMain", "chkSpawnAll", "Make every base of the map a spawn area of the dogfight arena."},
    {"frmMain", "chkMultiFlyClear",
     "Keep the flights' attack and clone settings when the map or the mission type changes."},
    {"frmMain", "cmdCalc", "Count the planes that the mission will hold."},
    {"frmMain", "cmdQMT", "Open the created single mission in QMT."},
    {"frmMain", "chkDense", "Place artillery and static objects densely."},
    {"frmMain", "chkDenseMove", "Place moving objects densely."},
    {"frmMain", "chkBrief", "Give the mission the default briefing."},
    {"frmMain", "cmdBrief", "Write your own briefing for the mission."},
    {"frmMain", "chkTargets2", "Add ground attack objectives to air combat missions."},
    {"frmMain", "chkTargets3", "Make the winning conditions easier to meet."},
    {"frmMain", "cmbGroundWin", "Select the flight from whose view the ground attack condition is judged."},
    {"frmMain", "chkNoAi", "Leave AI-only aircraft out of the dogfight arena."},
    {"frmMain", "cmdVXMM", "Start the Aldevrone Mission Manager (VXMM)."},
    {"frmMain", "cmdVXMB", "Start the Aldevrone Mission Briefer (VXMB)."},
    {"frmMain", "chkNoLoad", "Players cannot change their loadouts in the game."},
    {"frmMain", "chkFreezeTime", "Time stands still in the mission."},
    {"frmMain", "chkNoRule", "Offer only the aircraft of the flight grid in the dogfight arena."},
    {"frmMain", "cmdGrdEditor", "Show the ground editors: ground objects, artillery skill and rockets."},
    {"frmMain", "chkMatch", "Match the static aircraft on the airfields to the mission's planes."},
    {"frmFlight", "cmbNumber", "Special combination flight groups can only have '0' or '1' selected for their number."},
    {"frmFlight", "cmbSkill", "Select the AI skill of the flight."},
    {"frmFlight", "cmbAircraft", "Select the aircraft type.  (F) marks an aircraft you can fly."},
    {"frmFlight", "cmbLoadout", "Select the weapons loadout of the aircraft."},
    {"frmFlight", "cmbRegiment", "Select the unit the flight belongs to."},
    {"frmFlight", "cmbSquadron", "Select the squadron within the unit."},
    {"frmFlight", "cmbFlight", "Select the flight within the squadron."},
    {"frmFlight", "cmbFuel", "Select the fuel load in percent."},
    {"frmFlight", "cmbDelay", "Select the start delay of the flight in minutes."},
    {"frmFlight", "cmbCountry", "Select the country whose units are listed."},
    {"frmFlight", "cmbAirScroll", "Jump to an aircraft type in the aircraft list."},
    {"frmFlight", "cmdDB", "Find the aircraft in the aircraft database."},
    {"frmRandom", "chkWeapon", "Empty is not picked."},
    {"frmRandom", "chkMap", "Does not affect aircraft or weapon type."},
    {"frmRandom", "chkMissionType", "Does not affect aircraft or weapon type."},
    {"frmRandom", "chkNumber", "Does not affect 2 Flyable Player Groups in each team."},
    {"frmRandom", "chkSkill", "Rookie to Ace"},
    {"frmRandom", "chkFuel", "At least 25% Fuel Tank"},
    {"frmRandom", "chkDelay", "Does not affect 2 Flyable Player Groups in each team."},
    {"frmRandom", "chkTeam", "Red or Blue"},
    {"frmRandom", "chkHeight", "Mission Height.  Not above 6000 meters."},
    {"frmRandom", "chkWeather", "Weather Condition"},
    {"frmRandom", "chkClouds", "Height for Cloud formations."},
    {"frmRandom", "chkTime", "Time of the day for the mission."},
    {"frmRandom", "chkSpeed", "Speed for Aircraft.  Reasonable, not above 500Km/h."},
    {"frmRandom", "chkSituation", "None, Good, or Bad."},
    {"frmRandom", "chkEnemy", "Only affected if 'Situation' is 'Good' or 'Bad', but not 'None'."},
    {"frmRandom", "chkFriendTO", "Vary start for Friendly Groups."},
    {"frmRandom", "chkEnemyTO", "Vary start for Enemy Groups."},
    {"frmRandom", "chkAirAttack", "Method of air attack"},
    {"frmRandom", "chkGroundAttack", "Method of ground attack"},
    {"frmRandom", "chkClone", "Vary number of clones."},
    {"frmRandom", "chkTakeoff", "Vary how original and clone flights start mission."},
    {"frmRandom", "chkDup", "Randomize Clone formations based on rule set.", 0},
    {"frmRandom", "chkDup", "Randomize clone flight spacing.", 1},
    {"frmRandom", "chkDup", "Change height over base if applicable.", 2},
    {"frmRandom", "chkDup", "Vary number of flights per wave if applicable", 3},
    {"frmRandom", "chkDup", "Vary time between wave spawning.", 4},
    {"frmRandom", "chkDup", "Additional delay based on flight and base.", 5},
    {"frmRandom", "chkDup", "Vary AI of clones.", 6},
    {"frmRandom", "chkDup", "Randomize Rule Set.", 7},
    {"frmRandom", "chkDup", "Vary Separation of flights that start flying over same base.", 8},
    {"frmRandom", "chkDup", "Randomize the AI Skill Artillery and Ship Gunners.", 9},
    {"frmRandom", "chkDup", "Randomize the types of Ground Objects in mission.", 10},
    {"frmRandom", "cmdNewRule", "Open Object Database to start building a new Rule Set."},
    {"frmDB1", "imgResults", "Right-Click Mouse to Cancel Out"},
};

} // namespace

// Walks the whole table in order and gives each control it can reach either its row's text or an
// empty text, so the same table serves for switching on and for switching off. Each row is handled
// on its own: a row whose window or control cannot be found is passed over and the rest still run.
// A window that is not loaded at the time of the call is left as it is by this call.
void frmMain::SetToolTips(bool show) {
  for (const ToolTip& row : kToolTips) {
    // Only windows already loaded are searched; a window that is not loaded is not brought up just
    // to receive its tips.
    ui::Form* window = program_.findLoaded(row.window);
    // A window that is not open is skipped rather than treated as an error, so calling this early
    // (for instance before frmRandom or frmFlight has ever been shown) is harmless for those rows.
    if (!window) continue;
    // The same name and index pair picks out one member of a control array; a control missing from
    // its window is skipped quietly. An empty text is what switching off means here, and it is
    // also what mnuHelpTooltip_Click reads back as off.
    if (ui::Control* control = window->Find(row.control, row.index)) control->setToolTipText(show ? row.text : "");
  }
  // Off means off for every member of the option array, however many it has.
  if (ui::Form* window = program_.findLoaded("frmRandom"); window && !show)
    for (ui::Control* control : window->Controls())
      if (control->Name() == "chkDup") control->setToolTipText("");
}

// Switches the tips over as a whole and tells the player which way it went; there is no separate
// on or off flag, the state is read back from a control.
void frmMain::mnuHelpTooltip_Click() {
  // cmbPlayFlight's own tip text is the on or off mark: it is the table's first row and its text
  // is never empty, so a non-empty tip means SetToolTips(true) ran last. With tips on, it holds
  // "Select Player flight group.  Choose 'None'…", so this branch turns every tip off.
  if (!cmbPlayFlight.ToolTipText().empty()) {
    // Clears every row's tip and, on frmRandom, each chkDup member by name, whatever its index.
    SetToolTips(false);
    ui::MsgBox(program_, "Tooltips Help Disabled.  Use 'Ctrl+T' to Enable.", ui::Buttons::OK, ui::Icon::Information);
  } else {
    // Reached when cmbPlayFlight shows no tip, whether tips were switched off or never set, so the
    // first call from that state switches them on.
    SetToolTips(true);
    ui::MsgBox(program_, "Tooltips Help Enabled.  Use 'Ctrl+T' to Disable.", ui::Buttons::OK, ui::Icon::Information);
  }
}

} // namespace app
