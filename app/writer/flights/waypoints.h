#pragma once
// The waypoint section of a wing: its route, copied from the map's waypoint template for the
// mission type and adjusted line by line (heights and speed, real wing names, carriers, fly-over
// starts, the ace's wingmen moved aside, radio silence, targets that fit the attack orders).
#include <map>
#include <string>
#include <vector>

#include "app/writer/creation.h"
#include "app/writer/flightplan.h"
#include "app/writer/request.h"
#include "platform/files/textfile.h"

namespace app {

class CreationWatch;

// The record of a flight-assign file for one slot key: where its ground block (take-off line
// first) and its air block lie in the template, and the template's name.
struct FlightAssign {
  std::string key;
  int groundFirst = 0;
  int groundCount = 0;
  int airFirst = 0;
  int airCount = 0;
  std::string templateName;
};

// What every route of one writing shares: the mission-type number, the version of the map's
// templates for it (0-3; how the templates write heights and speeds), and the templates' lines,
// each template read once for the whole writing.
struct RouteContext {
  int missionType = 0;
  int version = 0;
  // The lines of the map's template of that name, read at its first use.
  const std::vector<std::string>& Template(const CreationContext& context, const std::string& name);
  // Line n (1-based) of the template; past its end a run-time error, as reading it is.
  const std::string& TemplateLine(const CreationContext& context, const std::string& name, int n);
  // The flight-assign record of a slot key, read at its first use.
  const FlightAssign& Assign(const CreationContext& context, const std::string& key);
  // How many waypoints the route of a plan row holds as mwWriteWaypoints writes it. Worked out
  // at its first use.
  int WaypointCount(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                    int planRow);

private:
  std::map<std::string, std::vector<std::string>> templates_;
  std::map<std::string, FlightAssign> assigns_;
  std::map<int, int> waypointCounts_;
};
RouteContext RouteContextOf(const CreationContext& context, const MissionRequest& request);

// The first record whose key matches, else the file's last record.
FlightAssign ReadFlightAssign(const CreationContext& context, int missionType, const std::string& key);

// The template's default height-and-speed text of flight 1-4 and what replaces it: the flight's
// height (plus the flight's step where the version wants it, plus dz) and the chosen speed.
struct HeightText {
  std::string search;
  std::string replacement;
};
HeightText DefaultHeightText(int version, int flight, const std::string& height, const std::string& speed,
                             long dz = 0);

// Whether a plan row's route begins with its take-off line: its side takes off from its field
// (the take-off boxes of the main window) and the row does not start in the air.
bool RouteTakesOff(const MissionRequest& request, const FlightPlan& plan, int planRow);
// The target of the carrier chief of a flight grid row: " " + chief + "_vxmgfc 0".
std::string CarrierTarget(const MissionRequest& request, int gridRow);

// What a clone's route changes in its seed's route: the clone's number among the seed's clones
// and its wing name, its place beside the seed (metres on the map and of height), the slot key
// its aircraft flies by, and whether that aircraft was drawn at random.
struct CloneWay {
  int number = 0;
  std::string name;
  long long dx = 0, dy = 0;
  long dz = 0;
  std::string key;
  bool randomAircraft = false;
};

// Writes "[" + wing + "_Way]" and the route of plan row planRow; sets the row's block length
// (plan column 23) and, for the player's flight, the plan's playerWayLine. With a clone, the
// clone's route instead: its name, its key, its lines moved by its place; the player's line
// stays. Failures pass to the caller.
void mwWriteWaypoints(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                      files::TextOutput& file, int planRow, RouteContext& route, const CloneWay* clone = nullptr);

// One route line with the default flight names replaced by the wings' names (in one pass, so
// that no name is renamed twice), the target's waypoint index raised for a target whose route
// begins with its take-off line (unless keepIndex), and targets that the row's attack orders
// don't want cut away. An index past the target's last waypoint (its route ends early at a
// kamikaze attack) names that last waypoint, so that an escort still meets its wing. cloneNo > 0
// names clone cloneNo of the row four above planRow. Traps its errors: a line that could not be
// checked fails the creation, and a fault it met before is not added again.
std::string CheckAirTarget(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                           const std::string& line, bool keepIndex, int planRow, int cloneNo, int unused,
                           RouteContext& routes);
// The default flight names of a text replaced by the wings' names, as CheckAirTarget does it,
// without raising any index: a kept take-off or landing target gets its wing this way.
std::string ReplaceFlightNames(const CreationContext& context, const FlightPlan& plan, const std::string& text,
                               int planRow, int cloneNo);

// The line, trimmed, with its x and y moved by whole metres (the decimals stay as written),
// indented by two blanks. Fails on a line without three blanks or coordinates without ".".
std::string OffsetWaypoint(const std::string& line, const std::string& dx, const std::string& dy);

} // namespace app
