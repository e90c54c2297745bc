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
#include "app/writer/creationreads.h"
#include "app/writer/flights/carrierchiefs.h"
#include "app/writer/flights/plan.h"
#include "app/writer/ground/groundsections.h"

namespace app {

namespace {

constexpr int kFlightRows = 8;

// A flight that is in the mission and starts, or lands, on a carrier.
bool carrierBound(const MissionRequest& request, int gridRow) {
  const GridCells& grid = request.frmMain.flxVXMB;
  const std::optional<int> mode = StartModeOf(grid(gridRow, kGridStart));
  return grid(gridRow, kGridPlanes) != "0" && mode && IsCarrierMode(*mode);
}

} // namespace

void WriteAlwaysChiefs(const MissionRequest& request, files::TextOutput& file, const std::string& always,
                       const std::string& force, CarrierState& state) {
  state.section = false;
  auto chiefsLine = [&](const std::string& line) {
    if (!line.empty() && line[0] == '[') state.section = line == kChiefsSection;
    return state.section && line != kChiefsSection;
  };
  EachLineOf(always, [&](const std::string& line) {
    if (chiefsLine(line)) WriteLine(file, line);
  });
  EachLineOf(force, [&](const std::string& line) {
    if (!chiefsLine(line)) return;
    for (int row = 1; row <= kFlightRows; ++row) {
      const int chief = ChiefNumber(request, row);
      if (!carrierBound(request, row) || !IsInString(MovingCarrier(chief), line)) continue;
      // The replacement takes "_Chief" away, so a line is written once at most.
      WriteLine(file, ReplaceAll(line, "_Chief", "_vxmgfc"));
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
  EachLineOf(always, [&](const std::string& line) {
    if (routeLine(line)) WriteLine(file, line);
  });
  // Only a file that gave this mission a carrier brings its routes, all of them.
  if (!state.forceLineWritten) return;
  EachLineOf(force, [&](const std::string& line) {
    if (routeLine(line)) WriteLine(file, ReplaceAll(line, "_Chief", "_vxmgfc"));
  });
}

void WriteAlwaysStatics(files::TextOutput& file, const std::string& always, CarrierState& state) {
  state.section = false;
  EachLineOf(always, [&](const std::string& line) {
    if (state.section) WriteLine(file, line);
    if (line == kStationarySection) state.section = true;
  });
}

void WriteForceStatics(const MissionRequest& request, files::TextOutput& file, const std::string& force,
                       CarrierState& state) {
  EachLineOf(force, [&](const std::string& line) {
    if (line == kStationarySection) {
      state.section = true;
      return;
    }
    if (!state.section) return;
    for (int row = 1; row <= kFlightRows; ++row) {
      const int chief = ChiefNumber(request, row);
      if (!carrierBound(request, row) || state.chiefWritten[chief] || !IsInString(StandingCarrier(chief), line))
        continue;
      WriteLine(file, ReplaceAll(line, "_Static", "_vxmgfc"));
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
    EachLineOf(path, [&](const std::string& line) {
      if (++count == slot && line != "0" && line != "1") WriteLine(file, line);
    });
  }
  creation.landingRan = true;
}

} // namespace app
