// Waypoint sections: each wing's route from the map's templates.
#include "app/writer/flights/waypoints.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/mapfolder.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/writer/flights/carrierchiefs.h"
#include "app/writer/flights/clones.h"
#include "app/writer/flights/missiontext.h"
#include "app/writer/flights/plan.h"
#include "platform/error.h"
#include "platform/files/paths.h"

namespace app {

namespace {

// A default flight name and the wing it stands for, and the plan row it belongs to.
struct FlightName {
  std::string name;
  std::string wing;
  int row;
};

std::vector<FlightName> flightNames(const CreationContext& context, const FlightPlan& plan, int planRow, int cloneNo) {
  std::vector<FlightName> names;
  names.reserve(FlightPlan::kWingRows);
  for (int r = 1; r <= FlightPlan::kWingRows; ++r) {
    if (cloneNo > 0 && r == planRow) {
      // The first part's wing stands for its clone cloneNo, also where a default name just
      // became that wing.
      const std::string first = plan.WingNameOfRow(r - FlightPlan::kSecondPartOffset);
      const std::string& clone = CloneName(context, r - FlightPlan::kSecondPartOffset, cloneNo);
      for (FlightName& earlier : names)
        if (earlier.wing == first) earlier.wing = clone;
      names.push_back({first, clone, r});
      break;
    }
    names.push_back({plan.Cell(r, kTrakOrinam), plan.WingNameOfRow(r), r});
  }
  return names;
}

// One pass over the text: every name found is replaced and the scan goes on after the wing, so
// a wing that equals another row's default name is not renamed again.
std::string replaceNames(const std::string& text, const std::vector<FlightName>& names, std::vector<bool>& matched) {
  // Names are looked for only where a character that starts one stands.
  std::string starts;
  for (const FlightName& n : names)
    if (!n.name.empty() && starts.find(n.name[0]) == std::string::npos) starts += n.name[0];
  std::string result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t at = std::min(text.find_first_of(starts, i), text.size());
    result.append(text, i, at - i);
    i = at;
    if (i == text.size()) break;
    const FlightName* hit = nullptr;
    for (const FlightName& n : names) {
      if (!n.name.empty() && text.compare(i, n.name.size(), n.name) == 0) {
        hit = &n;
        break;
      }
    }
    if (hit) {
      result += hit->wing;
      i += hit->name.size();
      matched[hit->row] = true;
    } else {
      result += text[i++];
    }
  }
  return result;
}

// The target's waypoint index, the line's last field, counted one further.
std::string raiseIndex(const std::string& line) {
  const std::size_t blank = line.rfind(' ');
  const std::string index = blank == std::string::npos ? line : line.substr(blank + 1);
  const long long value = SignedWhole(index);
  if (index.empty() || index[0] == '-' || index[0] == '+')
    throw platform::RuntimeError(platform::errTypeMismatch, "'" + index + "' is no waypoint index");
  return line.substr(0, line.size() - index.size()) + std::to_string(value + 1);
}

// The target's waypoint index, the line's last field, made `last` where it names a later one.
std::string limitIndex(const std::string& line, int last) {
  const std::size_t blank = line.rfind(' ');
  if (blank == std::string::npos) return line;
  const std::optional<long long> index = DigitsWhole(line.substr(blank + 1));
  if (!index || *index <= last) return line;
  return line.substr(0, blank + 1) + std::to_string(last);
}

// Drops the waypoint's target: characters from the end until the line ends with ".0".
std::string cutBack(std::string base) {
  if (!base.empty()) base.pop_back();
  while (!EndsWith(base, ".0")) {
    if (base.empty()) throw platform::RuntimeError(platform::errInvalidCall, "the line has no height or speed");
    base.pop_back();
    base = TrimRight(base);
  }
  return base;
}

std::string moveCoordinate(const std::string& value, long long by) {
  const std::size_t dot = value.find('.');
  if (dot == std::string::npos)
    throw platform::RuntimeError(platform::errTypeMismatch, "'" + value + "' is no coordinate");
  return std::to_string(SignedWhole(value.substr(0, dot)) + by) + value.substr(dot);
}

// A take-off or landing line cut to its first five fields ("  TYPE x y height speed").
std::string firstFiveFields(const std::vector<std::string>& fields) {
  if (fields.size() < 5)
    throw platform::RuntimeError(platform::errSubscript, "a take-off or landing line has fewer than five fields");
  return "  " + fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3] + " " + fields[4];
}

// The block of a template that a route is copied from: the ground block, whose first line is the
// take-off line, or the air block. The template is read from its top: a block said to begin
// before the first line begins with an empty line, and its further lines are the template's
// first ones.
struct RouteBlock {
  std::string templateName;
  int first;   // its first line, 0 for the empty one
  int lines;   // its lines, placeholders and those after a kamikaze attack among them
};

RouteBlock blockOf(const FlightAssign& assign, bool takesOff) {
  return {assign.templateName, std::max(0, takesOff ? assign.groundFirst : assign.airFirst),
          takesOff ? assign.groundCount : assign.airCount};
}

// A wing that attacks as a kamikaze, with or without specific targets, ends its route there.
bool kamikaze(const FlightPlan& plan, int planRow) {
  const std::string& attack = plan.Cell(planRow, kTrakGrdAttack);
  return attack == "3" || attack == "4";
}

// The lines of a block after its first one, as a route takes them: `each` gets every line that is
// no placeholder, in turn, with its place in the block and whether the route writes it. The
// route ends at a kamikaze attack; the lines after it are passed on unwritten where
// `pastTheEnd` asks for them, else not read.
template <typename Each>
void eachFurtherLine(RouteContext& route, const CreationContext& context, const RouteBlock& block, bool kamikaze,
                     bool pastTheEnd, Each each) {
  bool ended = false;
  for (int i = 1; i < block.lines; ++i) {
    const std::string& line = route.TemplateLine(context, block.templateName, block.first + i);
    if (line == kNothing) continue;
    each(line, i, !ended);
    if (!ended && kamikaze && IsInString("GATTACK", line)) {
      ended = true;
      if (!pastTheEnd) return;
    }
  }
}

// Where the wing is and what it must do, for the lines of one route.
struct Route {
  const CreationContext& context;
  const MissionRequest& request;
  FlightPlan& plan;
  files::TextOutput& file;
  int planRow;
  int gridRow;
  int gridStart;          // the start mode as chosen in the flight editor
  std::string flag;
  HeightText height;
  bool silent;            // radio silence
  bool groundBlock;
  const CloneWay* clone;  // the clone whose route this is; none for the wing's own

  void write(const std::string& line) { WriteLine(file, silent ? line + " &1" : line); }

  // A clone flying by a seaplane key keeps the template's take-off and landing targets.
  bool keepsTemplateTarget() const { return clone && IsInString("Sea", clone->key); }

  // The start modes whose take-off line becomes a waypoint above the field: for the wing's own
  // route those where the flight flies over; for a clone those where its clones fly over.
  bool fliesOver(const std::string& start) const {
    return clone ? ClonesFlyOver(start) : OriginalFliesOver(start);
  }

  // The ace's wingmen fly beside their ace, `aside` metres off (20 on the take-off line, 40 on
  // the others); a clone flies at its place beside its seed, a clone of the wingmen at both.
  std::string moved(const std::string& line, long aside) const {
    const bool wingmen = flag == kWingAceWingmen && !(clone && clone->randomAircraft);
    if (!clone && !wingmen) return line;
    long long dx = clone ? clone->dx : 0;
    long long dy = clone ? clone->dy : 0;
    if (wingmen) {
      dx -= aside;
      dy -= aside;
    }
    return OffsetWaypoint(line, std::to_string(dx), std::to_string(dy));
  }

  // Whether a take-off or landing that the start mode puts on a carrier is on the flight's
  // carrier: a carrier start depends on the map, which may have no carrier for the flight.
  bool onCarrier(bool byStartMode) const {
    return byStartMode && !keepsTemplateTarget() && MapGivesCarrier(context, request, gridRow);
  }

  // A take-off or landing line keeps its template target (fields 6 and 7, given the real wing
  // names), or leaves from or ends on the flight's carrier. A clone that starts with its first
  // part (a glider, a drone) names the first part's clone of its own number.
  std::string splitTarget(std::string& line, bool fromCarrier, int cloneNo = 0) {
    const std::vector<std::string> fields = SplitAt(TrimBlanks(line), ' ');
    if (fromCarrier) {
      line = firstFiveFields(fields);
      return CarrierTarget(request, gridRow);
    }
    if (fields.size() != 7) return "";
    line = firstFiveFields(fields);
    // A target flight without a wing leaves no target.
    const std::string target = ReplaceFlightNames(context, plan, fields[5], planRow, cloneNo);
    return target.empty() ? "" : " " + target + " " + fields[6];
  }

  // A master guides its remote; a master's clone guides the remote's clone of its number, and
  // a clone flying an aircraft of its own guides nothing.
  std::string masterTarget() const {
    if (!clone) return " " + plan.WingNameOfRow(planRow + FlightPlan::kSecondPartOffset) + " 0";
    if (clone->randomAircraft) return "";
    return " " + MistelTarget(context, planRow, clone->number) + " 0";
  }

  // The lines after the block's first one. The player's line is the last of them that is no
  // placeholder, also where the route ended before it.
  void furtherLines(RouteContext& route, const RouteBlock& block) {
    const bool player = !clone && request.frmMain.cmbPlayFlight.ListIndex == planRow;
    const bool ends = kamikaze(plan, planRow);
    eachFurtherLine(route, context, block, ends, true, [&](const std::string& line, int i, bool written) {
      if (written) {
        std::string m = ReplaceAll(ReplaceAll(line, height.search, height.replacement), " &0", "");
        std::string kept;
        if (IsInString("LANDING", m))
          kept = splitTarget(m, onCarrier(LandsOnCarrier(gridStart)));
        m = CheckAirTarget(context, request, plan, m, false, planRow, 0, 0, route);
        if (groundBlock && i == 1 && flag == kWingMaster) m += masterTarget();
        m = moved(m, 40);
        if (IsInString("LANDING", m)) m += kept;
        write(m);
      }
      if (player) plan.playerWayLine = line;
    });
  }
};

} // namespace

const std::vector<std::string>& RouteContext::Template(const CreationContext& context, const std::string& name) {
  auto found = templates_.find(name);
  if (found == templates_.end()) {
    // The name comes from a data file: it must stay a file of the map's own folder.
    if (!files::isPlainName(name))
      throw platform::RuntimeError(platform::errBadFileName, "The waypoint template name '" + name + "' is not a plain file name");
    files::TextInput in(context.mapFolder() + name + ".ini");
    std::vector<std::string> lines;
    while (!in.atEnd()) lines.push_back(in.readLine());
    found = templates_.emplace(name, std::move(lines)).first;
  }
  return found->second;
}

const std::string& RouteContext::TemplateLine(const CreationContext& context, const std::string& name, int n) {
  const std::vector<std::string>& lines = Template(context, name);
  if (n < 1 || n > static_cast<int>(lines.size()))
    throw platform::RuntimeError(platform::errPastEndOfFile, "line " + std::to_string(n) + " of the template " + name);
  return lines[n - 1];
}

const FlightAssign& RouteContext::Assign(const CreationContext& context, const std::string& key) {
  auto found = assigns_.find(key);
  if (found == assigns_.end()) found = assigns_.emplace(key, ReadFlightAssign(context, missionType, key)).first;
  return found->second;
}

int RouteContext::WaypointCount(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                                int planRow) {
  if (const auto found = waypointCounts_.find(planRow); found != waypointCounts_.end()) return found->second;
  const RouteBlock block =
      blockOf(Assign(context, plan.Cell(planRow, kTrakTypeOfFlight)), RouteTakesOff(request, plan, planRow));
  // The block's first line is always written.
  int count = 1;
  eachFurtherLine(*this, context, block, kamikaze(plan, planRow), false,
                  [&](const std::string&, int, bool) { ++count; });
  waypointCounts_.emplace(planRow, count);
  return count;
}

RouteContext RouteContextOf(const CreationContext& context, const MissionRequest& request) {
  RouteContext route;
  route.missionType = MissionTypeNumber(context, request);
  const std::string version = context.mapFolder() + std::to_string(route.missionType) + "_wayver.ini";
  if (FileExists(version)) route.version = PlanWhole(OneLineFile(version, false), "The template version");
  return route;
}

FlightAssign ReadFlightAssign(const CreationContext& context, int missionType, const std::string& key) {
  files::TextInput in(context.mapFolder() + std::to_string(missionType) + kFlightAssignFile);
  FlightAssign record;
  while (in.moreRecords()) {
    record.key = in.readText();
    record.groundFirst = in.readInteger();
    record.groundCount = in.readInteger();
    record.airFirst = in.readInteger();
    record.airCount = in.readInteger();
    record.templateName = in.readText();
    if (record.key == key) break;
  }
  return record;
}

HeightText DefaultHeightText(int version, int flight, const std::string& height, const std::string& speed, long dz) {
  static const char* const oneDecimal[] = {"500.0 300.0", "550.0 300.0", "525.0 300.0", "575.0 300.0"};
  static const char* const twoDecimals[] = {"500.00 300.00", "550.00 300.00", "525.00 300.00", "575.00 300.00"};
  static const int steps[] = {0, 50, 25, 75};
  if (version < 0 || version > 3 || flight < 1 || flight > 4) return {};
  const int f = flight - 1;
  // Versions 0 and 2 name each flight's height in the template; 1 and 3 give all flights the
  // first flight's text, so the flight's step is added here.
  const bool stepped = version == 1 || version == 3;
  std::string h = height;
  if (stepped || dz != 0)
    h = std::to_string(PlanWhole(height, "The altitude") + static_cast<long>(stepped ? steps[f] : 0) + dz);
  HeightText text;
  text.search = version <= 1 ? oneDecimal[stepped ? 0 : f] : twoDecimals[stepped ? 0 : f];
  text.replacement = h + ".0 " + speed + ".0";
  return text;
}

bool RouteTakesOff(const MissionRequest& request, const FlightPlan& plan, int planRow) {
  const MainWindowValues& main = request.frmMain;
  const bool fromField = (IsPlayerSideRow(planRow) ? main.chkAirfield : main.chkEnemyField) == 1;
  return fromField && !IsAirStart(plan.Cell(planRow, kTrakStart));
}

std::string CarrierTarget(const MissionRequest& request, int gridRow) {
  // Red flights use the chiefs 0-3, blue ones 4-7.
  return " " + std::to_string(ChiefNumber(request, gridRow)) + "_vxmgfc 0";
}

std::string ReplaceFlightNames(const CreationContext& context, const FlightPlan& plan, const std::string& text,
                               int planRow, int cloneNo) {
  std::vector<bool> matched(FlightPlan::kWingRows + 1, false);
  return replaceNames(text, flightNames(context, plan, planRow, cloneNo), matched);
}

std::string CheckAirTarget(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                           const std::string& line, bool keepIndex, int planRow, int cloneNo, int unused,
                           RouteContext& routes) {
  (void)unused;
  std::string base;
  TrappedWith(
      [&] {
        std::vector<bool> matched(FlightPlan::kWingRows + 1, false);
        const std::vector<FlightName> names = flightNames(context, plan, planRow, cloneNo);
        std::string text = replaceNames(line, names, matched);
        for (const FlightName& target : names) {
          if (!matched[target.row]) continue;
          // A target whose route begins with its take-off line has that waypoint before the
          // others; one that starts in the air has not.
          if (!keepIndex && RouteTakesOff(request, plan, target.row)) text = raiseIndex(text);
          // A clone's first part is named by its own index; any other wing by one its route has.
          const bool cloneOfFirstPart = cloneNo > 0 && target.row == planRow;
          if (!target.wing.empty() && !cloneOfFirstPart)
            text = limitIndex(TrimRight(text), routes.WaypointCount(context, request, plan, target.row) - 1);
        }

        // A dangling index of one or two characters after a name that went away disappears.
        text = TrimRight(text);
        bool clean = false;
        std::string shorter = text;
        for (int drop = 0; drop <= 2 && !clean; ++drop) {
          if (drop > 0) {
            if (shorter.empty()) break;
            shorter.pop_back();
            shorter = TrimRight(shorter);
          }
          clean = EndsWith(shorter, ".0");
        }
        base = clean ? shorter : text;

        const std::string air = plan.Cell(planRow, kTrakAirAttack);
        const std::string ground = plan.Cell(planRow, kTrakGrdAttack);
        // A patrolling flight's waypoints lose their targets.
        if (IsInString("NORMFLY", base) && air == "0" && !clean) base = cutBack(base);
        if (IsInString("GATTACK", base)) {
          if (ground == "0") {
            base = ReplaceAll(base, "GATTACK", "NORMFLY");
            if (!clean) base = cutBack(base);
          } else if ((ground == "1" || ground == "3") && !clean) {
            base = cutBack(base);
          }
        }
      },
      [&](const std::exception& error) {
        // A route with a line that could not be checked must not reach a mission: the creation
        // fails. A creation that meets the same fault again (the cooperative file's routes repeat
        // the single one's) has it once.
        context.faults->addFailing("Main->CheckAirTarget " + FailureCause(error),
                                   FileFault(kFileRead, "Main->CheckAirTarget", error));
      });
  return base;
}

std::string OffsetWaypoint(const std::string& line, const std::string& dx, const std::string& dy) {
  const std::string text = TrimBlanks(line);
  const std::size_t first = text.find(' ');
  const std::size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
  const std::size_t third = second == std::string::npos ? second : text.find(' ', second + 1);
  if (third == std::string::npos)
    throw platform::RuntimeError(platform::errInvalidCall, "a waypoint line has fewer than three blanks");
  const std::string x = TrimBlanks(text.substr(first + 1, second - first - 1));
  const std::string y = TrimBlanks(text.substr(second + 1, third - second - 1));
  return "  " + text.substr(0, first) + " " + moveCoordinate(x, SignedWhole(dx)) + " " +
         moveCoordinate(y, SignedWhole(dy)) + text.substr(third);
}

void mwWriteWaypoints(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                      files::TextOutput& file, int planRow, RouteContext& route, const CloneWay* clone) {
  const MainWindowValues& main = request.frmMain;
  const int gridRow = GridRowOfPlanRow(planRow);
  const int flight = FlightOfPlanRow(planRow);
  const std::string flag = plan.Cell(planRow, kTrakFlag);

  WriteLine(file, "[" + (clone ? clone->name : plan.WingNameOfRow(planRow)) + "_Way]");
  const FlightAssign assign =
      route.Assign(context, clone ? clone->key : plan.Cell(planRow, kTrakTypeOfFlight));

  Route r{context,
          request,
          plan,
          file,
          planRow,
          gridRow,
          PlanWhole(main.flxVXMB(gridRow, kGridStart), "The start mode of " + PlanRowWords(planRow)),
          flag,
          DefaultHeightText(route.version, flight, plan.Cell(planRow, kTrakHeight), main.cmbSpeed.Text,
                            clone ? clone->dz : 0),
          main.flx3(gridRow, kAdvSilence) == "1",
          RouteTakesOff(request, plan, planRow),
          clone};
  // Drones and towed gliders name their first part's wing with its waypoint index as it is; the
  // clone of such a wing names the first part's clone of its own number.
  const bool keepIndex = IsCarriedWing(flag);
  const int cloneNo = clone && keepIndex ? clone->number : 0;

  route.Template(context, assign.templateName);
  const RouteBlock block = blockOf(assign, r.groundBlock);
  std::string line = block.first >= 1 ? route.TemplateLine(context, block.templateName, block.first) : "";
  line = ReplaceAll(ReplaceAll(line, r.height.search, r.height.replacement), " &0", "");

  if (r.groundBlock) {
    std::string kept;
    if (IsInString("TAKEOFF", line)) {
      const bool fromCarrier = r.onCarrier(StartsOnCarrier(r.gridStart));
      kept = r.splitTarget(line, fromCarrier, cloneNo);
    }
    line = CheckAirTarget(context, request, plan, line, keepIndex, planRow, cloneNo, 0, route);
    line = r.moved(line, 20);
    // A fly-over start: the take-off becomes a waypoint above the field, the flights of a side
    // one flight separation apart, each clone at its own height above its seed.
    if (r.fliesOver(plan.Cell(planRow, kTrakStart)) && IsInString("TAKEOFF", line)) {
      const long separation = PlanWhole(request.frmFlight.cmbMuxFltSep.Text, "The flight separation");
      const long z = PlanWhole(main.flx2(gridRow, kCloneRunwayHeight), "The fly-over height of " + PlanRowWords(planRow)) +
                     separation * (flight - 1) + (flag == kWingAceWingmen ? 10 : 0) + (clone ? clone->dz : 0);
      line = ReplaceAll(line, "TAKEOFF", "NORMFLY");
      line = ReplaceAll(line, " 0 0", " " + std::to_string(z) + ".0 " + main.cmbSpeed.Text + ".0");
    }
    if (IsInString("TAKEOFF", line)) line += kept;
    r.write(line);
  } else {
    line = CheckAirTarget(context, request, plan, line, clone && keepIndex, planRow, cloneNo, 0, route);
    if (flag == kWingMaster) line += r.masterTarget();
    line = r.moved(line, 40);
    r.write(line);
  }
  r.furtherLines(route, block);
  plan.SetCell(planRow, kTrakW, std::to_string(block.lines));
}

} // namespace app
