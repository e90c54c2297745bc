// Bases and flight types: where each wing takes off and lands, the key of its route in the
// map's flight-assign file, and the list of bases each side uses.
#include <array>

#include "app/common/filehelpers.h"
#include "app/common/mapfolder.h"
#include "app/common/missionkinds.h"
#include "app/common/text.h"
#include "app/writer/creationreads.h"
#include "app/writer/flights/plan.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace app {

std::int16_t PlayerSide(const MissionRequest& request) { return request.frmMain.optRed ? 1 : 2; }

std::string SideWord(int side) { return side == 2 ? "Blue" : "Red"; }

std::string OwnWord(const MissionRequest& request) { return request.frmMain.optRed ? "Red" : "Blue"; }

std::string OtherWord(const MissionRequest& request) { return request.frmMain.optRed ? "Blue" : "Red"; }

bool NoMissionType(const MissionRequest& request) {
  return IsMissionKind(request.frmMain.cmbMissionType.Text, MissionKind::NoMission);
}

int MissionTypeNumber(const CreationContext& context, const MissionRequest& request) {
  // Asked for every wing's bases and routes: read once for the creation.
  std::optional<int>& kept = context.reads->missionType;
  if (kept) return *kept;
  const std::string file = context.mapFolder() + kMissionTypeNumbers;
  const int index = request.frmMain.cmbMissionType.ListIndex;
  if (index < 0) throw PlanError(platform::errInvalidProperty, "No mission type is chosen.");
  kept = PlanWhole(TableLine(file, index), "The number of the mission type in line " + std::to_string(index + 1) +
                                               " of '" + files::shownPath(file) + "'");
  return *kept;
}

void mwAssignBases(const CreationContext& context, const MissionRequest& request, FlightPlan& plan, int row,
                   std::int16_t ownSide, std::int16_t rowSide, std::int16_t flightNo, const std::string& flag) {
  const std::string ownWord = SideWord(ownSide);
  const std::string rowWord = SideWord(rowSide);
  const std::string flightText = std::to_string(flightNo);

  const std::string baseKind = flag == kWingTug || flag == kWingTowedGlider ? "Glider" : flag == kWingSeaplane ? "Sea" : "";
  const std::string key = rowWord + baseKind + flightText;

  const std::string folder = context.mapFolder();
  const std::string typeFile = folder + std::to_string(MissionTypeNumber(context, request)) + "_baseassign.ini";
  const std::string commonFile = folder + "0_baseassign.ini";
  const std::string file = FileExists(typeFile) ? typeFile : commonFile;
  if (!FileExists(file))
    throw PlanError(platform::errFileNotFound, "The map has no base assignment file for this mission type: neither '" +
                                                   files::shownPath(typeFile) + "' nor '" +
                                                   files::shownPath(commonFile) + "' was found.");

  // A key that no record holds keeps the last record's bases.
  std::array<std::int16_t, 4> bases{0, 0, 0, 0};
  try {
    files::TextInput in(file);
    while (in.moreRecords()) {
      const std::string recordKey = in.readText();
      for (std::int16_t& base : bases) base = in.readInteger();
      if (recordKey == key) break;
    }
  } catch (const platform::RuntimeError& error) {
    throw PlanError(platform::errPathFileAccess,
                    "The base assignment file '" + files::shownPath(file) + "' could not be read (" + error.what() +
                        ").");
  }

  const bool ownRed = ownWord == "Red";
  plan.SetCell(row, kTrakTO, std::to_string(ownRed ? bases[0] : bases[2]));
  plan.SetCell(row, kTrakLN, std::to_string(ownRed ? bases[1] : bases[3]));

  const std::string typeKind =
      flag == kWingTug ? "TugBase" : flag == kWingTowedGlider ? "GliderBase" : flag == kWingSeaplane ? "Sea" : "";
  plan.SetCell(row, kTrakTypeOfFlight, rowWord + typeKind + ownWord + flightText);

  // The carrier "0" in place of a land base.
  const std::string start = plan.Cell(row, kTrakStart);
  if (StartsOnCarrier(start)) plan.SetCell(row, kTrakTO, "0");
  if (LandsOnCarrier(start)) plan.SetCell(row, kTrakLN, "0");
}

namespace {

// Steps 2 and 3 of the used-base list for one side's rows first..last.
void listSideBasesOnce(FlightPlan& plan, int first, int last) {
  for (int r = first; r <= last; ++r) {
    for (int col : {kTrakTL, kTrakLL}) {
      const std::string base = plan.Cell(r, col);
      if (base.empty()) continue;
      for (int later = r + 1; later <= last; ++later)
        if (plan.Cell(later, col) == base) plan.SetCell(later, col, "");
    }
  }
  // A base the side takes off from is not listed again as a landing base.
  for (int r = first; r <= last; ++r) {
    const std::string base = plan.Cell(r, kTrakTL);
    if (base.empty()) continue;
    for (int other = first; other <= last; ++other)
      if (plan.Cell(other, kTrakLL) == base) plan.SetCell(other, kTrakLL, "");
  }
}

} // namespace

void mwSetUsedBases(FlightPlan& plan) {
  for (int r = 1; r <= FlightPlan::kWingRows; ++r) {
    plan.SetCell(r, kTrakTL, plan.Cell(r, kTrakTO));
    plan.SetCell(r, kTrakLL, plan.Cell(r, kTrakLN));
    // Taking off and landing at the same base lists it as a landing base.
    if (plan.Cell(r, kTrakTL) == plan.Cell(r, kTrakLL)) plan.SetCell(r, kTrakTL, "");
  }
  listSideBasesOnce(plan, 1, FlightPlan::kSideRows);
  listSideBasesOnce(plan, 1 + FlightPlan::kOtherSideOffset, FlightPlan::kWingRows);
}

} // namespace app
