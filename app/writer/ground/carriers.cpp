// The always and force files of a mission type and the landing objective. A flight that starts
// on a carrier finds its ship under the name "<chief>_vxmgfc", which its take-off point names:
// as a moving chief when the force file has one for it, otherwise as a static ship.
#include <functional>
#include <map>

#include "app/common/filehelpers.h"
#include "app/common/flightgrid.h"
#include "app/common/mapfolder.h"
#include "app/common/missionsections.h"
#include "app/common/text.h"
#include "app/writer/carrierchiefs.h"
#include "app/writer/creationreads.h"
#include "app/writer/flights/plan.h"
#include "app/writer/ground/groundsections.h"

namespace app {

namespace {

constexpr int kFlightRows = 8;

// Every line of a file that exists, in order; a missing file has none.
void eachLine(const std::string& path, const std::function<void(const std::string&)>& use) {
  if (!FileExists(path)) return;
  files::TextInput in(path);
  while (!in.atEnd()) use(in.readLine());
  in.close();
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// A flight that is in the mission and starts, or lands, on a carrier.
bool carrierBound(const MissionRequest& request, int gridRow) {
  const GridCells& grid = request.frmMain.flxVXMB;
  const std::optional<int> mode = StartModeOf(grid(gridRow, kGridStart));
  return grid(gridRow, kGridPlanes) != "0" && mode && IsCarrierMode(*mode);
}

// The force file's names of a flight's moving and standing carrier.
std::string movingCarrier(int chief) { return std::to_string(chief) + "_Chief"; }
std::string standingCarrier(int chief) { return std::to_string(chief) + "_Static"; }

} // namespace

bool MapGivesCarrier(const CreationContext& context, const MissionRequest& request, int gridRow) {
  // Asked for every route of a carrier's wings and their clones: read once for the creation.
  std::map<int, bool>& kept = context.reads->carriers;
  if (const auto found = kept.find(gridRow); found != kept.end()) return found->second;
  const std::string force =
      ForceFilePath(context.mapFolder(), std::to_string(MissionTypeNumber(context, request)), OwnWord(request));
  const int chief = ChiefNumber(request, gridRow);
  // The standing carriers are not written for the dogfight-only type.
  const bool statics = !NoMissionType(request);
  bool inChiefs = false, afterStationary = false, found = false;
  eachLine(force, [&](const std::string& line) {
    if (!line.empty() && line[0] == '[') inChiefs = line == kChiefsSection;
    if (line == kStationarySection) {
      afterStationary = true;
      return;
    }
    found = found || (inChiefs && IsInString(movingCarrier(chief), line)) ||
            (statics && afterStationary && IsInString(standingCarrier(chief), line));
  });
  kept[gridRow] = found;
  return found;
}

int ChiefNumber(const MissionRequest& request, int gridRow) {
  if (request.frmMain.optRed) return gridRow - 1;
  return gridRow <= kSideFlights ? gridRow + 3 : gridRow - 5;
}

std::string ForceFilePath(const std::string& mapFolder, const std::string& type, const std::string& ownWord) {
  if (FileExists(mapFolder + "0_forcealways.ini")) return mapFolder + "0_force" + ownWord + ".ini";
  return mapFolder + type + "_force" + ownWord + ".ini";
}

void WriteAlwaysChiefs(const MissionRequest& request, files::TextOutput& file, const std::string& always,
                       const std::string& force, CarrierState& state) {
  state.section = false;
  auto chiefsLine = [&](const std::string& line) {
    if (!line.empty() && line[0] == '[') state.section = line == kChiefsSection;
    return state.section && line != kChiefsSection;
  };
  eachLine(always, [&](const std::string& line) {
    if (chiefsLine(line)) WriteLine(file, line);
  });
  eachLine(force, [&](const std::string& line) {
    if (!chiefsLine(line)) return;
    for (int row = 1; row <= kFlightRows; ++row) {
      const int chief = ChiefNumber(request, row);
      if (!carrierBound(request, row) || !IsInString(movingCarrier(chief), line)) continue;
      // The replacement takes "_Chief" away, so a line is written once at most.
      WriteLine(file, replaceAll(line, "_Chief", "_vxmgfc"));
      state.chiefWritten[chief] = true;
      state.forceLineWritten = true;
      return;
    }
  });
}

void WriteAlwaysRoutes(files::TextOutput& file, const std::string& always, const std::string& force,
                       CarrierState& state) {
  state.section = false;
  auto routeLine = [&](const std::string& line) {
    if (line == kChiefsSection) return false;
    if (line == kStationarySection) {
      state.section = false;
      return false;
    }
    if (!line.empty() && line[0] == '[') state.section = true;
    return state.section;
  };
  eachLine(always, [&](const std::string& line) {
    if (routeLine(line)) WriteLine(file, line);
  });
  // Only a file that gave this mission a carrier brings its routes, all of them.
  if (!state.forceLineWritten) return;
  eachLine(force, [&](const std::string& line) {
    if (routeLine(line)) WriteLine(file, replaceAll(line, "_Chief", "_vxmgfc"));
  });
}

void WriteAlwaysStatics(files::TextOutput& file, const std::string& always, CarrierState& state) {
  state.section = false;
  eachLine(always, [&](const std::string& line) {
    if (state.section) WriteLine(file, line);
    if (line == kStationarySection) state.section = true;
  });
}

void WriteForceStatics(const MissionRequest& request, files::TextOutput& file, const std::string& force,
                       CarrierState& state) {
  eachLine(force, [&](const std::string& line) {
    if (line == kStationarySection) {
      state.section = true;
      return;
    }
    if (!state.section) return;
    for (int row = 1; row <= kFlightRows; ++row) {
      const int chief = ChiefNumber(request, row);
      if (!carrierBound(request, row) || state.chiefWritten[chief] || !IsInString(standingCarrier(chief), line))
        continue;
      WriteLine(file, replaceAll(line, "_Static", "_vxmgfc"));
      state.forceLineWritten = true;
      return;
    }
  });
}

void WriteLandingObjective(const MissionRequest& request, files::TextOutput& file, const std::string& mapFolder,
                           const std::string& type, const std::string& ownWord, const CarrierState& carriers,
                           GroundCreation& creation) {
  const MainWindowValues& main = request.frmMain;
  const int flight = main.cmbPlayFlight.ListIndex;
  if (main.chkTargetLanding != 1 || flight < 1 || flight > 4 || creation.landingRan) return;

  const int slot = ownWord == "Red" ? flight : flight + 4;
  const std::optional<int> mode = StartModeOf(main.flxVXMB(flight, kGridStart));
  // A flight that leaves from a carrier the force file put into this file lands on it.
  const bool onCarrier = mode && *mode >= 9 && *mode != 15 && *mode != 16 && carriers.forceLineWritten;
  const std::string name = onCarrier ? "_forcelanding.ini" : kMoveLandingFile;
  std::string path = mapFolder + type + name;
  if (!FileExists(path)) path = mapFolder + "0" + name;

  if (!IsInString("(Seaplane)", main.flxVXMB(flight, kGridAircraft)) && FileExists(path)) {
    int count = 0;
    eachLine(path, [&](const std::string& line) {
      if (++count == slot && line != "0" && line != "1") WriteLine(file, line);
    });
  }
  creation.landingRan = true;
}

} // namespace app
