/*
 * Decides whether the map's force file gives a flight grid row a carrier, and builds the file path
 * and carrier names that search uses. MapGivesCarrier turns the row into its chief number, scans
 * the force file once, and keeps the answer per row in the creation's shared reads, so later calls
 * for that row skip the file.
 */
#include "app/writer/flights/carrierchiefs.h"

#include <map>

#include "app/common/filehelpers.h"
#include "app/common/flightgrid.h"
#include "app/common/missionsections.h"
#include "app/common/text.h"
#include "app/writer/creationreads.h"
#include "app/writer/flights/plan.h"

namespace app {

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
  EachLineOf(force, [&](const std::string& line) {
    // A section header switches inChiefs, while afterStationary stays set for the rest of the
    // file.
    if (!line.empty() && line[0] == '[') inChiefs = line == kChiefsSection;
    if (line == kStationarySection) {
      afterStationary = true;
      return;
    }
    found = found || (inChiefs && IsInString(MovingCarrier(chief), line)) ||
            (statics && afterStationary && IsInString(StandingCarrier(chief), line));
  });
  kept[gridRow] = found;
  return found;
}

int ChiefNumber(const MissionRequest& request, int gridRow) {
  if (request.frmMain.optRed) return gridRow - 1;
  // With blue chosen, row 2 gives chief 5 when kSideFlights is at least 2.
  return gridRow <= kSideFlights ? gridRow + 3 : gridRow - 5;
}

std::string ForceFilePath(const std::string& mapFolder, const std::string& type, const std::string& ownWord) {
  // If 0_forcealways.ini exists, the type is ignored.
  if (FileExists(mapFolder + "0_forcealways.ini")) return mapFolder + "0_force" + ownWord + ".ini";
  return mapFolder + type + "_force" + ownWord + ".ini";
}

std::string MovingCarrier(int chief) { return std::to_string(chief) + "_Chief"; }
std::string StandingCarrier(int chief) { return std::to_string(chief) + "_Static"; }

} // namespace app
